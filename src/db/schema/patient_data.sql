-- PATIENT_DATA: patients, admissions, out-patient visits, hospital information.

CREATE TABLE IF NOT EXISTS PATIENT_DATA..TBHOSPITALINFO (
    Company TEXT, Address1 TEXT, PhoneNum TEXT, MTSServerName TEXT, clientname TEXT,
    Bygeneric INTEGER, IsNursePrint INTEGER,
    IsLBDirectCharging INTEGER, IsXRDirectCharging INTEGER, IsUSDirectCharging INTEGER,
    IsCTDirectCharging INTEGER, IsHSDirectCharging INTEGER,
    IsShowAmount INTEGER, IsPrintChargeSlip INTEGER,
    IsAllowSupervisorCodeForCancellationOfCharges INTEGER,
    IsAllowClinicalAssessmentWithoutValidation INTEGER,
    IsAllowEntryOfReasonForCancellation INTEGER,
    PSIOxygenComputationType INTEGER, isstat INTEGER, AllowZeroOnHand INTEGER,
    IsCompanyPrice INTEGER, HighAlert INTEGER, IsAllowOPDShowLabSpecimen INTEGER
);

-- Patient master. It and the tables read with it by hospital or admission number are stored in
-- the order of their key (WITHOUT ROWID): a look-up walks one B-tree instead of a key index and
-- then the rows.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbMaster (
    HospNum TEXT PRIMARY KEY,
    LastName TEXT, FirstName TEXT, MiddleName TEXT,
    HouseStreet TEXT, Barangay TEXT, ZipCode TEXT,
    BirthDate TEXT, Age TEXT, CivilStatus TEXT, Cellnum TEXT, Telnum TEXT, Email TEXT,
    Sex TEXT, Occupation TEXT, BloodType TEXT, CardNumber TEXT,
    SeniorCitizen INTEGER DEFAULT 0
) WITHOUT ROWID;
-- The patients in the lists' order (last, first, middle name): the worklist, the hospital list
-- and the master search read their pages along it.
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbMaster_Names ON PATIENT_DATA..tbMaster (LastName, FirstName, MiddleName, HospNum);
-- Names as the registration's checks compare them (a patient of the same last and first name, a
-- last name already on file) and result entry's last-name search: capitals, without surrounding
-- blanks.
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbMaster_Spelling
    ON PATIENT_DATA..tbMaster (UPPER(TRIM(LastName)), UPPER(TRIM(FirstName)));
-- Result entry's patient search in its list's order: the last name in capitals without its
-- blanks (the start typed is a range of it), then the names as stored.
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbMaster_Search
    ON PATIENT_DATA..tbMaster (UPPER(TRIM(LastName)), LastName, FirstName, MiddleName, HospNum);

CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbMaster2 (
    HospNum TEXT PRIMARY KEY,
    Birthplace TEXT, Nationalityid TEXT, Religionid TEXT, Spouse TEXT, SpouseEmpName TEXT,
    ContactName TEXT, ContactRelation TEXT, ContactAddress TEXT, ContactTelnum TEXT,
    Father TEXT, Mother TEXT, Philhealth TEXT
) WITHOUT ROWID;

