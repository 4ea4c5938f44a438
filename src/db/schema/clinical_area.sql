-- CLINICAL_AREA: tables are added here as the windows that use them are built.

-- Department registrations: RecordStatus 'X' active, 'D' discharged, 'R' revoked.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKVPatient (
    CorvaneNum TEXT, HospNum TEXT, IDNum TEXT, AccountNum TEXT, DoctorID TEXT, PatientType TEXT,
    RecordStatus TEXT, DateRegistered TEXT, RegisteredBy TEXT,
    DateDischarged TEXT, DischargedBy TEXT, RevokedBy TEXT, DateRevoked TEXT,
    CashBasisNote TEXT
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_HospNum ON CLINICAL_AREA..tbKVPatient (HospNum);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_IDNum ON CLINICAL_AREA..tbKVPatient (IDNum, RecordStatus);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_CorvaneNum ON CLINICAL_AREA..tbKVPatient (CorvaneNum);

-- The department's charges, one row per charged item. RecordStatus 'X' active, 'R' revoked.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbCorvaneLogbook (
    SequenceNo INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT, HospNum TEXT, RefNum TEXT, RevenueID TEXT, ItemID TEXT, Description TEXT,
    Quantity REAL, Amount REAL, PackageID TEXT, RecordStatus TEXT, TransDate TEXT, UserID TEXT,
    LocationID TEXT, PackagePrice REAL, RateLetter TEXT, UnitPrice REAL, PackageQuantity REAL
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbCorvaneLogbook_IDNum ON CLINICAL_AREA..tbCorvaneLogbook (IDNum, RecordStatus);
-- A patient's cases (the census reprint's search by a last name).
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbCorvaneLogbook_Patient
    ON CLINICAL_AREA..tbCorvaneLogbook (HospNum, RecordStatus, IDNum, RefNum);
-- The monthly report over some days.
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbCorvaneLogbook_Day ON CLINICAL_AREA..tbCorvaneLogbook (TransDate);

