/*
 * Declares registerBuiltinProcedures and the per-area functions it calls, each taking the Database
 * to register on. A new area needs both a declaration here and a call in
 * registerBuiltinProcedures. Each area's definition calls Database::registerProcedure with a name
 * and a function taking the database and its parameters, as the assessment procedures do.
 */
#pragma once
// The hospital's stored procedures, as C++ functions registered under their names.

namespace db {
// A forward declaration is enough because every function here takes the Database only by
// reference; code that calls its members includes db/Database.h.
class Database;

// Registers every built-in procedure on a newly opened database.
void registerBuiltinProcedures(Database &d);

// One registration function per hospital database, each in its own file.
void registerStationProcedures(Database &d);
void registerPatientDataProcedures(Database &d);
void registerClinicalAreaProcedures(Database &d);
void registerOtherProcedures(Database &d);
void registerPatientLookupProcedures(Database &d);
void registerExamLookupProcedures(Database &d);
void registerPriceLookupProcedures(Database &d);
void registerRightsProcedures(Database &d);
void registerSigninPickerProcedures(Database &d);
void registerChartProcedures(Database &d);
void registerCodePickerProcedures(Database &d);
void registerScheduleProcedures(Database &d);
void registerWorklistProcedures(Database &d);
void registerNoticeProcedures(Database &d);
void registerClinicalSummaryProcedures(Database &d);
void registerDischargeNoticeProcedures(Database &d);
void registerChartActionProcedures(Database &d);
void registerRegistrationProcedures(Database &d);
void registerChartTabProcedures(Database &d);
void registerNurseNotesProcedures(Database &d);
void registerDischargeOrderProcedures(Database &d);
void registerChargingProcedures(Database &d);
void registerReceivableProcedures(Database &d);
void registerChargeSaveProcedures(Database &d);
void registerChargeRevokeProcedures(Database &d);
void registerPackageBillingProcedures(Database &d);
void registerResultProcedures(Database &d);
void registerRadiologyResultProcedures(Database &d);
void registerDepartmentResultProcedures(Database &d);
void registerRequestSendProcedures(Database &d);
// Registers nine names across the STATION, PATIENT_DATA and BILLING prefixes, one of them written
// as Station.. in mixed case.
void registerAssessmentProcedures(Database &d);
void registerLabResultProcedures(Database &d);
void registerHeartResultProcedures(Database &d);
void registerPharmacyRequestProcedures(Database &d);
void registerChargePanelProcedures(Database &d);
void registerRequestStatusProcedures(Database &d);
void registerTranscriptionProcedures(Database &d);
void registerIncomingRequestProcedures(Database &d);
void registerReprintListProcedures(Database &d);
void registerPostedExamProcedures(Database &d);
} // namespace db
