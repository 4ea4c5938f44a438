-- INVENTORY: the recorded uses of oxygen tanks, one row per oxygen charge priced by the tank's
-- pressure readings (pounds per square inch): the tank's latest use is where its next one starts.
CREATE TABLE IF NOT EXISTS INVENTORY..tbCSROxygen (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum TEXT, RefNum TEXT, ItemID TEXT, TankNum TEXT, TransDate TEXT,
    InitialR REAL, LastR REAL, Quantity TEXT, Amount TEXT, UserID TEXT, DepartmentID TEXT
);
CREATE INDEX IF NOT EXISTS INVENTORY_tbCSROxygen_Tank ON INVENTORY..tbCSROxygen (ItemID, TankNum, TransDate);
