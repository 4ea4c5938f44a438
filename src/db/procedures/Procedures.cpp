/*
 * Registers every built-in procedure by calling each area's registration function on the same
 * Database, one after another. Each of those functions registers its procedures by name, as
 * registerAssessmentProcedures does. An area whose function is declared but never called here gets
 * none of its procedures registered.
 */
#include "db/procedures/Procedures.h"

namespace db {

void registerBuiltinProcedures(Database &d)
{
    registerStationProcedures(d);
    registerPatientDataProcedures(d);
    registerClinicalAreaProcedures(d);
    registerOtherProcedures(d);
    registerPatientLookupProcedures(d);
    registerExamLookupProcedures(d);
    registerPriceLookupProcedures(d);
    registerRightsProcedures(d);
    registerSigninPickerProcedures(d);
    registerChartProcedures(d);
    registerCodePickerProcedures(d);
    registerScheduleProcedures(d);
    registerWorklistProcedures(d);
    registerNoticeProcedures(d);
    registerClinicalSummaryProcedures(d);
    registerDischargeNoticeProcedures(d);
    registerChartActionProcedures(d);
    registerRegistrationProcedures(d);
    registerChartTabProcedures(d);
    registerNurseNotesProcedures(d);
    registerDischargeOrderProcedures(d);
    registerChargingProcedures(d);
    registerReceivableProcedures(d);
    registerChargeSaveProcedures(d);
    registerChargeRevokeProcedures(d);
    registerPackageBillingProcedures(d);
    registerResultProcedures(d);
    registerRadiologyResultProcedures(d);
    registerDepartmentResultProcedures(d);
    registerRequestSendProcedures(d);
    // Registers the cash assessment procedures, among them BILLING..spCash_SaveCMAdvise and
    // PATIENT_DATA..sp_Get_Patient_CashCM.
    registerAssessmentProcedures(d);
    registerLabResultProcedures(d);
    registerHeartResultProcedures(d);
    registerPharmacyRequestProcedures(d);
    registerChargePanelProcedures(d);
    registerRequestStatusProcedures(d);
    registerTranscriptionProcedures(d);
    registerIncomingRequestProcedures(d);
    registerReprintListProcedures(d);
    registerPostedExamProcedures(d);
}

} // namespace db
