#pragma once
// The hooks through which the chart's action panel opens its windows: the chart's own dialogs
// (set whenever a chart is built) and the entry windows of other subsystems (set by each one's
// install function). Each takes the chart it is opened from; an unset hook does nothing.

#include "chart/frame/ChartHandOver.h"
#include "shell/Hooks.h"

namespace chart {

class frmFinal;

namespace hooks {

using ChartOpener = shell::Hook<void(frmFinal &)>;
using RequestWindowOpener = shell::Hook<void(frmFinal &, const ChartPatient &)>;
using EntryWindowOpener = shell::Hook<void(frmFinal &, const EntryWindowFill &)>;

inline constexpr ChartOpener ShowPharmacyRequest{"ShowPharmacyRequest"};          // frmPharmacyRequest, modal
inline constexpr RequestWindowOpener ShowCSREntry{"ShowCSREntry"};                 // frmCSREntry, modal
inline constexpr RequestWindowOpener ShowPHEntry{"ShowPHEntry"};                   // frmPHEntry, modal
inline constexpr EntryWindowOpener ShowChargingEntry{"ShowChargingEntry"};         // frmCharge, modeless
inline constexpr EntryWindowOpener ShowCashAssessment{"ShowCashAssessment"};       // frmCashAssessment
inline constexpr EntryWindowOpener ShowClinicalAssessment{"ShowClinicalAssessment"}; // frmAssessmentClinical
inline constexpr ChartOpener ShowReprintLabForm{"ShowReprintLabForm"};             // frmReprintLabForm, modal
inline constexpr ChartOpener ShowPostDiet{"ShowPostDiet"};                         // frmPostDiet, modal
inline constexpr ChartOpener ShowDischargeOrder{"ShowDischargeOrder"};             // frmHBPS, modal
inline constexpr ChartOpener ShowDischargeMenu{"ShowDischargeMenu"};               // frmDischargeMenu, modal

} // namespace hooks

} // namespace chart
