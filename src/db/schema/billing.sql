-- BILLING: tables are added here as the windows that use them are built.

-- Accounts the billing section has invoiced: no late charges after this.
CREATE TABLE IF NOT EXISTS BILLING..tbBillInvoice (
    IDNum TEXT PRIMARY KEY, InvoiceNum TEXT, InvoiceDate TEXT
);
-- In-patient bill lines. Dates are "yyyy-MM-dd HH:mm:ss" text; DrCr 'D' a charge, 'C' a credit.
CREATE TABLE IF NOT EXISTS BILLING..tbBillDailyBill (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT, TransDate TEXT, RevenueID TEXT, DrCr TEXT, ItemID TEXT, Quantity REAL,
    Refnum TEXT, Amount REAL, UserID TEXT, RoomID TEXT, RequestDocID TEXT, ARCode TEXT, DoctorName TEXT
);
CREATE INDEX IF NOT EXISTS BILLING_tbBillDailyBill_Refnum ON BILLING..tbBillDailyBill (Refnum);
CREATE INDEX IF NOT EXISTS BILLING_tbBillDailyBill_Item ON BILLING..tbBillDailyBill (IDNum, ItemID);
-- The station's income over some days.
CREATE INDEX IF NOT EXISTS BILLING_tbBillDailyBill_Day ON BILLING..tbBillDailyBill (TransDate);

-- Out-patient and emergency bill lines; ChargeSlip: the department's charge slip number.
CREATE TABLE IF NOT EXISTS BILLING..tbBillOPDailyOut (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT, IDNum TEXT, TransDate TEXT, RevenueID TEXT, DrCr TEXT, ItemID TEXT, Quantity REAL,
    Refnum TEXT, ChargeSlip TEXT, Amount REAL, UserID TEXT, RoomID TEXT, RequestDocID TEXT, ARCode TEXT,
    DoctorName TEXT
);
CREATE INDEX IF NOT EXISTS BILLING_tbBillOPDailyOut_Refnum ON BILLING..tbBillOPDailyOut (Refnum);
CREATE INDEX IF NOT EXISTS BILLING_tbBillOPDailyOut_ChargeSlip ON BILLING..tbBillOPDailyOut (ChargeSlip);
CREATE INDEX IF NOT EXISTS BILLING_tbBillOPDailyOut_Item ON BILLING..tbBillOPDailyOut (IDNum, ItemID);

-- The bill lines of one out-patient visit (statement of account).
CREATE INDEX IF NOT EXISTS BILLING_tbBillOPDailyOut_IDNum ON BILLING..tbBillOPDailyOut (IDNum);
CREATE INDEX IF NOT EXISTS BILLING_tbBillOPDailyOut_Day ON BILLING..tbBillOPDailyOut (TransDate);

-- The numbers of the transcription notes (AssessmentNum) and the cash credit memos (CMAdvisenum):
-- one row, each column the next number to give out.
CREATE TABLE IF NOT EXISTS BILLING..tbAssessmentNum (
    AssessmentNum INTEGER, CMAdvisenum INTEGER
);
-- The cash credit memo advices the cashier processes (BILLING..spCash_SaveCMAdvise): one per
-- credited item of a paid cash assessment. Status 'P' pending at the cashier, 'X' processed.
-- AssessLineID: the assessment line (STATION..tbKVAssessment) the advice credits; an advice
-- without one covers every line of its item under its receipt.
CREATE TABLE IF NOT EXISTS BILLING..tbCashCMAdvise (
    AdviseID INTEGER PRIMARY KEY AUTOINCREMENT,
    ItemID TEXT, CMNumber TEXT, ORNumber TEXT, PatientName TEXT, RevenueID TEXT, UnitPrice REAL, Quantity REAL,
    Amount REAL, UserID TEXT, TransDate TEXT, Status TEXT NOT NULL DEFAULT 'P', AssessLineID INTEGER
);
CREATE INDEX IF NOT EXISTS BILLING_tbCashCMAdvise_OR ON BILLING..tbCashCMAdvise (ORNumber);
CREATE INDEX IF NOT EXISTS BILLING_tbCashCMAdvise_Line ON BILLING..tbCashCMAdvise (AssessLineID);
