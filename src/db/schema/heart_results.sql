-- Heart station results of an admission; the chart's results tab lists and prints them.

-- One row per examination or package the heart station did. FormType is the examination's
-- form letter (empty for a package); the examinations of a package carry its request number in
-- PackageRequestNum and are listed only through the package.
CREATE TABLE IF NOT EXISTS STATION..tbHrtExam (
    RequestNum TEXT PRIMARY KEY, IDNum TEXT NOT NULL, HospNum TEXT, ExamName TEXT, TransDate TEXT,
    ResultDate TEXT, FormType TEXT, AttendingDoctor TEXT, Cardiologist TEXT, PackageRequestNum TEXT
);
CREATE INDEX IF NOT EXISTS STATION_tbHrtExam_IDNum ON STATION..tbHrtExam (IDNum);

-- The written findings of an examination, in order, as its report prints them.
CREATE TABLE IF NOT EXISTS STATION..tbHrtFinding (
    RequestNum TEXT NOT NULL, Seq INTEGER NOT NULL, Item TEXT, Finding TEXT, PRIMARY KEY (RequestNum, Seq)
);

-- The measured values of an ECG and of a pulmonary function test, by request.
CREATE TABLE IF NOT EXISTS STATION..tbHrtECGResult (
    RequestNum TEXT PRIMARY KEY, rhythm TEXT, atrial TEXT, ventric TEXT, pwave TEXT, pr_inter TEXT, qrs TEXT,
    st_seg TEXT, twave TEXT, qt_inter TEXT, interpret TEXT, ExamTime TEXT, ResidentID TEXT, bp TEXT, WT TEXT
);
CREATE TABLE IF NOT EXISTS STATION..tbHrtPulmoResult (
    RequestNum TEXT PRIMARY KEY, Transtime TEXT, Height TEXT, result TEXT
);

-- The rows an ECG or pulmonary result is printed from, one per write.
CREATE TABLE IF NOT EXISTS STATION..tbHrtECGReport (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Rhythm TEXT, Atrial TEXT, Ventric TEXT, PWave TEXT, PRInter TEXT, QRS TEXT, STSeg TEXT, TWave TEXT,
    QTInter TEXT, Interpret TEXT, PatientName TEXT, IDNum TEXT, Age TEXT, ResultDate TEXT, ExamTime TEXT,
    Room TEXT, AttendingDoctor TEXT, Cardiologist TEXT, ResidentID TEXT, BP TEXT, WT TEXT
);
CREATE TABLE IF NOT EXISTS STATION..tbHrtPulmoReport (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    PatientName TEXT, Age TEXT, Extra TEXT, Room TEXT, Sex TEXT, AttendingDoctor TEXT, TransTime TEXT,
    Height TEXT, ResultDate TEXT, Result TEXT, Cardiologist TEXT, IDNum TEXT
);
