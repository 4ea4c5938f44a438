-- SCHEDULE: tables are added here as the windows that use them are built.

-- Operating-room schedules requested by the stations. Status 'P' requested, 'C' confirmed by
-- the OR, 'R' revoked. ScheduleDate is the date and time of the operation ("yyyy-MM-dd HH:mm:ss").
CREATE TABLE IF NOT EXISTS SCHEDULE..tbORSchedule (
    ScheduleID INTEGER PRIMARY KEY AUTOINCREMENT,
    ScheduleDate TEXT NOT NULL, IdNum TEXT NOT NULL, HospNum TEXT, PatientName TEXT,
    ProcedureName TEXT, SurgeonName TEXT, AnesthesiologistName TEXT, Room TEXT, Details TEXT,
    DepartmentCode TEXT, RequestedBy TEXT, Status TEXT NOT NULL DEFAULT 'P',
    RevokedBy TEXT, RevokedDate TEXT
);
CREATE INDEX IF NOT EXISTS SCHEDULE_tbORSchedule_Status ON SCHEDULE..tbORSchedule (Status, ScheduleDate);
