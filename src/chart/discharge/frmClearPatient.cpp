/*
 * Shows one admission's discharge notice read-only and records the department's clearance of it.
 * The constructor lays out every widget in twips, puts the apostrophe filter on each child, then
 * runs Form_Load. Form_Load fills the boxes from the notice row and decides whether Save stays
 * enabled: it is disabled when there is no row or when a ClearDate already exists. cmdSave_Click
 * writes the clearance through ClearPatientForDischarge under guardAction and calls accept only
 * when the write ran.
 */
#include "chart/discharge/frmClearPatient.h"

#include "chart/discharge/DischargeRecords.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

namespace {
using ui::place;
} // namespace

frmClearPatient::frmClearPatient(shell::AppState &app, const QString &idNum, QWidget *parent)
    : QDialog(parent), m_app(app), m_idNum(idNum)
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setWindowTitle(QStringLiteral("Clear Patient"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes and positions are given in twips and converted by ui::twips, like every place call
    // below.
    setFixedSize(ui::twips(8550), ui::twips(7560));

    auto *band = new QLabel(QStringLiteral("Clear Patient for Discharge"), this);
    band->setObjectName(QStringLiteral("lblTitle"));
    band->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; padding-left: 6px;"));
    place(band, 0, 0, 8550, 420);

    auto frame = [this](const char *caption, int top, int height) {
        auto *g = new QGroupBox(QString::fromLatin1(caption), this);
        place(g, 120, top, 8310, height);
        return g;
    };
    // Two columns of labelled boxes; the right column's labels are narrower, so its boxes take
    // a date and time whole.
    auto box = [](QWidget *parent, const char *name, const char *label, int row, int col = 0, int width = 2400) {
        const int left = col == 0 ? 120 : 4300;
        const int labelWidth = col == 0 ? 1650 : 1500;
        // Rows step 360 twips down from 300, so row 2 starts at 1020; the label sits 30 lower to
        // line up with the 300-high box.
        const int top = 300 + row * 360;
        auto *l = new QLabel(QString::fromLatin1(label), parent);
        place(l, left, top + 30, labelWidth, 255);
        auto *b = new QLineEdit(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(true);
        // Each box starts 50 twips after its label: 120+1650+50 = 1820 in the left column and
        // 4300+1500+50 = 5850 in the right.
        place(b, left + labelWidth + 50, top, width, 300);
        ui::showValueFromStart(b);
        return b;
    };

    QGroupBox *name = frame("Patient's Name", 540, 1140);
    txtSname = box(name, "txtSname", "Last Name ", 0, 0, 6380);
    // The last name is the only box left editable; box() makes all the others read-only.
    txtSname->setReadOnly(false);
    txtFname = box(name, "txtFname", "First Name  ", 1, 0, 2400);
    txtMname = box(name, "txtMname", "Middle Name ", 1, 1, 2350);

    QGroupBox *hospital = frame("Hospital Information", 1740, 1140);
    txtHospNo = box(hospital, "txtHospNo", "Hospital No.", 0);
    txtAdmNo = box(hospital, "txtAdmNo", "Admission No.", 0, 1, 2350);
    txtAdmDate = box(hospital, "txtAdmDate", "Admission Date", 1);
    txtRoomNo = box(hospital, "txtRoomNo", "Room No.", 1, 1, 2350);
    txtDoctor = box(hospital, "txtDoctor", "Attending Doctor", 2, 0, 6380);
    // frame() gave this group a height of 1140, but its third row (top 1020, box ending at 1320)
    // needs 1500.
    hospital->resize(hospital->width(), ui::twips(1500));

    QGroupBox *notice = frame("Notice Information", 3300, 1920);
    txtNoticeDate = box(notice, "txtNoticeDate", "Notice Date/Time ", 0);
    txtOrderDate = box(notice, "txtOrderDate", "Order Date/Time ", 0, 1, 2350);
    txtDischargeNurse = box(notice, "txtDischargeNurse", "Discharge Nurse", 1, 0, 6380);
    auto *remarksLabel = new QLabel(QStringLiteral("Remarks"), notice);
    place(remarksLabel, 120, 1050, 1500, 255);
    txtRemarks = new QPlainTextEdit(notice);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setReadOnly(true);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(txtRemarks, 1820, 1020, 6380, 780);

    QGroupBox *clearing = frame("Clearing Information", 5280, 1560);
    txtClearedBy = box(clearing, "txtClearedBy", "Cleared by:", 0, 0, 6380);
    txtClearDate = box(clearing, "txtClearDate", "Cleared Date:", 1);
    auto *clearRemarksLabel = new QLabel(QStringLiteral("Remarks"), clearing);
    place(clearRemarksLabel, 120, 1050, 1500, 255);
    txtClearRemarks = new QPlainTextEdit(clearing);
    txtClearRemarks->setObjectName(QStringLiteral("txtClearRemarks"));
    txtClearRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtClearRemarks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(txtClearRemarks, 1820, 1020, 6380, 440);
    // At most 30 characters are typed.
    ui::KeyRules::limitLength(txtClearRemarks, ClearRemarksMaxLength);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    place(cmdSave, 5910, 6960, 1200, 375);
    cmdIgnore = new QPushButton(QStringLiteral("&Ignore"), this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    place(cmdIgnore, 7230, 6960, 1200, 375);
    // With auto-default off on both buttons, Enter in a box does not press Save or Ignore through
    // the dialog's default button.
    cmdSave->setAutoDefault(false);
    cmdIgnore->setAutoDefault(false);
    connect(cmdSave, &QPushButton::clicked, this, &frmClearPatient::cmdSave_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmClearPatient::cmdIgnore_Click);

    // Key preview: the apostrophe is never typed.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Runs last because it fills and enables the widgets built above; a failing query leaves the
    // constructor as an exception.
    Form_Load();
}

bool frmClearPatient::eventFilter(QObject *watched, QEvent *event)
{
    // The apostrophe key press is swallowed for every child; any other event goes to the base
    // filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String("'"))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmClearPatient::Form_Load()
{
    db::RowSet rs = DischargeNoticePatient(m_app.db(), m_idNum);
    // m_loaded records whether a row exists, and it also gates cmdSave_Click.
    m_loaded = rs.next();
    // Without a notice there is nothing to clear.
    cmdSave->setEnabled(m_loaded);
    if (!m_loaded)
        return;
    auto t = [&rs](const char *column) { return rs.text(QString::fromLatin1(column)); };
    txtSname->setText(t("LastName"));
    txtFname->setText(t("FirstName"));
    txtMname->setText(t("MiddleName"));
    txtHospNo->setText(t("HospNum"));
    txtAdmNo->setText(t("IDNum"));
    txtAdmDate->setText(ui::fmt::dateTimeText(rs.text(QStringLiteral("AdmDate"))));
    txtRoomNo->setText(t("RoomID"));
    txtDoctor->setText(t("Doctor"));
    txtNoticeDate->setText(ui::fmt::dateTimeText(rs.text(QStringLiteral("Noticedate"))));
    txtOrderDate->setText(ui::fmt::dateTimeText(rs.text(QStringLiteral("OrderedDate"))));
    txtDischargeNurse->setText(t("DischargeNurse"));
    txtRemarks->setPlainText(t("Remarks"));
    // A null UserID means the notice is not cleared yet, so the current user is shown as "(code)
    // name"; with no current user the box reads "() ".
    if (rs.isNull(QStringLiteral("UserID"))) {
        const QString code = m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString();
        const QString name = m_app.CurrentUser ? m_app.CurrentUser->EmployeeName() : QString();
        txtClearedBy->setText(QStringLiteral("(") + code + QStringLiteral(") ") + name);
    } else {
        txtClearedBy->setText(t("UserID"));
    }
    // A set ClearDate means the notice is already cleared: its remarks are shown locked, Save is
    // disabled and Ignore becomes Close, so the dialog only views.
    if (rs.isNull(QStringLiteral("ClearDate"))) {
        txtClearDate->setText(QStringLiteral("For clearing"));
    } else {
        txtClearDate->setText(ui::fmt::dateTimeText(rs.text(QStringLiteral("ClearDate"))));
        txtClearRemarks->setPlainText(t("ClearRemarks"));
        txtClearRemarks->setReadOnly(true);
        cmdSave->setEnabled(false);
        cmdIgnore->setText(QStringLiteral("&Close"));
    }
}

void frmClearPatient::cmdSave_Click()
{
    // This repeats the button's own disabled state for the case where the method is called
    // directly.
    if (!m_loaded)
        return;
    const QString employee = m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString();
    // A failure records nothing; the dialog stays open.
    if (!ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .yourDepartment = true}, [&] {
            ui::WaitCursor wait;
            QString remarks = txtClearRemarks->toPlainText();
            // Typed apostrophes are already filtered out, but text that arrives by other means
            // than a key press can still contain one; it is stored as a backquote.
            remarks.replace(QLatin1Char('\''), QLatin1Char('`'));
            // The admission number comes from the box that Form_Load filled from the row's IDNum,
            // not from m_idNum.
            ClearPatientForDischarge(m_app.db(), txtAdmNo->text(), employee, remarks);
        }))
        return;
    // This is reached only when guardAction reports that the write ran without failing.
    m_app.ui().message(QStringLiteral("Patient has been cleared for discharge."), ui::Buttons::OK,
                       ui::Icon::Information);
    accept();
}

// Rejecting lets exec return without anything being written.
void frmClearPatient::cmdIgnore_Click() { reject(); }

} // namespace chart
