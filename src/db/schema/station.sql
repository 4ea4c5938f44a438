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
    EmployeeID TEXT PRIMARY KEY, Rights TEXT
);

CREATE TABLE IF NOT EXISTS STATION..tbStationLogs (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Idnum TEXT, TransDate TEXT, Remarks TEXT, UserID TEXT, HostName TEXT, StationID TEXT
);

CREATE TABLE IF NOT EXISTS STATION..tbNurseErrLog (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Module TEXT, HostName TEXT, UserID TEXT, ErrMessage TEXT, ErrDate TEXT, Source TEXT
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
