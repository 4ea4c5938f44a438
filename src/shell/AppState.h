#pragma once
// The program-wide values: one object, created at start-up and handed by reference to every
// window and service. Tests make their own over a fresh database.

#include "components/Component.h"
#include "db/Settings.h"
#include "shell/Hooks.h"
#include "shell/clsParameters.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace db { class Database; }
namespace ui { class Ui; }
namespace Anvelo { class clsCurrentuser; }
namespace Calvento { class clsPatientSearch; }
namespace Farvique { class clsDrug; }
namespace Galmoret { class clsListDrugs; }
namespace Ebrotta { class Labresultviewer; }
namespace Jorvessa { class KeyPress; }
namespace Dernival { class clsCodeSearch; }
namespace Istrevan { class ICDCodeSearch; }
namespace Brisune { class clsRequest; class clsResults; class clsConfinement; class clsConfinementResults; }
class QMdiArea;
namespace ui::report { class ReportDocument; }

namespace shell {

class AppState {
public:
    AppState(ui::Ui &ui, db::Settings settings);
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    ui::Ui &ui() { return m_ui; }
    const db::Settings &settings() const { return m_env.settings; }
    components::ComponentEnv &componentEnv() { return m_env; }
    // The one connection, owned by the current-user component.
    db::Database &db();

    // Reads the server clock into ServerDate and returns it. Errors rise to the caller.
    QDateTime GetServerDate();
    // Refreshes the hospital settings and department parameters; never reports anything.
    void LoadHospitalSettings();

    // The hooks through which windows open the windows of other subsystems (MainWindowHooks.h,
    // ChartHooks.h); each subsystem's install function sets those it answers.
    HookRegistry &hooks() { return m_hooks; }

    // ---- component handles
    std::unique_ptr<Anvelo::clsCurrentuser> CurrentUser;
    std::unique_ptr<Calvento::clsPatientSearch> PatientSearch;
    // Galmoret.clsListDrugs or Halvesto.clsListGeneric, by the hospital setting Bygeneric.
    std::unique_ptr<components::Component> DrugList;
    std::unique_ptr<Farvique::clsDrug> DrugComponent;
    std::unique_ptr<Galmoret::clsListDrugs> DrugListPlain;
    std::unique_ptr<Ebrotta::Labresultviewer> LabResultViewer;
    std::unique_ptr<Jorvessa::KeyPress> KeyPressHelper;
    std::unique_ptr<Jorvessa::KeyPress> KeyPressHelper2;
    std::unique_ptr<Dernival::clsCodeSearch> CodeSearch;
    std::unique_ptr<Istrevan::ICDCodeSearch> ICDCodeSearch;
    std::unique_ptr<Brisune::clsRequest> NurseRequest;
    std::unique_ptr<Brisune::clsResults> NurseResults;
    std::unique_ptr<Brisune::clsConfinement> NurseConfinement;
    std::unique_ptr<Brisune::clsConfinementResults> NurseConfinementResults;
    clsParameters Parameters;
    // The main window's MDI area, where child windows and report viewers open; null in tests
    // that have no main window (windows then open on their own).
    QMdiArea *MdiArea = nullptr;
    // The report opened by the last OpenReport; the report runner and its viewers work on it.
    std::shared_ptr<ui::report::ReportDocument> CurrentReport;

    // ---- department values, set after a successful login
    QString DepartmentCode;
    QString DepartmentName;

    // ---- server clock
    QDateTime ServerDate;

