-- Results the rehabilitation medicine, nuclear medicine, pulmonary and neurology departments
-- return for an admission; the chart's results tab lists them.

-- Rehabilitation medicine: one row per result, with its three written parts.
CREATE TABLE IF NOT EXISTS STATION..tbPTResult (
    RefNum TEXT PRIMARY KEY, RequestNum TEXT, IDNum TEXT NOT NULL, HospNum TEXT, ExamName TEXT,
    ResultDate TEXT, Result TEXT, InitialEvaluation TEXT, Endorsement TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbPTResult_IDNum ON STATION..tbPTResult (IDNum);

-- Nuclear medicine and pulmonary results: one row per transaction, read by a doctor.
CREATE TABLE IF NOT EXISTS STATION..tbNuclearResult (
    TransNum TEXT PRIMARY KEY, IDNum TEXT NOT NULL, HospNum TEXT, ExamName TEXT, TransDate TEXT,
    ResultDate TEXT, DoctorID TEXT, Interpretation TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNuclearResult_IDNum ON STATION..tbNuclearResult (IDNum);
CREATE TABLE IF NOT EXISTS STATION..tbPulmoResult (
    TransNum TEXT PRIMARY KEY, IDNum TEXT NOT NULL, HospNum TEXT, ExamName TEXT, TransDate TEXT,
    ResultDate TEXT, DoctorID TEXT, Interpretation TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbPulmoResult_IDNum ON STATION..tbPulmoResult (IDNum);

-- Neurology examinations done: Section 'A' is an EEG, any other an EMG and nerve conduction
-- study; FileNumber keys the written report.
CREATE TABLE IF NOT EXISTS STATION..tbNeuroExam (
    RequestNum TEXT PRIMARY KEY, IDNum TEXT NOT NULL, HospNum TEXT, ExamCode TEXT, Description TEXT,
    RequestDate TEXT, ChargeSlip TEXT, Section TEXT, FileNumber TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNeuroExam_IDNum ON STATION..tbNeuroExam (IDNum);

-- The written EEG and EMG-NCV reports, by file number.
CREATE TABLE IF NOT EXISTS STATION..tbNeuroReport (
    FileNumber TEXT PRIMARY KEY, HospNum TEXT, ExamDate TEXT, History TEXT, Findings TEXT,
    Impression TEXT, Neurologist TEXT
);
-- The nerve conduction measurements of an EMG-NCV report, one row per nerve studied.
CREATE TABLE IF NOT EXISTS STATION..tbNeuroNCVData (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, FileNumber TEXT NOT NULL, HospNum TEXT, Nerve TEXT,
    Side TEXT, Latency TEXT, Amplitude TEXT, Velocity TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNeuroNCVData_File ON STATION..tbNeuroNCVData (FileNumber, HospNum);
-- The needle examination of an EMG-NCV report, one row per muscle.
CREATE TABLE IF NOT EXISTS STATION..tbNeuroEMGData (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, FileNumber TEXT NOT NULL, HospNum TEXT, Muscle TEXT,
    Side TEXT, Insertional TEXT, Spontaneous TEXT, MotorUnits TEXT, Recruitment TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbNeuroEMGData_File ON STATION..tbNeuroEMGData (FileNumber, HospNum);
