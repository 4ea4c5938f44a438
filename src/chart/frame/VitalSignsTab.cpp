/*
 * Builds the chart's vital signs page in page 3 of the chart's tab widget and runs it. The page
 * has a history grid, filled from the nurse requests of the vital-signs kind, and an entry frame
 * of five line edits whose key presses this object filters. Enter checks each value against a
 * normal range, asks for confirmation outside it and moves focus on; Enter in the pulse rate box
 * also enables the chart's save button. Save writes through SaveVitalSigns and reloads the grid.
 * Opening a patient clears the entry and the grid, and the chart's VitalSignsLoader hook runs the
 * load.
 */
#include "chart/frame/VitalSignsTab.h"

#include "chart/frame/PatientRecord.h"
#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Brisune/clsRequest.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace chart {

namespace {

using ui::twips;

using ui::place;

// The confirmation asked for any value outside its normal range.
const QString kQuestion = QStringLiteral("Is this Entry Correct ?");

// How a failure of the tab is told: critical, "Message".
ui::FailureNotice vitalSignsFailure() { return {.icon = ui::Icon::Critical, .title = QStringLiteral("Message")}; }

} // namespace

VitalSignsTab::VitalSignsTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("VitalSignsTab"));
    QWidget *page = chart.tabSSTab1->widget(3);
    auto *heading = new QLabel(QStringLiteral("Vital Signs History"), page);
    heading->setFont(ui::arial(12, true));
    place(heading, 60, 120, 7155, 420);
    mshflexProcessed3 = new ui::FlexGrid(page);
    mshflexProcessed3->setObjectName(QStringLiteral("mshflexProcessed(3)"));
    place(mshflexProcessed3, 60, 660, 7155, 5235);

    frame5 = new QGroupBox(QStringLiteral("Vital Signs Data Entry:"), page);
    frame5->setObjectName(QStringLiteral("frame5"));
    frame5->setFont(ui::arial(9.75, true));
    place(frame5, 7260, 540, 4335, 4815);
    auto caption = [&](const QString &text, int top) {
        auto *l = new QLabel(text, frame5);
        l->setFont(ui::arial(9.75, true));
        place(l, 240, top, 3800, 300);
    };
    // Each entry box gets this object as its event filter, which limits typing to digits, '.' and
    // '/' and handles Enter. maxLength caps the characters at 3 for pressure and the rates and at
    // 4 for temperature.
    auto box = [&](const char *name, int left, int top, int width, int maxLength) {
        auto *b = new QLineEdit(frame5);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(ui::arial(15.75));
        b->setMaxLength(maxLength);
        place(b, left, top, width, 495);
        b->installEventFilter(this);
        return b;
    };
    auto unit = [&](const QString &text, int left, int top) {
        auto *l = new QLabel(text, frame5);
        l->setFont(ui::arial(15.75));
        place(l, left, top, 1200, 495);
    };
    caption(QStringLiteral("Blood Pressure"), 780);
    // Index 0 holds the systolic value and index 1 the diastolic; Save joins them with a slash.
    txtBloodPressure[0] = box("txtBloodPressure(0)", 1320, 1140, 615, 3);
    unit(QStringLiteral("/"), 2010, 1140);
    txtBloodPressure[1] = box("txtBloodPressure(1)", 2220, 1140, 615, 3);
    caption(QStringLiteral("Temperature"), 1680);
    txtTemperature = box("txtTemperature", 1320, 2040, 915, 4);
    unit(QStringLiteral("\u00B0C"), 2340, 2040);
    caption(QStringLiteral("Respiratory Rate"), 2580);
    txtRespiratoryrate = box("txtRespiratoryrate", 1320, 2940, 915, 3);
    unit(QStringLiteral("/ min."), 2340, 2940);
    caption(QStringLiteral("Pulse Rate"), 3540);
    txtPulserate = box("txtPulserate", 1320, 3900, 915, 3);
    unit(QStringLiteral("/ min."), 2340, 3900);

    cmdPrintVitalSigns = new QPushButton(QStringLiteral("Print &Vital Signs"), page);
    cmdPrintVitalSigns->setObjectName(QStringLiteral("cmdPrintVitalSigns"));
    place(cmdPrintVitalSigns, 7260, 5400, 1560, 375);
    cmdPrintVitalSigns->setEnabled(false);
    cmdVitalExit[1] = new QPushButton(QStringLiteral("&Refresh"), page);
    cmdVitalExit[1]->setObjectName(QStringLiteral("cmdVitalExit(1)"));
    place(cmdVitalExit[1], 8880, 5400, 900, 375);
    // The save button belongs to the chart; here it is only placed and connected.
    cmdSaveVitalSign = chart.cmdSaveVitalSign;
    place(cmdSaveVitalSign, 9840, 5400, 960, 375);
    cmdVitalExit[0] = new QPushButton(QStringLiteral("&Exit"), page);
    cmdVitalExit[0]->setObjectName(QStringLiteral("cmdVitalExit(0)"));
    place(cmdVitalExit[0], 10860, 5400, 735, 375);
    for (QPushButton *b : {cmdPrintVitalSigns, cmdVitalExit[0], cmdVitalExit[1], cmdSaveVitalSign})
        b->setFont(ui::arial(9.75));

    connect(cmdSaveVitalSign, &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), vitalSignsFailure(), [this] { cmdSaveVitalSign_Click(); }); });
    connect(cmdPrintVitalSigns, &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), vitalSignsFailure(), [this] { cmdPrintVitalSigns_Click(); }); });
    // cmdVitalExit(0) exits the chart and cmdVitalExit(1) reloads the grid.
    for (int i = 0; i < 2; ++i)
        connect(cmdVitalExit[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guardAction(m_app.ui(), vitalSignsFailure(), [this, i] { cmdVitalExit_Click(i); }); });
    connect(&chart, &frmFinal::patientOpening, this, &VitalSignsTab::ClearPatient);
    chart.VitalSignsLoader = [this](frmFinal &) { Get_VitalSigns(); };
}

