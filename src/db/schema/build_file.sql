-- BUILD_FILE: codes and price tables.

CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoDoctor (
    DoctorID TEXT PRIMARY KEY,
    LastName TEXT, FirstName TEXT, MiddleName TEXT, Specialty TEXT, S2Number TEXT, Status TEXT DEFAULT 'A'
);

CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoRoomClass (
    RoomClassID TEXT PRIMARY KEY, Description TEXT
);

CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoRoom (
    RoomID TEXT PRIMARY KEY, RoomClassID TEXT, RoomRate TEXT, StationID TEXT
);

CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoCompany (
    AccountNum TEXT PRIMARY KEY, Company TEXT
);

CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoAddress (
    ZipCode TEXT PRIMARY KEY, Town TEXT, Province TEXT
);

-- Admission packages and executive check-up packages.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoAdmPackage (
    PackageID TEXT PRIMARY KEY, Package TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbExecPackageCode (
    PackageID TEXT PRIMARY KEY, Description TEXT
);

-- Examinations of the laboratory, x-ray and ultrasound. MaxQty counts only for a procedure
-- with an open quantity. Stat: 'Y' always stat, 'N' never, otherwise by day and hour.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabExam (
    LabExamID TEXT PRIMARY KEY, Description TEXT, LabSectionID TEXT, Stat TEXT,
    Isprocedure INTEGER, Openquantity INTEGER, MaxQty REAL, Status TEXT DEFAULT 'A'
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoXrayExam (
    XrayExamID TEXT PRIMARY KEY, Description TEXT, SectionID TEXT,
    Isprocedure INTEGER, Openquantity INTEGER, MaxQty REAL, Status TEXT DEFAULT 'A'
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoUltraExam (
    UltraExamID TEXT PRIMARY KEY, Description TEXT, SectionID TEXT,
    Isprocedure INTEGER, Openquantity INTEGER, MaxQty REAL, Status TEXT DEFAULT 'A'
);

-- Laboratory specimens and the specimens each examination can be taken from.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabSpecimen (
    SpecimenID TEXT PRIMARY KEY, Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabExamSpecimen (
    LabExamID TEXT NOT NULL, SpecimenID TEXT NOT NULL, PRIMARY KEY (LabExamID, SpecimenID)
);

-- Laboratory profiles: one row per examination a profile stands for.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabProfile (
    ProfileID TEXT NOT NULL, LabExamID TEXT NOT NULL, PRIMARY KEY (ProfileID, LabExamID)
);
