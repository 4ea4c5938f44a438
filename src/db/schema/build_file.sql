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

-- Doctors' professional fees: a fee counts when Status is 1 and Amount is above 0.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoDoctorBill (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    DoctorID TEXT, Description TEXT, Amount REAL, Status INTEGER DEFAULT 1
);
