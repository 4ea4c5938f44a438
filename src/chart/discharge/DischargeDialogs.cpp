/*
 * Connects the chart's discharge-order and discharge-menu hooks to modal dialogs built over the
 * calling chart, each run inside guardAction so a failing load is reported. It also holds the
 * visit-number test and the upper-casing key handler that the discharge dialogs share.
 */
#include "chart/discharge/DischargeDialogs.h"

#include "chart/discharge/frmDischargeMenu.h"
#include "chart/discharge/frmHBPS.h"
#include "chart/frame/ChartHooks.h"
#include "chart/frame/frmFinal.h"
#include "components/Jorvessa/KeyPress.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace chart {

namespace {

// Shows one of the dialogs modally over the chart; a failing load is told and shows nothing.
template <class Dialog>
void showOver(frmFinal &chart, shell::AppState &app)
{
    ui::guardAction(app.ui(), chartFailure(), [&] {
        Dialog dialog(app, chart, &chart);
        app.ui().exec(dialog);
    });
}

} // namespace

void installDischargeDialogs(shell::AppState &app)
{
    app.hooks().set(hooks::ShowDischargeOrder, [&app](frmFinal &c) { showOver<frmHBPS>(c, app); });
    app.hooks().set(hooks::ShowDischargeMenu, [&app](frmFinal &c) { showOver<frmDischargeMenu>(c, app); });
}

namespace discharge {

// Blanks are trimmed first, so "12345B  " still counts as a visit.
bool isVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

bool typeUpperCase(QPlainTextEdit *box, QEvent *event)
{
    // The event is cast without checking its type, so callers pass only key presses.
    const QString text = static_cast<QKeyEvent *>(event)->text();
    // Keys with no text, several characters or a non-ASCII character return false and reach the
    // box unchanged.
    if (text.size() != 1 || text.at(0).unicode() >= 0x80)
        return false;
    const int upper = Jorvessa::KeyPress::AllUppers(text.at(0).unicode());
    // A character that AllUppers leaves as it is also returns false; only a changed one is
    // inserted here, and the original key is swallowed.
    if (upper == text.at(0).unicode())
        return false;
    box->insertPlainText(QString(QChar(upper)));
    return true;
}

} // namespace discharge

} // namespace chart
