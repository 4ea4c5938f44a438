-- RADIOLOGY: tables are added here as the windows that use them are built.

-- Radiology examinations done for a patient: one row per request, Kind '1' x-ray, '2'
-- ultrasound, '3' CT scan. ResultDate and RadiologistID are written when the result is read.
CREATE TABLE IF NOT EXISTS RADIOLOGY..tbRadioExam (
    RequestNum TEXT PRIMARY KEY, Kind TEXT NOT NULL, IDNum TEXT NOT NULL, HospNum TEXT,
    ItemCode TEXT, Description TEXT, RequestDate TEXT, ResultDate TEXT, RadiologistID TEXT
);
CREATE INDEX IF NOT EXISTS RADIOLOGY_tbRadioExam_IDNum ON RADIOLOGY..tbRadioExam (IDNum, Kind);
-- A patient's exams over every admission.
CREATE INDEX IF NOT EXISTS RADIOLOGY_tbRadioExam_HospNum ON RADIOLOGY..tbRadioExam (HospNum, Kind);

-- The written results of each kind, one row per request.
CREATE TABLE IF NOT EXISTS RADIOLOGY..tbXRResult (
    RequestNum TEXT PRIMARY KEY, ItemCode TEXT, Interpretation TEXT, XrayNum TEXT, TelNum TEXT,
    ControlNum TEXT, Radiologist2 TEXT, Remarks TEXT, RadCode TEXT, Radiologist3 TEXT, Radiologist4 TEXT
);
CREATE TABLE IF NOT EXISTS RADIOLOGY..tbUlResult (
    RequestNum TEXT PRIMARY KEY, ItemCode TEXT, Interpretation TEXT, XrayNum TEXT, TelNum TEXT,
    ControlNum TEXT, Radiologist2 TEXT, Remarks TEXT, RadCode TEXT, Radiologist3 TEXT, Radiologist4 TEXT
);
CREATE TABLE IF NOT EXISTS RADIOLOGY..tbCTResult (
    RequestNum TEXT PRIMARY KEY, ItemCode TEXT, Interpretation TEXT, XrayNum TEXT, TelNum TEXT,
    ControlNum TEXT, Radiologist2 TEXT, Remarks TEXT, RadCode TEXT, Radiologist3 TEXT, Radiologist4 TEXT
);

-- The print buffer of the radiology result report: the rows of one user's last print of one
-- admission.
CREATE TABLE IF NOT EXISTS RADIOLOGY..tbRadioResult (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, UserID TEXT NOT NULL, AdmNum TEXT NOT NULL,
    PatientName TEXT, HospNum TEXT, AttendingDoctor TEXT, ExamName TEXT, CivilStatus TEXT, Age TEXT,
    Sex TEXT, IDNum TEXT, XrayNum TEXT, Room TEXT, RequestDate TEXT, Interpretation TEXT, Radiologist TEXT,
    Address TEXT, TelNum TEXT, FilmNum TEXT, ControlNum TEXT, EmployeeCode TEXT, Radiologist2 TEXT, Remarks TEXT,
    Blank TEXT, RadCode TEXT, Radiologist3 TEXT, Radiologist4 TEXT
);
CREATE INDEX IF NOT EXISTS RADIOLOGY_tbRadioResult_User ON RADIOLOGY..tbRadioResult (UserID, AdmNum);
