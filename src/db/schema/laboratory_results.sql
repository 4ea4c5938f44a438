-- Laboratory results the laboratory returns for an admission; the chart's results tab lists
-- them and lays them out day by day.

-- Laboratory sections by code, and the normal values of an examination as printed beside it.
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabSection (
    LabSectionID TEXT PRIMARY KEY, Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoLabNormalValue (
    LabExamID TEXT PRIMARY KEY, NormalValue TEXT
);

-- One row per result value: the request and charge slip it belongs to, the examination, when
-- it was released and its numeric value.
CREATE TABLE IF NOT EXISTS LABORATORY..tbLabResult (
    ResultID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT NOT NULL, HospNum TEXT, RequestNum TEXT, LabExamID TEXT NOT NULL, ResultDate TEXT,
    Result REAL, Reference TEXT
);
CREATE INDEX IF NOT EXISTS LABORATORY_tbLabResult_IDNum ON LABORATORY..tbLabResult (IDNum);
