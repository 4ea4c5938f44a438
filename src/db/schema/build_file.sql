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

-- Executive check-up packages (admission packages: tbCoAdmPackage below).
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbExecPackageCode (
    PackageID TEXT PRIMARY KEY, Description TEXT
);

-- Examinations of the laboratory, x-ray and ultrasound. MaxQty counts only for a procedure
-- with an open quantity. Stat: 'Y' always stat, 'N' never, otherwise by day and hour.
-- Common 'Y': offered on the chart's own pick lists. A price per room-class letter A..F.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabExam (
    LabExamID TEXT PRIMARY KEY, Description TEXT, LabSectionID TEXT, Stat TEXT,
    Isprocedure INTEGER, Openquantity INTEGER, MaxQty REAL, Status TEXT DEFAULT 'A', Common TEXT DEFAULT 'Y',
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoXrayExam (
    XrayExamID TEXT PRIMARY KEY, Description TEXT, SectionID TEXT,
    Isprocedure INTEGER, Openquantity INTEGER, MaxQty REAL, Status TEXT DEFAULT 'A', Common TEXT DEFAULT 'Y',
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoUltraExam (
    UltraExamID TEXT PRIMARY KEY, Description TEXT, SectionID TEXT,
    Isprocedure INTEGER, Openquantity INTEGER, MaxQty REAL, Status TEXT DEFAULT 'A', Common TEXT DEFAULT 'Y',
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL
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

-- Revenue (department) codes. LocationID: the store a department takes its stock items from,
-- empty when it keeps no stock; StockCardRevenueID: "PH" or "CS", the stock card the
-- location's lines go to; Ispackage 1: a package department.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoRevenueCode (
    RevenueID TEXT PRIMARY KEY,
    ItemName TEXT, LocationID TEXT, StockCardRevenueID TEXT, Ispackage INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS BUILD_FILE_tbCoRevenueCode_Location ON BUILD_FILE..tbCoRevenueCode (LocationID);

-- Service items of each section (revenue code): a rate per room-class letter A..H, and the
-- department's over-time and on-call rates. The department's own items (section = its main
-- revenue code) include the nurse item codes that charge a package.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoOtherRevenue (
    OtherSectionID TEXT NOT NULL, OtherRevenueID TEXT NOT NULL,
    OtherRevenue TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    CorvaneOverTimeRate REAL, CorvaneOnCallRate REAL, Status TEXT DEFAULT 'A',
    PRIMARY KEY (OtherSectionID, OtherRevenueID)
);

-- Doctors' professional fees (Status 1 active); a doctor with any active positive fee is
-- offered the fee picker.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoDoctorBill (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    DoctorID TEXT NOT NULL, Description TEXT, Amount REAL, Status INTEGER DEFAULT 1
);
CREATE INDEX IF NOT EXISTS BUILD_FILE_tbCoDoctorBill_Doctor ON BUILD_FILE..tbCoDoctorBill (DoctorID, Status);

-- A doctor's single rate per room-class letter A..H.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoDoctorRate (
    DoctorID TEXT PRIMARY KEY,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL, RateG REAL, RateH REAL
);

-- Admission packages; KVActive 'Y': offered by the department.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoAdmPackage (
    PackageID TEXT PRIMARY KEY, Package TEXT, KVActive TEXT DEFAULT 'Y'
);

-- The components a package is built of, in the order they were built (ID): the component's
-- department (RevenueID) and item, its quantity in the package, its price in the package
-- (Amount; NULL: the item's own price) and, for a stock item, the store it is issued from.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoPackageItems (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    PackageID TEXT NOT NULL, RevenueID TEXT, SummaryCode TEXT, ItemID TEXT, Quantity REAL, Amount REAL,
    LocationID TEXT
);
CREATE INDEX IF NOT EXISTS BUILD_FILE_tbCoPackageItems_Package ON BUILD_FILE..tbCoPackageItems (PackageID, ID);

-- Diets, manners of admission, nationalities and religions named on the patient's chart.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoDiet (
    DietID TEXT PRIMARY KEY, Diet TEXT, Remarks TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoHowAdmitted (
    HowAdmittedID TEXT PRIMARY KEY, Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoNationality (
    NationalityID TEXT PRIMARY KEY, Nationality TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoReligion (
    ReligionID TEXT PRIMARY KEY, Religion TEXT
);

-- Dosages offered by the code search; Frequency: the usual quantity of one dose.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoDosage (
    DosageID TEXT PRIMARY KEY, Dosage TEXT, Frequency TEXT
);

-- The specimens the package picker's specimen prompt offers for a laboratory examination, one
-- row each; unlike tbCoLabExamSpecimen a row may lack its specimen ID (the prompt then names it
-- "47", "NONE").
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabSpecimenExam (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, LabExamID TEXT NOT NULL, SpecimenID TEXT
);
CREATE INDEX IF NOT EXISTS BUILD_FILE_tbCoLabSpecimenExam_Exam ON BUILD_FILE..tbCoLabSpecimenExam (LabExamID);
