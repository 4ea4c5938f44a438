-- INVENTORY: tables are added here as the windows that use them are built.

-- Package prices per rate letter.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvPackage (
    PackageID TEXT PRIMARY KEY, Description TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL
);
-- Item master of drugs and supplies. ItemClassificationID: e.g. the regulated-drug class.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvMaster (
    ItemID TEXT PRIMARY KEY,
    ItemName TEXT, Description TEXT, GenericName TEXT, InventoryType TEXT, ItemClassificationID TEXT,
    SellingPriceIn REAL, SellingPriceOut REAL, HighAlert INTEGER DEFAULT 0, Status TEXT DEFAULT 'A'
);

-- Stores. InventoryType 'P' pharmacy, 'C' central supply; blank: decided by the location's
-- stock-card revenue code.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvLocation (
    LocationID TEXT PRIMARY KEY, LocationName TEXT, InventoryType TEXT
);

-- Quantity on hand of each item in each store.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvOnHand (
    LocationID TEXT NOT NULL, ItemID TEXT NOT NULL, OnHand REAL,
    PRIMARY KEY (LocationID, ItemID)
);

-- Stock movements; one row per posted or returned stock item.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvStockcard (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT, IDNum TEXT, ItemID TEXT, TransDate TEXT, RefNum TEXT, Quantity REAL, Amount REAL,
    UserID TEXT, RequestDocID TEXT, LocationID TEXT, RoomID TEXT, InventoryType TEXT, DrCr TEXT,
    PatientType TEXT, PackageID TEXT
);
CREATE INDEX IF NOT EXISTS INVENTORY_tbInvStockcard_Refnum ON INVENTORY..tbInvStockcard (RefNum);
CREATE INDEX IF NOT EXISTS INVENTORY_tbInvStockcard_Item ON INVENTORY..tbInvStockcard (IDNum, ItemID);
-- An item's stock over every location.
CREATE INDEX IF NOT EXISTS INVENTORY_tbInvOnHand_Item ON INVENTORY..tbInvOnHand (ItemID);

-- Generic names, by a numeric code; items name theirs in tbInvMaster.GenericName.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvGeneric (
    GenericID TEXT PRIMARY KEY, GenericName TEXT, ClassificationName TEXT
);

-- How an item is kept and classed beyond the master: refrigerated storage, antibiotic class.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvItemHandling (
    ItemID TEXT PRIMARY KEY, Refrigerated INTEGER DEFAULT 0, AntiBioticClassID TEXT
);

-- The price an item is billed at to company accounts, per price code.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvCompanyPrice (
    ItemID TEXT NOT NULL, PriceCode TEXT NOT NULL, CompanyPrice REAL,
    PRIMARY KEY (ItemID, PriceCode)
);
