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
    EmployeeID TEXT PRIMARY KEY, Rights TEXT, EmployeeRights TEXT, UpdatedBy TEXT, UpdatedOn TEXT
);

CREATE TABLE IF NOT EXISTS STATION..tbStationLogs (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Idnum TEXT, TransDate TEXT, Remarks TEXT, UserID TEXT, HostName TEXT, StationID TEXT
);

CREATE TABLE IF NOT EXISTS STATION..tbNurseErrLog (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Module TEXT, HostName TEXT, UserID TEXT, ErrMessage TEXT, ErrDate TEXT, Source TEXT
);

-- The list of all user rights: ItemID is the right code, only Status 'A' is offered.
CREATE TABLE IF NOT EXISTS STATION..tbNurseUserSettings (
    ItemID TEXT PRIMARY KEY, Description TEXT, Status TEXT DEFAULT 'A'
);

-- Standard remarks of the remarks list.
CREATE TABLE IF NOT EXISTS STATION..tbCMRemarks (
    RemarksID TEXT PRIMARY KEY, Remarks TEXT, Status INTEGER DEFAULT 1
);
