#pragma once
// The chart's discharge order and discharge / room transfer dialogs: their connection to the
// chart's action buttons, and what the two dialogs share.

#include <QString>

class QEvent;
class QPlainTextEdit;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

// Sets the chart's hooks ShowDischargeOrder and ShowDischargeMenu: each shows its dialog
// modally over the chart it is opened from.
void installDischargeDialogs(shell::AppState &app);

namespace discharge {

// A visit number (out-patient or emergency) ends in "B".
bool isVisit(const QString &idNum);
// A key typed into a multi-line box goes in upper-cased; true when the key was taken here.
bool typeUpperCase(QPlainTextEdit *box, QEvent *event);

} // namespace discharge

} // namespace chart
