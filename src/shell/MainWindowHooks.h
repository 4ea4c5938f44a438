#pragma once
// The hooks the main window calls from its menus, toolbar and timers, and the links between
// subsystems that pass through no window of their own. Each is set by the subsystem that owns
// the window it opens (in its install function); an unset hook does nothing.

#include "shell/Hooks.h"

#include <QString>

namespace shell {

class mdiCorvaneMenu;

namespace hooks {

using MainWindowOpener = Hook<void(mdiCorvaneMenu &)>;

// The department worklist, modeless; the one-shot start timer and "Open" call it.
inline constexpr MainWindowOpener OpenWorklist{"OpenWorklist"};
inline constexpr MainWindowOpener OpenRegistration{"OpenRegistration"};                     // frmSearch, modeless
inline constexpr MainWindowOpener OpenAdmissionRequests{"OpenAdmissionRequests"};           // frmListERAdmission
inline constexpr MainWindowOpener OpenCensusReprintList{"OpenCensusReprintList"};           // frmRequestCensusCharging
inline constexpr MainWindowOpener OpenRequestFormReprintList{"OpenRequestFormReprintList"}; // frmRequestReprint
// frmPatientIndex, modal, with its Status and Mode set first ("X", "RESULT").
inline constexpr Hook<void(mdiCorvaneMenu &, const QString &status, const QString &mode)> OpenResultEntry{
    "OpenResultEntry"};
inline constexpr MainWindowOpener OpenInterpretationBuilder{"OpenInterpretationBuilder"}; // frmInterpretBuild
inline constexpr MainWindowOpener OpenReceivableUpdate{"OpenReceivableUpdate"};           // frmRecievable, modeless
inline constexpr MainWindowOpener OpenChargeSlipSetting{"OpenChargeSlipSetting"};         // frmChargeSlipVerification
inline constexpr MainWindowOpener OpenPersonalInfo{"OpenPersonalInfo"};                   // frmInfo, modal
// The worklist's case picker, for a patient with two or more cases.
inline constexpr MainWindowOpener ShowMultiPackageSelection{"ShowMultiPackageSelection"};
// Charging entry's panels for the current row of its entry grid.
inline constexpr MainWindowOpener LoadConsignedItems{"LoadConsignedItems"};
inline constexpr MainWindowOpener LoadEquipmentItems{"LoadEquipmentItems"};
// frmCommunication, modal: the requests addressed to the department.
inline constexpr MainWindowOpener OpenCommunicationFile{"OpenCommunicationFile"};
// frmDischargeNotice, modal; true when a notice was selected, with its admission number.
inline constexpr Hook<bool(mdiCorvaneMenu &, QString &idNum)> OpenDischargeNoticeList{"OpenDischargeNoticeList"};
// frmClearPatient, modal, for the admission number.
inline constexpr Hook<void(mdiCorvaneMenu &, const QString &idNum)> OpenDischargeClearance{"OpenDischargeClearance"};

// ---- links between subsystems
// Opens the chart for the patient of a worklist row, reloading it when it is open already.
inline constexpr Hook<void(const QString &hospNum, const QString &idNum)> OpenChart{"OpenChart"};
// The chart's "Back to Patient List": the worklist to the front, the patient list closed.
inline constexpr Hook<void()> BackToPatientList{"BackToPatientList"};

} // namespace hooks

} // namespace shell
