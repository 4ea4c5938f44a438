-- BILLING: tables are added here as the windows that use them are built.

-- Accounts the billing section has invoiced: no late charges after this.
CREATE TABLE IF NOT EXISTS BILLING..tbBillInvoice (
    IDNum TEXT PRIMARY KEY, InvoiceNum TEXT, InvoiceDate TEXT
);
