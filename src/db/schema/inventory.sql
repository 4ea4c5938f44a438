-- INVENTORY: tables are added here as the windows that use them are built.

-- Item master: ItemClassificationID marks, among others, the regulated drugs.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvMaster (
    ItemID TEXT PRIMARY KEY, Description TEXT, ItemClassificationID TEXT, Status TEXT DEFAULT 'A'
);

-- Package prices per rate letter.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvPackage (
    PackageID TEXT PRIMARY KEY, Description TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL
);