void VitalSignsTab::ClearPatient()
{
    cmdPrintVitalSigns->setEnabled(false);
    for (QLineEdit *b : {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate, txtPulserate})
        b->clear();
    mshflexProcessed3->Clear();
    // Leaves the header row and one empty data row.
    mshflexProcessed3->setRows(2);
}

void VitalSignsTab::Get_VitalSigns()
{
    cmdPrintVitalSigns->setEnabled(false);
    for (QLineEdit *b : {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate, txtPulserate})
        b->clear();
    txtBloodPressure[0]->setFocus();

    ui::FlexGrid &g = *mshflexProcessed3;
    g.Clear();
    g.setCols(7);
    g.setRows(2);
    g.setFormatString(QStringLiteral("  |<Date / Time         |<Blood Pressure        |<Temperature |<Respiratory Rate|"
                                     "<Pulse Rate |<Encoder"));
    // Column 0 gets zero width, so only the six data columns show.
    const int widths[] = {0, 1900, 1200, 1050, 1250, 950, 750};
    for (int c = 0; c < 7; ++c)
        g.setColWidth(c, widths[c]);

    db::RowSet rs = m_app.NurseRequest->GetRequests(m_app.db(), m_chart.txtId->text(),
                                                    QString::fromLatin1(Brisune::clsRequest::VitalSigns));
    const char *fields[] = {"DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE", "ENCODER"};
    while (rs.next()) {
        // Print becomes possible once any record exists.
        cmdPrintVitalSigns->setEnabled(true);
        // Rows(2) leaves one blank data row. The first record fills it, and each later record adds
        // a row first. Example: three records fill rows 1 to 3 and leave Rows() at 4.
        if (!g.TextMatrix(1, 1).isEmpty())
            g.setRows(g.Rows() + 1);
        const int row = g.Rows() - 1;
        for (int c = 0; c < 6; ++c)
            g.setTextMatrix(row, c + 1, rs.text(QString::fromLatin1(fields[c])));
    }
}

