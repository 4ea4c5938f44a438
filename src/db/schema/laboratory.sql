-- LABORATORY: tables are added here as the windows that use them are built.

-- The rows of the laboratory request form being printed, kept per user (UserID) until that
-- user's next form. Source 'NS': staged by a nursing station.
CREATE TABLE IF NOT EXISTS LABORATORY..tbLabRequestForm (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Source TEXT, ExamID TEXT, SpecimenID TEXT, OwnerID TEXT, SectionID TEXT, NurseID TEXT, RequestType TEXT,
    AccountNum TEXT, RequestNum TEXT, DoctorID TEXT, RequestDate TEXT, UserID TEXT
);
CREATE INDEX IF NOT EXISTS LABORATORY_tbLabRequestForm_User ON LABORATORY..tbLabRequestForm (UserID);
