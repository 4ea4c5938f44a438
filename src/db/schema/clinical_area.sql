-- CLINICAL_AREA: tables are added here as the windows that use them are built.

-- Consigned packages: package code -> the department's nurse item that charges it ('A' active).
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKVOtherPackageLink (
    PackageCode TEXT, NurseItemCode TEXT, Status TEXT
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVOtherPackageLink_Item ON CLINICAL_AREA..tbKVOtherPackageLink (NurseItemCode);

-- Equipment packages and the items they include.
CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbKVEquipmentPackage (
    PackageCode TEXT NOT NULL, ItemID TEXT, Description TEXT, Quantity REAL
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA_tbKVEquipmentPackage_Package ON CLINICAL_AREA..tbKVEquipmentPackage (PackageCode);