bool VitalSignsTab::confirmEntry()
{
    return m_app.ui().message(kQuestion, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Message")) ==
           ui::Answer::Yes;
}

// Returning true consumes the Enter. Returning false lets the box keep it, so focus stays put for
// a correction after a No answer.
bool VitalSignsTab::enterPressed(QLineEdit *box)
{
    const double value = ui::fmt::val(box->text());
    auto moveOn = [box] {
        ui::KeyRules::focusNext(box);
        return true;
    };
    if (box == txtBloodPressure[0]) {
        // The systolic range is 70 to 200; outside it, a No answer keeps focus here.
        if ((value > 200 || value < 70) && !confirmEntry())
            return false;
        return moveOn();
    }
    if (box == txtBloodPressure[1]) {
        // The diastolic range is 50 to 150; a No answer sends focus back to the systolic box.
        if ((value > 150 || value < 50) && !confirmEntry()) {
            txtBloodPressure[0]->setFocus();
            return false;
        }
        // A diastolic above the systolic, such as 120 over 130, is rejected and focus returns to
        // the systolic box.
        if (ui::fmt::val(txtBloodPressure[0]->text()) < value) {
            m_app.ui().message(QStringLiteral("INVALID ENTRY!"));
            txtBloodPressure[0]->setFocus();
            return true;
        }
        return moveOn();
    }
    if (box == txtTemperature) {
        if ((value > 41 || value < 35) && !confirmEntry())
            return false;
        return moveOn();
    }
    // The respiratory rate has only an upper bound of 100.
    if (box == txtRespiratoryrate) {
        if (value > 100 && !confirmEntry())
            return false;
        return moveOn();
    }
    // Only the five entry boxes install this filter, so this branch is the pulse rate: range 50 to
    // 110, and leaving the box enables Save.
    if ((value > 110 || value < 50) && !confirmEntry())
        return false;
    moveOn();
    cmdSaveVitalSign->setEnabled(true);
    return true;
}

bool VitalSignsTab::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Only key presses on line edits are filtered.
    if (!box || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return enterPressed(box);
    const QString text = key->text();
    // Backspace and keys without printable text pass through to the box.
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || !text.at(0).isPrint())
        return false; // editing and navigation keys
    const QChar c = text.at(0);
    // Blocks any printable character other than an ASCII digit, '.' or '/'. So '7' and '/' go in,
    // 'a' is dropped, and a non-ASCII digit is dropped by the 0x80 test.
    return !(c.isDigit() && c.unicode() < 0x80) && c != QLatin1Char('.') && c != QLatin1Char('/');
}

void VitalSignsTab::cmdSaveVitalSign_Click()
{
    // Temperature and systolic must be present. Diastolic, pulse and respiratory rate may be
    // empty; an empty diastolic gives a pressure such as "120/".
    if (txtTemperature->text().isEmpty() || txtBloodPressure[0]->text().isEmpty()) {
        m_app.ui().message(QStringLiteral("Can't Save Incomplete Vital Signs"));
        return;
    }
    const QDateTime now = m_app.GetServerDate();
    const QString pressure = txtBloodPressure[0]->text().trimmed() + QLatin1Char('/') + txtBloodPressure[1]->text().trimmed();
    // A failure stores nothing; the entry stays for another try.
    SaveVitalSigns(m_app.db(), m_chart.txtId->text(), now.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")), pressure,
                   txtTemperature->text(), txtPulserate->text(), txtRespiratoryrate->text(),
                   m_app.CurrentUser->EmployeeCode());
    // Reloading also clears the entry boxes.
    Get_VitalSigns();
}

void VitalSignsTab::cmdPrintVitalSigns_Click()
{
    // The report gets the chart's header fields in this order, with the ID passed twice, as the
    // first and the fourth parameter.
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("Vital Signs.rpt")),
                      {m_chart.txtId->text(), m_chart.txtPatient->text(), m_chart.txtDateAdmitted->text(),
                       m_chart.txtId->text(), m_chart.txtPno->text(), m_chart.txtRoom->text(), m_chart.txtSex->text(),
                       m_chart.txtAge->text()});
    shell::ShowReport(m_app, false, QStringLiteral("Vital Signs"), false, false);
}

void VitalSignsTab::cmdVitalExit_Click(int index)
{
    if (index == 0)
        m_chart.cmdExit_Click();
    else
        Get_VitalSigns();
}

} // namespace chart
