-- STATION: nursing station and department tables.

-- Department parameters: key/value rows, only status '1' counts.
CREATE TABLE IF NOT EXISTS STATION..tbNurseSetup (
    Field TEXT, value TEXT, status TEXT
);

CREATE TABLE IF NOT EXISTS STATION..tbNursing_Settings (
    ShowPrecautions INTEGER, ValidateUnusedMedClearance INTEGER, NoRequestingAfterFinalNotice INTEGER
);

-- User rights: one "|"-separated list of codes per employee.
CREATE TABLE IF NOT EXISTS STATION..tbNurseUserRights (
    EmployeeID TEXT PRIMARY KEY, EmployeeRights TEXT, UpdatedBy TEXT, UpdatedOn TEXT
);

-- The hash of the access code that opens the user-rights editor; only the editor writes it.
-- No row: the program's default code.
CREATE TABLE IF NOT EXISTS STATION..tbKVRightsAccessCode (
    CodeHash TEXT NOT NULL, UpdatedBy TEXT, UpdatedOn TEXT
);

CREATE TABLE IF NOT EXISTS STATION..tbStationLogs (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Idnum TEXT, TransDate TEXT, Remarks TEXT, UserID TEXT, HostName TEXT, StationID TEXT
);
-- The audit trail of a station over some days.
CREATE INDEX IF NOT EXISTS STATION_tbStationLogs_Day ON STATION..tbStationLogs (TransDate);

CREATE TABLE IF NOT EXISTS STATION..tbNurseErrLog (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ModuleName TEXT, HostName TEXT, UserID TEXT, ErrMessage TEXT, Transdate TEXT, ErrSource TEXT
);

-- Requests between stations: one row per requested item. RevenueID is the department the
-- request is addressed to, StationID the station that sent it. RecordStatus '' pending,
-- 'X' processed, 'R' revoked (by RevokeBy, at RevokeDate, for RevokeReason).
CREATE TABLE IF NOT EXISTS STATION..tbNurseCommunicationFile (
    RequestNum TEXT PRIMARY KEY,
    IDNum TEXT, HospNum TEXT, RevenueID TEXT, ItemID TEXT, Description TEXT,
    Quantity REAL, Amount REAL, StationID TEXT, DoctorID TEXT,
    RequestDate TEXT, RequestBy TEXT, RecordStatus TEXT,
    ProcessBy TEXT, ProcessDate TEXT, RevokeBy TEXT, RevokeDate TEXT,
    Stat TEXT, Remarks TEXT, KVForCharging TEXT, Printed TEXT, ReferenceNum TEXT, RevokeReason TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseCommunicationFile_Patient ON STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID);
-- The pending requests (status blank or NULL), by department and patient.
CREATE INDEX IF NOT EXISTS STATION_tbNurseCommunicationFile_Pending ON STATION..tbNurseCommunicationFile (RevenueID, IDNum, ItemID)
    WHERE IFNULL(RecordStatus, '') = '';
-- The request form reprint's search by a last name: a department's requests of a status, newest
-- first.
CREATE INDEX IF NOT EXISTS STATION_tbNurseCommunicationFile_Reprint
    ON STATION..tbNurseCommunicationFile (RevenueID, RecordStatus, IFNULL(RequestDate, '') DESC, RequestNum);
-- A patient's requests to a department (the request form reprint by a hospital number, or by a
-- name few patients have).
CREATE INDEX IF NOT EXISTS STATION_tbNurseCommunicationFile_HospNum
    ON STATION..tbNurseCommunicationFile (HospNum, RevenueID, RecordStatus);

