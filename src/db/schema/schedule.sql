-- SCHEDULE: tables are added here as the windows that use them are built.

-- Operating-room schedules requested by the stations. Status 'P' requested, 'C' confirmed by
-- the OR, 'R' revoked. ScheduleDate is the date and time of the operation ("yyyy-MM-dd HH:mm:ss").
CREATE TABLE IF NOT EXISTS SCHEDULE..tbORSchedule (
    ScheduleID INTEGER PRIMARY KEY AUTOINCREMENT,
    ScheduleDate TEXT NOT NULL, IdNum TEXT NOT NULL, HospNum TEXT, PatientName TEXT,
    ProcedureName TEXT, SurgeonName TEXT, AnesthesiologistName TEXT, Room TEXT, Details TEXT,
    DepartmentCode TEXT, RequestedBy TEXT, Status TEXT NOT NULL DEFAULT 'P',
    RevokedBy TEXT, RevokedDate TEXT,
    ProcedureCode TEXT, SurgeonCode TEXT, AnesthesiologistCode TEXT, Remarks TEXT, Length INTEGER DEFAULT 60
);
CREATE INDEX IF NOT EXISTS SCHEDULE_tbORSchedule_Status ON SCHEDULE..tbORSchedule (Status, ScheduleDate);

-- The operating rooms, in the order the schedule shows them.
CREATE TABLE IF NOT EXISTS SCHEDULE..tbORRooms (
    RoomID TEXT PRIMARY KEY, RoomName TEXT NOT NULL, SortOrder INTEGER DEFAULT 0, Status TEXT DEFAULT 'A'
);
-- The day layout of the schedule: first hour shown, the day's length and the row step, in minutes.
CREATE TABLE IF NOT EXISTS SCHEDULE..tbORApplication (
    StartTime TEXT, DayLength INTEGER, ScheduleIncrement INTEGER
);