-- The department's requests awaiting a result: RequestStatus 'X' no result, 'D' draft,
-- 'W' verified, 'R' revoked. ResultDate marks a stored result (draft or verified); DateVerified
-- and VerifiedBy a verified one. ResultFormat is the result form the exam is written on ('A' the
-- coronary angiogram; empty: not yet formatted); DoctorID the referring doctor.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbCorvaneMaster (
    RequestNum TEXT PRIMARY KEY, RefNum TEXT, IDNum TEXT, HospNum TEXT, ItemID TEXT,
    RequestStatus TEXT, RequestDate TEXT, ResultDate TEXT, DateVerified TEXT, VerifiedBy TEXT,
    ProcessDate TEXT, ProcessedBy TEXT, ResultFormat TEXT, DoctorID TEXT,
    Amount REAL, PatientType TEXT, UserID TEXT, Quantity REAL, Description TEXT, RevenueID TEXT
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbCorvaneMaster_RefNum ON CLINICAL_AREA..tbCorvaneMaster (RefNum);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbCorvaneMaster_IDNum ON CLINICAL_AREA..tbCorvaneMaster (IDNum);
-- Consigned packages: package code -> the department's nurse item that charges it ('A' active).
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKVOtherPackageLink (
    PackageCode TEXT, NurseItemCode TEXT, Status TEXT
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVOtherPackageLink_Item ON CLINICAL_AREA..tbKVOtherPackageLink (NurseItemCode);

-- Equipment packages and the items they include.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKVEquipmentPackage (
    PackageCode TEXT NOT NULL, ItemID TEXT, Description TEXT, Quantity REAL
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVEquipmentPackage_Package ON CLINICAL_AREA..tbKVEquipmentPackage (PackageCode);

-- The worklist's default list: the active registrations.
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_Status ON CLINICAL_AREA..tbKVPatient (RecordStatus, HospNum);

-- No two registrations share a department number.
CREATE UNIQUE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_CorvaneNum_Unique
    ON CLINICAL_AREA..tbKVPatient (CorvaneNum) WHERE IFNULL(CorvaneNum, '') <> '';
-- A new registration's department number is the largest one plus one, by the number the text
-- starts with: the draw reads it at the end of this index instead of walking every registration.
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_Number ON CLINICAL_AREA..tbKVPatient (leading_integer(CorvaneNum));
-- Result entry's search by request date.
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbCorvaneMaster_RequestDate ON CLINICAL_AREA..tbCorvaneMaster (RequestDate);
-- The census of some days: registrations by the day they were made and the day they ended.
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_Registered ON CLINICAL_AREA..tbKVPatient (DateRegistered);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVPatient_Discharged ON CLINICAL_AREA..tbKVPatient (DateDischarged);

-- Interpretation templates: one rich-text (RTF) interpretation per examination, the exam being
-- an item code of the department's other-revenue items. Code is given by the database.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..TBKVINTERPRETATION (
    Code INTEGER PRIMARY KEY AUTOINCREMENT,
    ExamID TEXT NOT NULL, Interpretation TEXT, Description TEXT
);
-- One template per exam.
CREATE UNIQUE INDEX IF NOT EXISTS CLINICAL_AREA_TBKVINTERPRETATION_ExamID ON CLINICAL_AREA..TBKVINTERPRETATION (ExamID);

-- Mark-ups of consigned items: MarkUp is the factor an amount is multiplied by (1.10 adds ten
-- per cent).
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKVMarkUp (
    MarkUpID TEXT PRIMARY KEY, MarkUpName TEXT, MarkUp REAL
);

-- Coronary angiogram results, one per request. The pickers' values are kept as the window
-- writes them ("mm/dd/yyyy", "hh:mm:ss AM/PM"), the measurements as typed.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKV_Angiogram (
    RequestNum TEXT PRIMARY KEY, Status TEXT, DatePerformed TEXT, TimeStarted TEXT, TimeEnded TEXT,
    Resultdate TEXT, BSA TEXT, Height TEXT, Weight TEXT, Race TEXT, UserID TEXT, OutOfVZR TEXT,
    ReferringID TEXT, Referring TEXT, InterventionistID TEXT, Interventionist TEXT,
    RadTechID TEXT, RadTech TEXT, ScrubID TEXT, Scrub TEXT, CorvaneRoom TEXT, ResultRTF TEXT, DateSaved TEXT
);
-- Copies of deleted results, the same columns.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKV_Angiogram_History (
    RequestNum TEXT, Status TEXT, DatePerformed TEXT, TimeStarted TEXT, TimeEnded TEXT,
    Resultdate TEXT, BSA TEXT, Height TEXT, Weight TEXT, Race TEXT, UserID TEXT, OutOfVZR TEXT,
    ReferringID TEXT, Referring TEXT, InterventionistID TEXT, Interventionist TEXT,
    RadTechID TEXT, RadTech TEXT, ScrubID TEXT, Scrub TEXT, CorvaneRoom TEXT, ResultRTF TEXT, DateSaved TEXT
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKV_Angiogram_History_RequestNum
    ON CLINICAL_AREA..tbKV_Angiogram_History (RequestNum);

-- The results every department's result entry stores, by admission and request: plain and rich
-- text, the approving user; RecordStatus 'A' active.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbGenericResults (
    IDNum TEXT NOT NULL, RequestNum TEXT NOT NULL, RefNum TEXT, HospNum TEXT, RevenueID TEXT, ItemID TEXT,
    DoctorID TEXT, UserID TEXT, ResultText TEXT, ResultRTF TEXT, RecordStatus TEXT, ResultDate TEXT,
    PRIMARY KEY (IDNum, RequestNum)
);

-- The department's procedure rooms; Status 'Y' in use.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKVRooms (
    Room TEXT PRIMARY KEY, Status TEXT
);

-- Package components charged under another item code than the package's own.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbCorvaneReplacedItems (
    IDNum TEXT, RefNum TEXT, PackageID TEXT, PackageItemID TEXT, ItemID TEXT
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbCorvaneReplacedItems_RefNum ON CLINICAL_AREA..tbCorvaneReplacedItems (RefNum);
