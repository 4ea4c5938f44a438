-- PASSWORD: employees. Password holds an Argon2id hash of the scrambled password, never the password.

CREATE TABLE IF NOT EXISTS PASSWORD..tbpasswordmain (
    EmployeeID TEXT PRIMARY KEY,
    LastName TEXT, FirstName TEXT, MiddleName TEXT, Initial TEXT,
    Password TEXT, OriginalDepartment TEXT, Active INTEGER DEFAULT 1, Position TEXT
);

-- The departments an employee may sign in to ("*" for every department).
CREATE TABLE IF NOT EXISTS PASSWORD..tbpassworddepartment (
    EmployeeID TEXT NOT NULL, DepartmentCode TEXT NOT NULL,
    PRIMARY KEY (EmployeeID, DepartmentCode)
);