-- Discharge notices: RecordStatus 'P' preliminary, 'F' final.
CREATE TABLE IF NOT EXISTS STATION..tbNurseDischargeNotice (
    IDNum TEXT, HospNum TEXT, RoomID TEXT, RecordStatus TEXT,
    NoticeDate TEXT, OrderedDate TEXT, DischargeNurse TEXT, Remarks TEXT,
    -- The discharge order behind the notice, as the chart sends it. RecordStatus as sent 'S'
    -- (preliminary) or 'F' (final); Billing sets 'Y' (processing sheet forwarded) and 'P'
    -- (processing sheet printed); 'X' a revoked order, kept for the record.
    BillUpTo TEXT, OperationDate TEXT, Procedures TEXT, MedicalFees TEXT, FinalDiagnosis TEXT,
    PatientName TEXT, PatientType TEXT, UserID TEXT, RevokedBy TEXT, RevokeDate TEXT, RevokeRemarks TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseDischargeNotice_IDNum ON STATION..tbNurseDischargeNotice (IDNum, RecordStatus);

-- A department's clearance of a patient for discharge.
CREATE TABLE IF NOT EXISTS STATION..tbNurseDischargeClearance (
    IDNum TEXT NOT NULL, DepartmentCode TEXT NOT NULL,
    ClearDate TEXT, UserID TEXT, ClearRemarks TEXT,
    PRIMARY KEY (IDNum, DepartmentCode)
);

-- Medicines requested for a patient and how much of them has been administered.
CREATE TABLE IF NOT EXISTS STATION..tbNursePatientMedicines (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT, ItemID TEXT, RequestNum TEXT, Quantity REAL, Administered REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS STATION_tbNursePatientMedicines_IDNum ON STATION..tbNursePatientMedicines (IDNum, ItemID);
CREATE INDEX IF NOT EXISTS STATION_tbNursePatientMedicines_Request ON STATION..tbNursePatientMedicines (RequestNum);

-- Items whose charge opens a result form of the department.
CREATE TABLE IF NOT EXISTS STATION..tbKVExamFormTypes (
    ItemID TEXT PRIMARY KEY, FormType TEXT
);

-- Admission packages -> the department's nurse item code that charges them ('A' active).
CREATE TABLE IF NOT EXISTS STATION..tbKVPackage_CodeLink (
    PackageCode TEXT, NurseItemCode TEXT, Status TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbKVPackage_CodeLink_Package ON STATION..tbKVPackage_CodeLink (PackageCode);
CREATE INDEX IF NOT EXISTS STATION_tbKVPackage_CodeLink_Item ON STATION..tbKVPackage_CodeLink (NurseItemCode);

-- Accounts-receivable codes by revenue code, station and kind ("1" entry, "2" revoke,
-- "3" receivable update entry).
CREATE TABLE IF NOT EXISTS STATION..tbNurseARCodes (
    RevenueID TEXT NOT NULL, StationID TEXT NOT NULL, Kind TEXT NOT NULL, ARCode TEXT,
    PRIMARY KEY (RevenueID, StationID, Kind)
);

-- The list of all user rights: ItemID is the right code, only Status 'A' is offered.
CREATE TABLE IF NOT EXISTS STATION..tbNurseUserSettings (
    ItemID TEXT PRIMARY KEY, Description TEXT, Status TEXT DEFAULT 'A'
);

-- Standard remarks of the remarks list.
CREATE TABLE IF NOT EXISTS STATION..tbCMRemarks (
    RemarksID TEXT PRIMARY KEY, Remarks TEXT, Status INTEGER DEFAULT 1
);

-- The active (preliminary or final) discharge notices: what the notice poll counts.
CREATE INDEX IF NOT EXISTS STATION_tbNurseDischargeNotice_Active ON STATION..tbNurseDischargeNotice (IDNum)
    WHERE RecordStatus IN ('P', 'F');

-- Confinement periods kept by the nursing activity from earlier admissions that are no longer
-- among the live admissions (the live admissions and visits are read from their own tables).
CREATE TABLE IF NOT EXISTS STATION..tbNurseConfinementHistory (
    IDNum TEXT PRIMARY KEY, HospNum TEXT NOT NULL, AdmDate TEXT, DcrDate TEXT, RoomID TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseConfinementHistory_HospNum ON STATION..tbNurseConfinementHistory (HospNum);

-- Medicines given during a confinement period, as the nursing activity recorded them.
CREATE TABLE IF NOT EXISTS STATION..tbNurseConfinementMedicines (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT NOT NULL, TransDate TEXT, DrugName TEXT, Dosage TEXT, Quantity REAL
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseConfinementMedicines_IDNum ON STATION..tbNurseConfinementMedicines (IDNum);

-- Examination results of a confinement period: Kind '2' x-ray, '3' ultrasound, '4' CT scan.
CREATE TABLE IF NOT EXISTS STATION..tbNurseConfinementExams (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT NOT NULL, Kind TEXT NOT NULL, Examination TEXT, ExamDate TEXT, Interpretation TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseConfinementExams_IDNum ON STATION..tbNurseConfinementExams (IDNum, Kind);
-- Vital signs readings of an admission, one row per reading.
CREATE TABLE IF NOT EXISTS STATION..tbNurseVitalSigns (
    ReadingID INTEGER PRIMARY KEY AUTOINCREMENT, IDNum TEXT NOT NULL, TransDate TEXT NOT NULL,
    BloodPressure TEXT, Temperature TEXT, PulseRate TEXT, RespiratoryRate TEXT, UserID TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseVitalSigns_IDNum ON STATION..tbNurseVitalSigns (IDNum, TransDate);
-- The nurses' profile of an admission or visit: history codes, brief history, examination by region.
CREATE TABLE IF NOT EXISTS STATION..tbNurseProfile (
    Hospnum TEXT NOT NULL, IDNum TEXT NOT NULL,
    PH1 TEXT, PH2 TEXT, PH3 TEXT, PH4 TEXT, FH1 TEXT, FH2 TEXT, FH3 TEXT, FH4 TEXT, PSH1 TEXT, PSH2 TEXT, PSH3 TEXT,
    BriefHistory TEXT, PEskin TEXT, PEheadneck TEXT, PEthorax TEXT, PEabdomen TEXT, PEextremeties TEXT,
    PElympnodes TEXT, PEgenitalia TEXT, PErectal TEXT, PEneurological TEXT, PEOthers TEXT, Others TEXT,
    TransDate TEXT, UserID TEXT,
    PRIMARY KEY (Hospnum, IDNum)
);
-- Nurses' notes of an admission, one row per note; TransNum numbers the notes.
CREATE TABLE IF NOT EXISTS STATION..tbNurseNotes (
    TransNum INTEGER PRIMARY KEY AUTOINCREMENT, IDNum TEXT NOT NULL, Transdate TEXT NOT NULL,
    Dayshift TEXT, Notes TEXT, UserID TEXT, DepartmentCode TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseNotes_IDNum ON STATION..tbNurseNotes (IDNum, Transdate);
-- Diet orders posted for an admission, one row per order; the latest is also the admission's diet.
CREATE TABLE IF NOT EXISTS STATION..tbNurseDiet (
    DietOrderID INTEGER PRIMARY KEY AUTOINCREMENT, IDNum TEXT NOT NULL, HospNum TEXT, DietID TEXT,
    TransDate TEXT NOT NULL, Remarks TEXT, UserName TEXT, ExtraMeal TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseDiet_IDNum ON STATION..tbNurseDiet (IDNum, TransDate);

-- The examinations the chart's request tab and the department check-lists offer, one source per
-- department, read whole by name: Code, Description, Status ('A' active), and for the
-- laboratory, x-ray and ultrasound Common ('Y': on the chart's own lists) and the laboratory
-- section. The laboratory, x-ray and ultrasound keep their examinations in their own code
-- tables; the other departments' examinations are their service items.
CREATE VIEW IF NOT EXISTS STATION..LaboratoryExams AS
    SELECT LabExamID AS Code, Description, LabSectionID AS sectioncode, Status, Common FROM BUILD_FILE..tbCoLabExam;
CREATE VIEW IF NOT EXISTS STATION..XrayExams AS
    SELECT XrayExamID AS Code, Description, Status, Common FROM BUILD_FILE..tbCoXrayExam;
CREATE VIEW IF NOT EXISTS STATION..UltraExams AS
    SELECT UltraExamID AS Code, Description, Status, Common FROM BUILD_FILE..tbCoUltraExam;
CREATE VIEW IF NOT EXISTS STATION..PTExams AS
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description, Status FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'PT';
CREATE VIEW IF NOT EXISTS STATION..CTExams AS
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description, Status FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'CT';
CREATE VIEW IF NOT EXISTS STATION..RTSExams AS
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description, Status FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'PA';
CREATE VIEW IF NOT EXISTS STATION..AudioExams AS
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description, Status FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'AU';
CREATE VIEW IF NOT EXISTS STATION..HSExams AS
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description, Status FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'HS';
CREATE VIEW IF NOT EXISTS STATION..NuclearExams AS
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description, Status FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'NU';
CREATE VIEW IF NOT EXISTS STATION..NeuroExams AS
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description, Status FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'NE';
-- The departments the chart's "Other Departments" list offers: RevenueID and its name.
CREATE TABLE IF NOT EXISTS STATION..OtherExams (
    RevenueID TEXT PRIMARY KEY, ItemName TEXT
);

-- The station's reports, listed on the chart's request status tab: ReportType '0'..'9' chooses
-- the report run; RecordStatus 1 active.
CREATE TABLE IF NOT EXISTS STATION..tbNurse_ReportList (
    ReportType TEXT NOT NULL, ReportName TEXT NOT NULL, RecordStatus INTEGER DEFAULT 1
);

-- The nursing log book: one row per request sent from the chart's order basket (under the
-- request number of its communication-file row; AMPickUp and PortableMachine 1 or 0) and one per
-- charge posted from the charging entry (its slip in ReferenceNum; a charged request's own row
-- gets the slip's reference too).
CREATE TABLE IF NOT EXISTS STATION..tbNurseLogBook (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    RequestNum TEXT,
    HospNum TEXT, IDNum TEXT, PatientType TEXT, ItemID TEXT, Amount REAL, Quantity REAL, SectionID TEXT,
    TransDate TEXT, RevenueID TEXT, DoctorID TEXT, UserID TEXT, Remarks TEXT, Description TEXT,
    StationID TEXT, Stat TEXT, SpecimenID TEXT, TransplantID TEXT, DialysisID TEXT, AMPickUp INTEGER,
    DoctorName TEXT, PortableMachine INTEGER, Reason TEXT,
    RecordStatus TEXT, DrCr TEXT, RoomID TEXT, RequestDocID TEXT, ReferenceNum TEXT, ARCode TEXT, PackageID TEXT,
    -- Medicine requests: the dosage code, and "1" a generic request, "0" a drug; empty for others.
    Dosage TEXT, IsGeneric TEXT,
    -- A request the receiving department processed: who approved it and when (server clock).
    ProcessBy TEXT, ProcessDate TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseLogBook_IDNum ON STATION..tbNurseLogBook (IDNum);
CREATE INDEX IF NOT EXISTS STATION_tbNurseLogBook_Request ON STATION..tbNurseLogBook (RequestNum);
CREATE INDEX IF NOT EXISTS STATION_tbNurseLogBook_Reference ON STATION..tbNurseLogBook (ReferenceNum, ItemID);

-- The last request and laboratory reference numbers given out (one row).
CREATE TABLE IF NOT EXISTS STATION..tbNurseRequestCounter (
    RequestNum INTEGER, ReferenceNum INTEGER
);

-- The laboratory requests of the last basket each approving user sent, with their stat flag;
-- ReferenceNum is the laboratory charge's reference when the laboratory is charged at once.
CREATE TABLE IF NOT EXISTS STATION..tbNurse_StatRequest (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID TEXT, IDNum TEXT, RequestNum TEXT, ExamID TEXT, SpecimenID TEXT, SectionID TEXT, Stat TEXT,
    DepartmentCode TEXT, TransDate TEXT, ReferenceNum TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurse_StatRequest_User ON STATION..tbNurse_StatRequest (UserID, IDNum);
-- A send looks its laboratory requests up here by number, among every user's last basket.
CREATE INDEX IF NOT EXISTS STATION_tbNurse_StatRequest_Request ON STATION..tbNurse_StatRequest (RequestNum);

-- The requests of the last basket each approving user sent that were charged at once (x-ray,
-- ultrasound, CT, heart station).
CREATE TABLE IF NOT EXISTS STATION..tbNurse_DepartmentCharging (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID TEXT, IDNum TEXT, RequestNum TEXT, RevenueID TEXT, ItemID TEXT, Quantity REAL, Amount REAL,
    TransDate TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurse_DepartmentCharging_User ON STATION..tbNurse_DepartmentCharging (UserID);

-- Requests sent while a supervisor's sign-in let them past the cash-basis condition.
CREATE TABLE IF NOT EXISTS STATION..tbBillAdjustInfo (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT, RevenueID TEXT, ItemID TEXT, Amount REAL, SupervisorID TEXT, Quantity REAL, RequestNum TEXT,
    Remarks TEXT, TransDate TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbBillAdjustInfo_IDNum ON STATION..tbBillAdjustInfo (IDNum);
-- The requests a station sent at one time, by their sender.
CREATE INDEX IF NOT EXISTS STATION_tbNurseCommunicationFile_Sent ON STATION..tbNurseCommunicationFile (RequestDate, RequestBy);
-- The stock items of the packages on a cash assessment, posted under the assessment's number at
-- no amount (Station..sp_KV_AssessmentEntry_PackageItems); a reversal posts the quantity negated
-- under its own reference.
CREATE TABLE IF NOT EXISTS STATION..tbKVAssessmentPackageItems (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT, IDNum TEXT, PatientName TEXT, TransDate TEXT, ItemID TEXT, Quantity REAL, AssessNum TEXT,
    Amount REAL, UserID TEXT, RevenueID TEXT, PackageID TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbKVAssessmentPackageItems_AssessNum ON STATION..tbKVAssessmentPackageItems (AssessNum);
-- The department's charge slip counter: one row; ChargeSlip is the next charge slip number,
-- AssessNum the next assessment number. No row: the station has no numbering set up.
CREATE TABLE IF NOT EXISTS STATION..tbKVChargeSlip (
    StationID TEXT, ChargeSlip INTEGER, AssessNum INTEGER
);

-- The lines of the charge slips still to print, each under its slip's reference, so stations
-- saving at once never read or empty each other's slips.
CREATE TABLE IF NOT EXISTS STATION..tbKVChargePrint (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    ChargeSlipNo TEXT NOT NULL, ItemID TEXT, Amount TEXT, Quantity TEXT, RevenueID TEXT, Description TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbKVChargePrint_Slip ON STATION..tbKVChargePrint (ChargeSlipNo);
-- Every charge slip's lines as its save wrote them, kept after the slip has printed, so each
-- reprint lists the very lines and total of the original (STATION..sp_KV_ReprintChargeSlip).
CREATE TABLE IF NOT EXISTS STATION..tbKVChargeSlipLines (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    ChargeSlipNo TEXT NOT NULL, ItemID TEXT, Amount TEXT, Quantity TEXT, RevenueID TEXT, Description TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbKVChargeSlipLines_Slip ON STATION..tbKVChargeSlipLines (ChargeSlipNo);


-- Oxygen used by a patient: the gauge readings before and after and the tank (its number as
-- typed, "12/5"), per charge.
CREATE TABLE IF NOT EXISTS STATION..tbNurseOxygenMonitoring (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT, ReferenceNum TEXT, ItemID TEXT, StartReading REAL, EndReading REAL, Quantity TEXT, Amount TEXT,
    TankNumber TEXT, UserID TEXT, StationID TEXT, TransDate TEXT
);

-- The stock items of a package charged as a late charge that were not used, kept under the
-- slip's reference so the package item revoke finds them (STATION..sp_Save_PackageItems_Unused).
CREATE TABLE IF NOT EXISTS STATION..tbKVPackageItemsUnused (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT, PackageID TEXT, RevenueID TEXT, SummaryCode TEXT, Quantity REAL, Amount REAL, LocationID TEXT,
    UserID TEXT, RefNum TEXT, TransDate TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbKVPackageItemsUnused_RefNum ON STATION..tbKVPackageItemsUnused (RefNum);
-- The lines of the cash assessments (STATION..sp_KV_AssessmentEntry), one per item, under the
-- assessment number. Status: 'PENDING' until the cashier takes the line ('Given', or the official
-- receipt number of the payment), or 'REVOKED' by the department.
CREATE TABLE IF NOT EXISTS STATION..tbKVAssessment (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT, IDNum TEXT, PatientName TEXT, TransDate TEXT, ItemID TEXT, Quantity REAL, AssessNum TEXT,
    Amount REAL, UserID TEXT, RevenueID TEXT, DoctorID TEXT, DoctorName TEXT, Remarks TEXT, SpecimenID TEXT,
    Status TEXT NOT NULL DEFAULT 'PENDING', RevokedBy TEXT, RevokeDate TEXT, RevokeReason TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbKVAssessment_IDNum ON STATION..tbKVAssessment (IDNum);
CREATE INDEX IF NOT EXISTS STATION_tbKVAssessment_AssessNum ON STATION..tbKVAssessment (AssessNum);
-- The lines of the assessment slips still to print, each under its assessment number, so a
-- station never reads or empties another's slip (STATION..sp_KV_PrintAssessment).
CREATE TABLE IF NOT EXISTS STATION..tbKVAssessPrint (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    AssessNum TEXT NOT NULL, RevenueID TEXT, ItemID TEXT, Description TEXT, Quantity REAL, Amount REAL
);
CREATE INDEX IF NOT EXISTS STATION_tbKVAssessPrint_AssessNum ON STATION..tbKVAssessPrint (AssessNum);

-- A station's discharges of one day, as the last run of the discharge list staged them.
CREATE TABLE IF NOT EXISTS STATION..tbNurseDischargeList (
    StationID TEXT NOT NULL, DischargeDate TEXT NOT NULL, IDNum TEXT, HospNum TEXT, PatientName TEXT,
    RoomID TEXT, AdmDate TEXT, DateDischarged TEXT, DischargedBy TEXT
);
-- The pharmacy transcription notes (STATION..sp_Nurse_SaveTranscriptionNote): one row a medicine,
-- the medicines of one entry under its "AS" number (AssessNum, drawn from BILLING..tbAssessmentNum).
-- Status: empty while pending, the pharmacy's "OR..." reference once processed, "REVOKED" once
-- revoked (by RevokeBy, the approving user).
CREATE TABLE IF NOT EXISTS STATION..tbNurseTranscriptionNotes (
    TransNum INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT, IDNum TEXT, PatientType TEXT, ItemID TEXT, Amount REAL, Quantity TEXT, Dosage TEXT,
    TransDate TEXT, RevenueID TEXT, DoctorID TEXT, UserID TEXT, Remarks TEXT, Description TEXT,
    StationID TEXT, Stat TEXT, IsGeneric TEXT, AssessNum TEXT, RoomID TEXT, Status TEXT,
    RevokeBy TEXT, RevokeDate TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNurseTranscriptionNotes_Admission ON STATION..tbNurseTranscriptionNotes (IDNum, AssessNum, ItemID);