-- In-patient admissions. DcrDate NULL: not discharged; BillingDate NULL: account open;
-- LateCharges 0: charges were added after billing (the receivable update).
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatient (
    IDNum TEXT PRIMARY KEY,
    HospNum TEXT NOT NULL,
    AdmDate TEXT, DcrDate TEXT, BillingDate TEXT,
    RoomID TEXT, AccountNum TEXT, Age TEXT,
    AttendingDr1 TEXT, AttendingDr2 TEXT, AdmittingDr TEXT,
    AdmissionType TEXT, Userid TEXT, isCorvane INTEGER DEFAULT 0,
    LateCharges INTEGER
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbPatient_HospNum ON PATIENT_DATA..tbPatient (HospNum);

-- Department charge flags and other admission data.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatient2 (
    IDNum TEXT PRIMARY KEY,
    OkeyLab INTEGER DEFAULT 1, OkeyXray INTEGER DEFAULT 1, OkeyUltra INTEGER DEFAULT 1,
    OkeyCT INTEGER DEFAULT 1, OkeyHS INTEGER DEFAULT 1, OkeyNU INTEGER DEFAULT 1,
    OkeyPT INTEGER DEFAULT 1, OkeyRTS INTEGER DEFAULT 1, OkeyAU INTEGER DEFAULT 1,
    OkeyPH INTEGER DEFAULT 1, OkeyCS INTEGER DEFAULT 1, OkeyKV INTEGER DEFAULT 1,
    PackageID TEXT, PatientsMed INTEGER DEFAULT 0,
    transplantID TEXT, dialysisID TEXT, VIP INTEGER DEFAULT 0,
    DietID TEXT, DietRemarks TEXT, Membership TEXT
) WITHOUT ROWID;

-- Out-patient and emergency visits; their numbers end in "B".
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbOutPatient (
    IDNum TEXT PRIMARY KEY,
    HospNum TEXT NOT NULL,
    AdmDate TEXT, DcrDate TEXT, BillingDate TEXT,
    AccountNum TEXT, Age TEXT, DoctorID1 TEXT, DoctorID2 TEXT, DoctorID3 TEXT, OPDClass TEXT DEFAULT 'A',
    PackageID TEXT, Userid TEXT, isCorvane INTEGER DEFAULT 0,
    LateCharges INTEGER
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbOutPatient_HospNum ON PATIENT_DATA..tbOutPatient (HospNum);

-- Clinical history of admissions and of out-patient visits.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatientHistory (
    IDNum TEXT PRIMARY KEY, ChiefComplaints TEXT, Precautions TEXT,
    AdmittingDiagnosis TEXT, AdmittingImpression TEXT, FinalDiagnosis TEXT, Procedures TEXT, HowAdmittedID TEXT,
    BriefHistory TEXT, PhysicalExamination TEXT, Height REAL, Weight REAL
);
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbOutpatientHistory (
    IDNum TEXT PRIMARY KEY, ChiefComplaints TEXT, Precautions TEXT, HowAdmittedID TEXT, Diagnosis1 TEXT,
    Height REAL, Weight REAL
);

-- Admissions and visits charged at the special rate: isSpecial 1 or '9'.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatientSpecialRate (
    IDNum TEXT PRIMARY KEY, isSpecial TEXT
);

-- The discharge of an admission as recorded by the patient master: result, disposition, user.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatientDischarge (
    IDNum TEXT PRIMARY KEY, DcrDate TEXT, ResultID TEXT, DispositionID TEXT, UserID TEXT, RoomID TEXT, DoctorID TEXT
);
-- The registration search's default lists: admissions and visits not yet discharged.
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbPatient_Open ON PATIENT_DATA..tbPatient (HospNum) WHERE DcrDate IS NULL;
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbOutPatient_Open ON PATIENT_DATA..tbOutPatient (HospNum) WHERE DcrDate IS NULL;

-- Unpaid balances of a patient's earlier accounts, as the billing section leaves them.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatientOldAccount (
    HospNum TEXT, IDNum TEXT, Balance REAL
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbPatientOldAccount_HospNum ON PATIENT_DATA..tbPatientOldAccount (HospNum);
-- A patient's allergies: up to five allergy codes and free text of others.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbMasterAllergies (
    Hospnum TEXT PRIMARY KEY, AllergyID1 TEXT, AllergyID2 TEXT, AllergyID3 TEXT, AllergyID4 TEXT, AllergyID5 TEXT,
    Others TEXT
);
-- Room transfers of admissions: the room left, the room taken, when, who approved, the new
-- room's rate and the transfer flag the station sends.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbPatientRoomTransfer (
    TransferID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT NOT NULL, FromRoomID TEXT, ToRoomID TEXT NOT NULL, TransferDate TEXT, UserID TEXT,
    RoomRate REAL, Flag TEXT, TransDate TEXT
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbPatientRoomTransfer_IDNum ON PATIENT_DATA..tbPatientRoomTransfer (IDNum);

-- The admitting office's last numbers: the single row holds the last out-patient visit number
-- (opdID; a visit is numbered opdID + 1 followed by "B") and the last hospital number.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbAdmLastNumber (
    opdID INTEGER, HospNum INTEGER
);

-- Admission requests for out-patient visits. RecordStatus '' or NULL pending, 'A' admitted,
-- 'R' revoked; AdmIDNum is the admission the admitting office made of it.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbER_Admitting_Communication (
    RequestID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT, OPDIDNum TEXT, RequestDate TEXT, RequestedBy TEXT, RecordStatus TEXT, AdmIDNum TEXT
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbER_Admitting_Communication_OPDIDNum
    ON PATIENT_DATA..tbER_Admitting_Communication (OPDIDNum);

-- The census of a station on a day, as the last census run staged it: one row per patient the
-- station had under its care that day.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbAdmCensusByStation (
    CensusDate TEXT NOT NULL, StationID TEXT NOT NULL, IDNum TEXT, HospNum TEXT, PatientName TEXT,
    RoomID TEXT, AdmDate TEXT, DoctorName TEXT, CorvaneNum TEXT
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA_tbAdmCensusByStation_Date
    ON PATIENT_DATA..tbAdmCensusByStation (CensusDate, StationID);
