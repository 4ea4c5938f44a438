// The chart's precautions reminder: the Precautions button blinks through yellow tones while
// the chart patient has precautions; the check runs every minute and after the dialog closes.
#include "chart/frame/frmFinal.h"

#include "chart/precautions/frmPrecautions.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "ui/ActionGuard.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace chart {

// Maps blink steps 0–11 forward and then back through the six colours. Steps 0–5 use indexes 0–5
// and steps 6–11 use 11 − step, so 6 → 5 and 11 → 0; qBound clamps any other step into 0..5.
qint32 frmFinal::PrecautionsBlinkColour(int step)
{
    static const qint32 colours[6] = {0x00C0FFFF, 0x0080FFFF, 0x0000FFFF, 0x0000C0C0, 0x00008080, 0x00004040};
    const int s = step < 6 ? step : 11 - step;
    return colours[qBound(0, s, 5)];
}

// The button starts hidden and no timer is started here. The check fires every 60000 ms and the
// blink every 50 ms, so one 12-step cycle takes 600 ms.
void frmFinal::buildPrecautions()
{
    cmdPrecautions->hide();
    cmdPrecautions->setAutoFillBackground(true);
    tmrPrecautions = new QTimer(this);
    tmrPrecautions->setObjectName(QStringLiteral("tmrPrecautions"));
    tmrPrecautions->setInterval(60000);
    tmrBlinkPrecautions = new QTimer(this);
    tmrBlinkPrecautions->setObjectName(QStringLiteral("tmrBlinkPrecautions"));
    tmrBlinkPrecautions->setInterval(50);
    connect(tmrPrecautions, &QTimer::timeout, this,
            [this] { ui::guardAction(m_app.ui(), chartFailure(), [this] { tmrPrecautions_Timer(); }); });
    connect(tmrBlinkPrecautions, &QTimer::timeout, this, &frmFinal::tmrBlinkPrecautions_Timer);
    connect(cmdPrecautions, &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), chartFailure(), [this] { cmdPrecautions_Click(); }); });
}

// Starts the minute check and also runs it once at once, so the blinking state matches the patient
// without waiting for the first tick.
void frmFinal::StartPrecautions()
{
    cmdPrecautions->show();
    tmrPrecautions->start();
    tmrPrecautions_Timer();
}

void frmFinal::tmrPrecautions_Timer()
{
    // Any non-blank precautions text keeps the blink running. Blank text stops it and resets the
    // palette and style sheet to the default look.
    if (!shell::GetPrecautions(m_app, txtId->text()).trimmed().isEmpty()) {
        if (!tmrBlinkPrecautions->isActive())
            tmrBlinkPrecautions->start();
        return;
    }
    tmrBlinkPrecautions->stop();
    cmdPrecautions->setPalette(QPalette());
    cmdPrecautions->setStyleSheet(QString());
}

void frmFinal::tmrBlinkPrecautions_Timer()
{
    const QColor c = ui::vbColor(PrecautionsBlinkColour(m_blinkStep));
    cmdPrecautions->setStyleSheet(QStringLiteral("QPushButton#cmdPrecautions { background-color: %1; }").arg(c.name()));
    // The step wraps from 11 back to 0.
    m_blinkStep = m_blinkStep == 11 ? 0 : m_blinkStep + 1;
}

void frmFinal::cmdPrecautions_Click()
{
    frmPrecautions dialog(m_app, txtId->text(), this);
    m_app.ui().exec(dialog);
    // Checks again right after the dialog closes, so blinking starts or stops without waiting for
    // the next minute.
    tmrPrecautions_Timer();
}

} // namespace chart