    // ---- hospital settings
    QString HospitalName;
    QString HospitalAddress;
    QString HospitalPhone;
    QString MTSServerName;
    QString ClientName;
    bool ListDrugsByGeneric = false;
    bool IsNursePrint = false;
    bool IsLBDirectCharging = false;
    bool IsXRDirectCharging = false;
    bool IsUSDirectCharging = false;
    bool IsCTDirectCharging = false;
    bool IsHSDirectCharging = false;
    bool IsShowAmount = false;
    bool IsPrintChargeSlip = false;
    bool IsAllowSupervisorCodeForCancellationOfCharges = false;
    bool IsAllowClinicalAssessmentWithoutValidation = false;
    bool IsAllowEntryOfReasonForCancellation = false;
    qint16 PSIOxygenComputationType = 0;
    bool IsStat = false;
    bool AllowZeroOnHand = false;
    bool IsCompanyPrice = false;
    bool HighAlert = false;
    bool IsAllowOPDShowLabSpecimen = false;
    bool ShowPrecautions = false;
    bool ValidateUnusedMedClearance = false;
    bool NoRequestingAfterFinalNotice = false;
    // Charging entry opens the unit price of every row to the editor; cleared at start, and
    // nothing sets it.
    bool AllowPriceEdit = false;

    // ---- selected patient
    QString SelectedHospNum;
    QString SelectedIDNum;
    QString PatientType;
    QString SelectedPatientName;
    QString PatientCompleteAddress;
    QString AccountNumber;
    QString PatientCompany;
    QString AdmissionDate;
    QString DischargeDate;
    QString RoomID;
    QString RoomClassID;
    QString RoomRate;
    qint16 SelectedListRow = 0;
    qint16 SelectedListRow2 = 0;

    // ---- chart patient
    QString AttendingDoctor;
    QString Membership;
    QString AdmissionType;
    QString PatientAddress;

    // ---- sign-in and dialog answers
    QString ValidatedUserID;
    QString ValidatedUserName;
    QString ValidationRemarks;
    QString SupervisorID;
    QString RequestingDoctorCode;
    QString RequestingDoctorName;
    bool SendRequestAnswer = false;
    QString ReportDateFrom;
    QString ReportDateTo;
    // The oxygen quantity the pressure reading dialog returned; any whole number.
    int PSIConsumedQuantity = 0;

    // ---- request composition
    QString RequestRemarks;
    QString RequestReason;
    QString RequestStatFlag;
    bool AMPickUp = false;
    bool PortableMachine = false;
    QString SpecimenCode;
    bool SpecimenMultiple = false;
    QString TransplantID;
    QString DialysisID;
    QString TransplantText;
    QString DialysisText;
    QString ExamAmount;
    // The first laboratory request number and the laboratory reference number of the last send.
    QString LabRequestNum;
    QString ReferenceNum;
    QString ExamPendingMsgHead;
    QString ExamPendingMsgTail;
    // The department whose examinations the radiology exam list shows: "XR", "US" or "CT".
    QString ExamResultsDepartment;

    // ---- load-once tab flags of the chart
    bool ReloadXrayResults = false;
    bool ReloadUltrasoundResults = false;
    bool ReloadCTResults = false;
    bool ReloadLabResults = false;
    bool ReloadHeartResults = false;
    bool ReloadPTResults = false;
    bool ReloadNuclearResults = false;
    bool ReloadPulmoResults = false;
    bool ReloadNeuroResults = false;
    bool ReloadClinicalSummary = false;

    // ---- charging and assessment working values
    bool ChargeSlipTaken = false;
    QString RevenueLocationID;

    // ---- values kept for one subsystem
    bool FromMasterSearch = false;
    QString ReceivableHospNum;
    QString ReceivableIDNum;
    QString ReceivableMembership;
    QString ReceivableCompany;
    QString ReceivableAdmissionType;
    QString PackageSpecimenID;
    QString AssessmentRemarks;
    QString AssessmentSpecimenID;
    QString AssessmentStatFlag; // "Y" or "N": the last answer to "Is it Stat/Holiday?"
    // The STAT column's starting value in the pharmacy and central supply request windows; read
    // by both, and nothing sets it.
    bool DefaultStatRequest = false;

private:
    void readHospitalInfo();
    void readNursingSettings();

    ui::Ui &m_ui;
    components::ComponentEnv m_env;
    HookRegistry m_hooks;
};

} // namespace shell
