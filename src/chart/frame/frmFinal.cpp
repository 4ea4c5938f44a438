/*
 * A chart window that shows one patient at a time, either an admission or an outpatient visit. It
 * has a header of patient facts, an eight-page tab set, action buttons at the right and a status
 * bar listing the shortcut keys. The constructor builds the widgets and Form_Load sets their first
 * state. OpenPatient clears the previous patient, emitting patientOpening, disables the tabs and
 * starts the load, which runs once in Timer1_Timer from either the 1 ms timer or a posted
 * low-priority event, whichever comes first. LoadPatientInfo fills the header, loads request
 * status and applies the cash-basis rules to the request widgets. Much tab work goes through
 * optional function members that are called only when set.
 */
#include "chart/frame/frmFinal.h"

#include "chart/frame/ChartLoad.h"
#include "chart/frame/ChartTabs.h"
#include "chart/frame/ClinicalSummary.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "shell/ExamLookups.h"
#include "shell/MainWindowHooks.h"
#include "shell/PatientLookups.h"
#include "shell/ReportRunner.h"
#include "shell/UserRights.h"
#include "shell/WindowPatient.h"
#include "shell/frmMessage.h"
#include "ui/ActionGuard.h"
#include "ui/CheckList.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/PanelPictures.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace chart {

namespace {

using ui::twips;

using ui::place;

// The window's width at design and the left edge of its action buttons there (twips).
constexpr int kDesignWidth = 14800;
// The 14800 − 11940 = 2860 twips to the right of this edge is the strip Form_Resize keeps for the
// action buttons at the window's right side.
constexpr int kActionsLeft = 11940;
// The load of an opening, posted to the chart itself.
const QEvent::Type kLoadEvent = QEvent::Type(QEvent::registerEventType());

// The control as wide as at design plus `extra`; its width at design is kept on it the first time.
void widenBeyondDesign(QWidget *w, int extra)
{
    bool known = false;
    // The width at design is recorded only on the first call, so repeated resizes never add up: a
    // 200-pixel control gets 250 for extra 50, then 230 for extra 30, not 280.
    int design = w->property("widthAtDesign").toInt(&known);
    if (!known) {
        design = w->width();
        w->setProperty("widthAtDesign", design);
    }
    w->resize(design + extra, w->height());
}

// A number whose trimmed text ends in 'B' is an outpatient visit; any other number is treated as
// an admission.
bool isVisitNumber(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

// Last name, " ,", first name, a blank and middle name, each right-trimmed.
QString chartName(const Calvento::PatientMasterInfo &p)
{
    // Only trailing whitespace is removed; leading blanks stay.
    auto rtrim = [](QString s) {
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        return s;
    };
    // For example, "X  ", "Y" and "Z" become "X ,Y Z".
    return rtrim(p.LastName) + QStringLiteral(" ,") + rtrim(p.FirstName) + QStringLiteral(" ") + rtrim(p.MiddleName);
}

// A null date gives an empty string, so a missing discharge date leaves its box empty.
QString longDateTime(const QDateTime &d) { return d.isNull() ? QString() : ui::fmt::dateTime(d); }
QString shortDate(const QDateTime &d) { return d.isNull() ? QString() : ui::fmt::date(d); }

// The statement's date and time parts of a header date box; "" when the box holds no date.
QString datePart(const QString &text)
{
    // A header box reset to a single space trims to "", which does not parse, so the report gets
    // "" for that part.
    const QDateTime d = ui::fmt::parseDateTime(text.trimmed());
    return d.isValid() ? ui::fmt::date(d) : QString();
}
QString timePart(const QString &text)
{
    const QDateTime d = ui::fmt::parseDateTime(text.trimmed());
    // A 12-hour time with an AM/PM marker.
    return d.isValid() ? d.time().toString(QStringLiteral("hh:mm:ss AP")) : QString();
}

} // namespace

// The failure notice every guarded action of the chart uses; it shows a critical icon.
ui::FailureNotice chartFailure() { return {.icon = ui::Icon::Critical}; }

frmFinal::frmFinal(shell::AppState &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmFinal"));
    // Closing the window also destroys it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ui::arial(8.25));
    setWindowTitle(QStringLiteral("Clinical Procedures"));
    resize(twips(kDesignWidth), twips(8400));
    setMinimumSize(twips(9000), twips(5000));

    // The build steps set the widget pointers that installChartTabs, the connections and Form_Load
    // below all use, so they must run first.
    buildHeader();
    buildTabs();
    buildActions();
    installChartTabs(*this, app);

    pctMeter = new QFrame(this);
    pctMeter->setObjectName(QStringLiteral("pctMeter"));
    pctMeter->setFrameShape(QFrame::Box);
    pctMeter->setAutoFillBackground(true);
    QPalette meterPalette = pctMeter->palette();
    meterPalette.setColor(QPalette::Window, Qt::white);
    pctMeter->setPalette(meterPalette);
    // The loading meter sits over the tabs' area and stays hidden except while LoadPatientInfo
    // loads request status.
    place(pctMeter, 1950, 3840, 5355, 495);
    lblMeter = new QLabel(QStringLiteral("Loading Patient Records"), pctMeter);
    lblMeter->setObjectName(QStringLiteral("lblMeter"));
    place(lblMeter, 120, 30, 5100, 195);
    ProgressBarMeter = new QProgressBar(pctMeter);
    ProgressBarMeter->setObjectName(QStringLiteral("ProgressBarMeter"));
    ProgressBarMeter->setTextVisible(false);
    place(ProgressBarMeter, 120, 240, 5100, 195);
    pctMeter->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const QStringList panels = {QStringLiteral("Shortcut Keys"), QStringLiteral("F6 - Pharmacy Request"),
                                QStringLiteral("F7 - CSR Request"), QStringLiteral("F10 - ICD 10"),
                                QStringLiteral("F11 - Statement of Account")};
    for (int i = 0; i < panels.size(); ++i) {
        auto *panel = new QLabel(panels[i], StatusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1Panel(%1)").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(twips(2200));
        // The "Shortcut Keys" panel keeps its width; the four key panels share the rest of the
        // bar.
        StatusBar1->addWidget(panel, i == 0 ? 0 : 1);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A 1 ms repeating timer; Timer1_Timer stops it on its first run, so while it is active a load
    // is pending (isLoading).
    Timer1->setInterval(1);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &frmFinal::Timer1_Timer);

    connect(tabSSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        // A failure while switching tabs shows the chart's notice instead of escaping the signal.
        ui::guardAction(m_app.ui(), chartFailure(), [this, index] { tabSSTab1_Click(index); });
    });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // The clinical summary tab fills Get_ClinicalSummary and handles its own buttons.
    new ClinicalSummary(m_app, *this);
    // Slots of cmdNextPatient that buildActions did not fill stay null and get no connection.
    for (int i = 0; i < int(cmdNextPatient.size()); ++i)
        if (cmdNextPatient[i])
            connect(cmdNextPatient[i], &QPushButton::clicked, this, [this, i] { cmdNextPatient_Click(i); });
    buildPrecautions();
    // The chart's own roads and reminder; a test or the wiring may put others in their place.
    RequestPharmacyCharges = [](frmFinal &c) { c.PharmacyChargeRoad(); };
    RequestCentralSupply = [](frmFinal &c) { c.CentralSupplyRoad(); };
    StartPrecautionsReminder = [](frmFinal &c) { c.StartPrecautions(); };

    // Key preview: the chart sees every key of its controls first.
    ui::KeyRules::preview(this, [this](QWidget *control, QKeyEvent *key) { return PreviewKey(control, key); });

    // Form_Load runs last, once every widget and hook it touches exists.
    Form_Load();
}

frmFinal::~frmFinal() = default;

void frmFinal::buildHeader()
{
    fraHeader = new QFrame(this);
    fraHeader->setObjectName(QStringLiteral("fraHeader"));
    fraHeader->setFrameShape(QFrame::StyledPanel);
    place(fraHeader, 60, 0, 14625, 1215);

    // One header row entry: where the pointer goes, the object name and label, the box geometry
    // and its label's left edge in twips, and whether it starts holding a single space.
    struct Box {
        QLineEdit **box;
        const char *name, *label;
        int left, top, width, height, labelLeft;
        bool blank;
    };
    // Four rows of boxes: the name and doctors at the left (wide enough for a long name in
    // bold), the numbers and dates, the patient's facts, and age, sex, blood type, diet,
    // diagnosis and PHIC type at the right.
    const Box boxes[] = {
        {&txtPatient, "txtPatient", "Patient Name", 1200, 60, 3240, 285, 60, true},
        {&txtDoctor1, "txtDoctor1", "Admitting Dr.:", 1200, 360, 3240, 270, 60, true},
        {&txtDoctor2, "txtDoctor2", "Attending Dr.:", 1200, 660, 3240, 255, 60, true},
        {&txtDoctor3, "txtDoctor3", "Attending Dr.:", 1200, 930, 3240, 255, 60, true},
        {&txtId, "txtId", "Admission#", 5520, 60, 1335, 285, 4560, true},
        {&txtPno, "txtPno", "Hospital#", 5520, 360, 1335, 285, 4560, true},
        {&txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 5520, 660, 2400, 285, 4560, true},
        {&txtDob, "txtDob", "Birthdate", 8940, 60, 1200, 285, 8040, false},
        {&txtRoom, "txtRoom", "Room #", 8940, 360, 1200, 285, 8040, true},
        {&txtStatus, "txtStatus", "Status", 8940, 660, 1200, 285, 8040, true},
        {&txtAge, "txtAge", "Age", 10740, 60, 480, 285, 10320, false},
        {&txtSex, "txtSex", "Sex", 11700, 60, 420, 285, 11310, false},
        {&txtBloodType, "txtBloodType", "B.T.", 12630, 60, 540, 285, 12210, false},
        {&txtAdiet, "txtAdiet", "Diet", 10740, 360, 3810, 285, 10320, false},
        {&txtDiagnosis, "txtDiagnosis", "Diag.", 10740, 660, 3810, 330, 10320, true},
        {&txtDateDischarged, "txtDateDischarged", "DCR. Date", 5520, 945, 2400, 285, 4560, true},
    };
    // The label takes its object name from the box's name with "txt" replaced by "lbl", so
    // txtPatient gets lblPatient.
    for (const Box &b : boxes) {
        auto *label = new QLabel(QString::fromLatin1(b.label), fraHeader);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(b.name).mid(3));
        // The label fills the space from its own left edge up to 30 twips short of the box; for
        // the patient name that is 1200 − 60 − 30 = 1110 twips, and it sits 30 twips lower than
        // the box.
        place(label, b.labelLeft, b.top + 30, b.left - b.labelLeft - 30, 225);
        auto *box = new QLineEdit(fraHeader);
        box->setObjectName(QString::fromLatin1(b.name));
        box->setReadOnly(true);
        // The same boxes get a single space back in ClearPatientHeader, and the others are
        // cleared, so each box starts and resets the same way.
        box->setText(b.blank ? QStringLiteral(" ") : QString());
        place(box, b.left, b.top, b.width, b.height);
        ui::showValueFromStart(box); // a long name shows its start, whole in the tool tip
        *b.box = box;
        // The discharge date box and its label are built but never shown; the load still writes
        // the date into the box.
        if (box == txtDateDischarged) {
            box->hide();
            label->hide();
        }
    }
    txtDiagnosis->setFont(ui::arial(6.75));
    QFont bold = ui::arial(8.25, true);
    txtPatient->setFont(bold);
    txtId->setFont(bold);
    txtPno->setFont(bold);
    // Every opening repaints the boxes with new texts on the same panels.
    ui::drawPanelsFromPictures(fraHeader);

    lblPhilhealth[0] = new QLabel(QStringLiteral("PHIC TYPE "), fraHeader);
    lblPhilhealth[0]->setObjectName(QStringLiteral("lblPhilhealth(0)"));
    place(lblPhilhealth[0], 8040, 990, 900, 225);
    lblPhilhealth[1] = new QLabel(QStringLiteral("PENSIONER/RETIREE-DEPENDENT"), fraHeader);
    lblPhilhealth[1]->setObjectName(QStringLiteral("lblPhilhealth(1)"));
    lblPhilhealth[1]->setFont(ui::arial(8.25, true));
    QPalette red = lblPhilhealth[1]->palette();
    red.setColor(QPalette::WindowText, ui::vbColor(0x000000C0));
    lblPhilhealth[1]->setPalette(red);
    // The label is sized to its text here and again in LoadPatientInfo after each new text.
    lblPhilhealth[1]->move(twips(8940), twips(990));
    lblPhilhealth[1]->adjustSize();
}

void frmFinal::buildTabs()
{
    tabSSTab1 = new QTabWidget(this);
    tabSSTab1->setObjectName(QStringLiteral("tabSSTab1"));
    place(tabSSTab1, 60, 1260, 11835, 6285);
    const char *captions[] = {"&Send Requests",     "Nurses Activity Request", "&View  Results",
                              "Vita&L Signs",       "&Nurses Notes",           "Patient Pro&File",
                              "&Clinical Summary",  "Schedule Operation"};
    // The pages are created without a parent; addTab makes the tab widget their parent.
    QWidget *pages[8];
    for (int i = 0; i < 8; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("tabSSTab1Page(%1)").arg(i));
        tabSSTab1->addTab(pages[i], QString::fromLatin1(captions[i]));
    }
    // Every opening repaints the pages (disabled, then enabled) over the same frame.
    ui::drawFrameFromPicture(tabSSTab1);

    // Tab 0: the pick lists, the order basket, Save and Delete.
    frame2 = new QGroupBox(QStringLiteral("Common Diagnostic Exams"), pages[0]);
    frame2->setObjectName(QStringLiteral("frame2"));
    place(frame2, 60, 60, 11595, 5500);
    struct ListSpec {
        ui::CheckList **list;
        QPushButton **more;
        const char *name, *label, *moreName, *moreCaption;
        int left;
    };
    // The three lists stand side by side 2820 twips apart, at lefts 120, 2940 and 5760, each with
    // its search button below it.
    const ListSpec lists[] = {
        {&lstListLaboratory, &cmdLabMore, "lstListLaboratory", "Laboratory", "cmdLabMore", "Search Laboratory Exams", 120},
        {&lstListXray, &cmdXrayMore, "lstListXray", "X-Ray", "cmdXrayMore", "Search Xray Exams", 2940},
        {&lstListUltra, &cmdUltraMore, "lstListUltra", "Ultrasound", "cmdUltraMore", "Search Ultrasound Exams", 5760},
    };
    for (const ListSpec &l : lists) {
        auto *caption = new QLabel(QString::fromLatin1(l.label), frame2);
        place(caption, l.left, 240, 2700, 225);
        *l.list = new ui::CheckList(frame2);
        (*l.list)->setObjectName(QString::fromLatin1(l.name));
        place(*l.list, l.left, 480, 2700, 4300);
        *l.more = new QPushButton(QString::fromLatin1(l.moreCaption), frame2);
        (*l.more)->setObjectName(QString::fromLatin1(l.moreName));
        place(*l.more, l.left, 4900, 2700, 375);
    }
    auto *othersCaption = new QLabel(QStringLiteral("Other Departments"), frame2);
    place(othersCaption, 8580, 240, 2880, 225);
    lstListOthers = new ui::CheckList(frame2);
    lstListOthers->setObjectName(QStringLiteral("lstListOthers"));
    place(lstListOthers, 8580, 480, 2880, 2000);
    mshflexOrders = new ui::FlexGrid(frame2);
    mshflexOrders->setObjectName(QStringLiteral("mshflexOrders"));
    place(mshflexOrders, 8580, 2780, 2880, 2000);
    cmdSave = new QPushButton(QStringLiteral("&Save"), frame2);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    place(cmdSave, 8580, 4800, 1380, 375);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), frame2);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    place(cmdDelete, 10080, 4800, 1380, 375);

    // Tab 1: the request status lists (0 processed, 1 pending, 2 with results), laid out and
    // filled by the request status tab.
    for (int i = 0; i < 3; ++i) {
        // Each status grid starts with 2 columns and 2 rows.
        mshflexProcessed[i] = new ui::FlexGrid(pages[1]);
        mshflexProcessed[i]->setObjectName(QStringLiteral("mshflexProcessed(%1)").arg(i));
        mshflexProcessed[i]->setCols(2);
        mshflexProcessed[i]->setRows(2);
    }

    // Tab 2: the results viewer's sub-tabs (filled by the results tab) and the radiology View
    // buttons, whose visibility the load sets.
    tabSSTab2 = new QTabWidget(pages[2]);
    tabSSTab2->setObjectName(QStringLiteral("tabSSTab2"));
    place(tabSSTab2, 60, 60, 11595, 5400);
    const char *subTabs[] = {"&X-ray",  "&Ultrasound", "CT-Scan",   "&Laboratory", "Heart Station",
                             "Rehab. Medicine", "Nuclear", "Pulmonary", "Neurology"};
    for (int i = 0; i < 9; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("tabSSTab2Page(%1)").arg(i));
        tabSSTab2->addTab(page, QString::fromLatin1(subTabs[i]));
    }
    // View buttons go on the first three sub-tabs and start disabled; Form_Load shows them only
    // when IsNursePrint is set.
    auto viewButton = [&](const char *name, int subTab) {
        auto *b = new QPushButton(QStringLiteral("View"), tabSSTab2->widget(subTab));
        b->setObjectName(QString::fromLatin1(name));
        b->setEnabled(false);
        return b;
    };
    cmdResultX2 = viewButton("cmdResultX(2)", 0);
    cmdResultU2 = viewButton("cmdResultU(2)", 1);
    cmdCtexit2 = viewButton("cmdCtexit(2)", 2);

    // Tabs 3, 4 and 7: their save buttons and the schedule's calendar.
    cmdSaveVitalSign = new QPushButton(QStringLiteral("&Save"), pages[3]);
    // These save buttons are enabled only for admissions, by Form_Load and OpenPatient.
    cmdSaveVitalSign->setObjectName(QStringLiteral("cmdSaveVitalSign"));
    place(cmdSaveVitalSign, 120, 5400, 1200, 375);
    cmdSaveNotes0 = new QPushButton(QStringLiteral("&Save"), pages[4]);
    cmdSaveNotes0->setObjectName(QStringLiteral("cmdSaveNotes(0)"));
    place(cmdSaveNotes0, 120, 5400, 1200, 375);
    MonthView1 = new QCalendarWidget(pages[7]);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    // The month view takes clicks, not typed dates: its own editor read 01/20/2027 as December
    // the 1st, and chose it without the click that loads the day's schedule.
    MonthView1->setDateEditEnabled(false);
    place(MonthView1, 120, 120, 4200, 3000);

    // Tab 5: the profile boxes the patient load fills.
    struct ProfileBox {
        QLineEdit **box;
        const char *name, *label;
    };
    // The profile rows are 420 twips apart, at tops 120, 540, 960 and 1380, each label 45 twips
    // below its box's top.
    const ProfileBox profile[] = {{&txtADMDiagnosis, "txtADMDiagnosis", "Admitting Diagnosis"},
                                  {&txtChiefComplaints, "txtChiefComplaints", "Chief Complaints"},
                                  {&txtImpression, "txtImpression", "Impression"},
                                  {&txtMannerOfAdmission, "txtMannerOfAdmission", "Manner of Admission"}};
    int top = 120;
    for (const ProfileBox &p : profile) {
        auto *label = new QLabel(QString::fromLatin1(p.label), pages[5]);
        place(label, 120, top + 45, 1900, 225);
        *p.box = new QLineEdit(pages[5]);
        (*p.box)->setObjectName(QString::fromLatin1(p.name));
        place(*p.box, 2100, top, 8000, 315);
        top += 420;
    }

    // Tab 6: the clinical summary.
    rtbClinical = new QTextEdit(pages[6]);
    rtbClinical->setObjectName(QStringLiteral("rtbClinical"));
    place(rtbClinical, 120, 120, 11400, 5200);
    const char *optionCaptions[] = {"Preview", "Print"};
    const char *clinicalCaptions[] = {"Edit", "Save"};
    // Edit and Save sit at 4800 and 6000; Preview and Print sit at 7200 and 8400, all on one row.
    for (int i = 0; i < 2; ++i) {
        cmdClinicalOption[i] = new QPushButton(QString::fromLatin1(optionCaptions[i]), pages[6]);
        cmdClinicalOption[i]->setObjectName(QStringLiteral("cmdClinicalOption(%1)").arg(i));
        place(cmdClinicalOption[i], 7200 + i * 1200, 5400, 1100, 375);
        cmdClinical[i] = new QPushButton(QString::fromLatin1(clinicalCaptions[i]), pages[6]);
        cmdClinical[i]->setObjectName(QStringLiteral("cmdClinical(%1)").arg(i));
        place(cmdClinical[i], 4800 + i * 1200, 5400, 1100, 375);
    }
}

void frmFinal::buildActions()
{
    struct Action {
        int index;
        const char *caption;
        int top;
        bool visible, enabled;
    };
    // The index picks the cmdNextPatient slot and the top is in twips. The tops are not in index
    // order: Send Clearance sits above Clinical Assessment. The last three buttons start hidden
    // and disabled, and the two before them start hidden but enabled.
    const Action actions[] = {
        {Pharmacy, "&Pharmacy", 1530, true, true},
        {CentralSupply, "&Central Supply", 1950, true, true},
        {CashAssessmentEntry, "CASH Assessment Entry", 2370, true, true},
        {ChargingEntry, "Charging Entry", 2790, true, true},
        {ClinicalAssessment, "Clinical Assessment", 3570, false, true},
        {SendClearance, "Send Clearance", 3090, false, true},
        {ChangeDiet, "Change &Diet", 3990, false, false},
        {DischargeOrTransfer, "Discharge Patient / Room Transfer", 4410, false, false},
        {ReprintRequestForm, "Reprint Req. Form", 4830, false, false},
    };
    for (const Action &a : actions) {
        auto *b = new QPushButton(QString::fromLatin1(a.caption), this);
        b->setObjectName(QStringLiteral("cmdNextPatient(%1)").arg(a.index));
        b->setFont(ui::arial(8.25, true));
        // Every action button starts at the design edge; Form_Resize moves them with the window's
        // right side.
        place(b, kActionsLeft, a.top, 2745, 375);
        b->setVisible(a.visible);
        b->setEnabled(a.enabled);
        cmdNextPatient[a.index] = b;
    }
    cmdPrecautions = new QPushButton(QStringLiteral("Precautions"), this);
    cmdPrecautions->setObjectName(QStringLiteral("cmdPrecautions"));
    cmdPrecautions->setFont(ui::arial(8.25, true));
    place(cmdPrecautions, kActionsLeft, 3180, 2745, 375);
    cmdExit = new QPushButton(QStringLiteral("&Back to Patient List"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setFont(ui::arial(9.75));
    // Form_Resize later aligns the bottom of Back to Patient List with the bottom of the tabs.
    place(cmdExit, kActionsLeft, 7230, 2745, 375);
}

void frmFinal::setCaption(const QString &text)
{
    setWindowTitle(text);
    // Inside an MDI sub-window the frame shows its own title, so both get the text.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->setWindowTitle(text);
}

bool frmFinal::isLoading() const { return Timer1->isActive(); }

void frmFinal::Form_Load()
{
    // The optional initialize hook runs before anything else of the first state.
    if (Form_Initialize)
        Form_Initialize(*this);
    tabSSTab1->setEnabled(false);
    // Tabs 3, 4, 5 and 7 of the chart and sub-tabs 5 to 8 of the results start hidden.
    for (int i : {3, 4, 5, 7})
        tabSSTab1->setTabVisible(i, false);
    for (int i : {5, 6, 7, 8})
        tabSSTab2->setTabVisible(i, false);
    // The server date is fetched only when none is known yet; the month view then opens on that
    // day.
    if (!m_app.ServerDate.isValid())
        m_app.GetServerDate();
    MonthView1->setSelectedDate(m_app.ServerDate.date());
    // The first load also runs through Timer1_Timer.
    Timer1->start();
    cmdResultX2->setVisible(m_app.IsNursePrint);
    cmdResultU2->setVisible(m_app.IsNursePrint);
    cmdCtexit2->setVisible(m_app.IsNursePrint);
    // Here the number is tested without trimming, unlike isVisitNumber.
    const bool admission = !txtId->text().endsWith(QLatin1Char('B'));
    cmdSaveNotes0->setEnabled(admission);
    cmdSaveVitalSign->setEnabled(admission);
    m_app.ReloadXrayResults = m_app.ReloadUltrasoundResults = m_app.ReloadCTResults = m_app.ReloadLabResults =
        m_app.ReloadHeartResults = m_app.ReloadPTResults = m_app.ReloadNuclearResults = m_app.ReloadPulmoResults =
            m_app.ReloadClinicalSummary = true;
    // The first caption uses the application's selected number and patient type; SetBaseCaption
    // later uses the chart's own number.
    const QString package = shell::GetAdmissionPackage(m_app, m_app.SelectedIDNum, m_app.PatientType).trimmed();
    m_captionBase = package.isEmpty() ? QStringLiteral("Clinical Procedure") : QStringLiteral("Package Type : ") + package;
    setCaption(m_captionBase);
}

void frmFinal::OpenPatient(const QString &hospNum, const QString &idNum)
{
    // Every results flag is set, so each results page loads again the first time it is viewed for
    // the new patient.
    m_app.ReloadXrayResults = m_app.ReloadUltrasoundResults = m_app.ReloadCTResults = m_app.ReloadLabResults =
        m_app.ReloadHeartResults = m_app.ReloadPTResults = m_app.ReloadNuclearResults = m_app.ReloadPulmoResults =
            m_app.ReloadNeuroResults = m_app.ReloadClinicalSummary = true;
    txtPno->setText(hospNum);
    txtId->setText(idNum);
    // The numbers are written first, so they are already the new patient's when patientOpening is
    // emitted.
    ClearChartContext();
    // Notes and vital signs are written for admissions only.
    cmdSaveNotes0->setEnabled(!idNum.endsWith(QLatin1Char('B')));
    cmdSaveVitalSign->setEnabled(!idNum.endsWith(QLatin1Char('B')));
    // Every opening reloads: the tabs wait for the new patient's lists.
    tabSSTab1->setEnabled(false);
    // A chart not on the screen yet shows nothing of any patient: it is first drawn filled, once
    // the load is over, rather than empty first and again filled.
    if (!isVisible() && updatesEnabled()) {
        // m_paintHeld tells releasePaint that updates were switched off here and must be switched
        // back on.
        setUpdatesEnabled(false);
        m_paintHeld = true;
    } else {
        // A chart already on screen hides its old tabs behind a blank cover until releasePaint.
        coverTabs();
    }
    Timer1->start();
    // The load runs once the window has painted what the opening cleared, without waiting for
    // the timer's interval: posted behind the paint. Whichever comes first loads; the timer stays
    // on until then (isLoading).
    QCoreApplication::postEvent(this, new QEvent(kLoadEvent), Qt::LowEventPriority);
    // A maximised child of the main window with its caption and frame, but no control box.
    shell::ShowChild(m_app, this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Switching to tab 0 runs tabSSTab1_Click(0), which loads nothing.
    tabSSTab1->setCurrentIndex(0);
    raise();
}

void frmFinal::Timer1_Timer()
{
    // Stopping first means a failing load is not retried every millisecond, and a later posted
    // event finds the timer inactive and does not load again.
    Timer1->stop();
    ui::FailureNotice notice = chartFailure();
    // After a failure the meter is hidden, the bar draws again and painting is released; without
    // this the window could stay frozen or half covered.
    notice.cleanUp = [this] {
        pctMeter->hide();
        ProgressBarMeter->setUpdatesEnabled(true);
        releasePaint();
    };
    // A failed load emits no patientLoaded and starts no reminder.
    if (!ui::guardAction(m_app.ui(), notice, [this] { LoadPatientInfo(); }))
        return;
    releasePaint();
    // The reminder starts only when ShowPrecautions is set and a reminder hook exists; its own
    // failure is reported separately from the load's.
    if (m_app.ShowPrecautions && StartPrecautionsReminder)
        ui::guardAction(m_app.ui(), chartFailure(), [this] { StartPrecautionsReminder(*this); });
    emit patientLoaded();
}

void frmFinal::customEvent(QEvent *event)
{
    // Whichever of the posted event and the timer arrives first loads; the other finds Timer1
    // stopped and does nothing.
    if (event->type() == kLoadEvent && Timer1->isActive())
        Timer1_Timer();
}

void frmFinal::releasePaint()
{
    // The cover is hidden on every release, but updates are switched back on only once, and only
    // when OpenPatient held them.
    if (m_tabsCover)
        m_tabsCover->hide();
    if (!m_paintHeld)
        return;
    m_paintHeld = false;
    setUpdatesEnabled(true);
}

void frmFinal::coverTabs()
{
    // The cover is made once and reused on later openings.
    if (!m_tabsCover) {
        m_tabsCover = new QWidget(this);
        m_tabsCover->setObjectName(QStringLiteral("tabsCover"));
        m_tabsCover->setAutoFillBackground(true);
    }
    // The tabs' current geometry is taken on each call, since Form_Resize may have moved or
    // resized them.
    m_tabsCover->setGeometry(tabSSTab1->geometry());
    m_tabsCover->show();
    m_tabsCover->raise();
}

void frmFinal::ClearChartContext()
{
    ClearPatientHeader();
    // A supervisor who signed in on another chart lets no send of this one past the cash-basis condition.
    m_app.SupervisorID.clear();
    // The caption's notes (VIP, senior citizen, packages) are the previous patient's until the load.
    m_captionBase = QStringLiteral("Clinical Procedure");
    setCaption(m_captionBase);
    // Each tab and dialog drops what it holds of the previous patient; the request tab sets
    // itself up afresh, which empties the order basket of the previous patient's requests.
    emit patientOpening();
}

void frmFinal::ClearPatientHeader()
{
    // The boxes built with a single space get it back; the others become empty.
    for (QLineEdit *box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtDateAdmitted, txtRoom, txtStatus,
                           txtDiagnosis, txtDateDischarged})
        box->setText(QStringLiteral(" "));
    for (QLineEdit *box : {txtDob, txtAge, txtSex, txtBloodType, txtAdiet, txtADMDiagnosis, txtChiefComplaints,
                           txtImpression, txtMannerOfAdmission})
        box->clear();
    m_chartAccountNumber.clear();
    m_roomClassID.clear();
    m_roomRate.clear();
    m_patientAddress.clear();
    m_attendingDoctor.clear();
    m_app.AdmissionDate.clear();
    m_app.DischargeDate.clear();
    m_app.RoomClassID.clear();
    m_app.RoomRate.clear();
    m_app.PatientAddress.clear();
    m_app.AttendingDoctor.clear();
    m_app.Membership.clear();
    m_app.AdmissionType.clear();
    // The admission's transplant and dialysis flags: "0" (none) until the load reads the record.
    m_app.TransplantID = QStringLiteral("0");
    m_app.DialysisID = QStringLiteral("0");
    m_app.TransplantText.clear();
    m_app.DialysisText.clear();
    m_phic.clear();
    // The PHIC label shows a single space until the load writes the membership.
    lblPhilhealth[1]->setText(QStringLiteral(" "));
}

void frmFinal::SetBaseCaption()
{
    const QString idNum = txtId->text().trimmed();
    // Visits ask for the package with "O" and admissions with "I"; the caption shows "Package Type
    // :" only when a package is found.
    m_package = shell::GetAdmissionPackage(m_app, idNum, isVisitNumber(idNum) ? QStringLiteral("O") : QStringLiteral("I"));
    const QString package = m_package.trimmed();
    m_captionBase = package.isEmpty() ? QStringLiteral("Clinical Procedure") : QStringLiteral("Package Type : ") + package;
    setCaption(m_captionBase);
}

void frmFinal::LoadPatientInfo()
{
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    db::Database &db = m_app.db();
    const QString idNum = txtId->text();
    const QString hospNum = txtPno->text();
    const bool visit = isVisitNumber(idNum);

    // The load clears the header itself, so an F5 reload also starts from an empty header.
    ClearPatientHeader();
    SetBaseCaption();
    // This stays false unless the admission validates; SetCashBasisButtons reads it to choose the
    // admission's flags.
    m_admissionLoaded = false;

    if (!visit) {
        // The admission and the patient in one read.
        const Calvento::clsPatientSearch::Validated found = search.ValidatePatientAndAdmission(hospNum, idNum);
        // When no admission is found, the header stays cleared and this step leaves the request
        // widgets' enabled state unchanged.
        if (found.admission) {
            m_admissionLoaded = true;
            const Calvento::Visit &a = search.Admission();
            txtPatient->setText(chartName(a.Patient));
            txtSex->setText(a.Patient.Sex);
            txtStatus->setText(a.Patient.CivilStatus);
            txtDob->setText(shortDate(a.Patient.BirthDate));
            txtDiagnosis->setText(a.History.AdmittingDiagnosis);
            txtADMDiagnosis->setText(a.History.AdmittingDiagnosis);
            txtChiefComplaints->setText(a.History.ChiefComplaint);
            txtImpression->setText(a.History.AdmittingImpression);
            m_app.AdmissionDate = longDateTime(a.AdmissionDate);
            m_app.DischargeDate = longDateTime(a.DischargeDate);
            // The account number from the admission is replaced below by the master record's
            // whenever the patient was also found.
            m_chartAccountNumber = a.Patient.Account.AccountNumber;
            txtAge->setText(a.Age);
            txtRoom->setText(a.Room.RoomID);
            m_app.RoomClassID = a.Room.RoomClassID;
            m_roomClassID = a.Room.RoomClassID;
            m_app.RoomRate = a.Room.RoomRate;
            m_roomRate = a.Room.RoomRate;
            txtDateAdmitted->setText(longDateTime(a.AdmissionDate));
            txtDateDischarged->setText(longDateTime(a.DischargeDate));
            txtMannerOfAdmission->setText(a.HowAdmitted.Description);
            m_app.AttendingDoctor = a.AttendingDoctor1.Code;
            m_attendingDoctor = a.AttendingDoctor1.Code;
            txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
            txtDoctor3->setText(a.AttendingDoctor2.CompleteName);
            txtDoctor1->setText(a.AdmittingDoctor.CompleteName);
            if (found.patient) {
                const Calvento::PatientMasterInfo &m = search.PatientMaster();
                m_app.PatientAddress = m.Address.CompleteAddress;
                m_patientAddress = m.Address.CompleteAddress;
                m_chartAccountNumber = m.Account.AccountNumber;
                txtBloodType->setText(m.BloodType);
            }
            txtAdiet->setText(PatientDiet(db, idNum));
            // Every request widget is enabled here; SetCashBasisButtons at the end of the load may
            // disable some of them again.
            for (QWidget *w : std::initializer_list<QWidget *>{
                     lstListLaboratory, lstListXray, lstListUltra, lstListOthers, cmdLabMore, cmdXrayMore, cmdUltraMore,
                     cmdSave, cmdDelete, mshflexOrders, cmdNextPatient[Pharmacy], cmdNextPatient[CentralSupply]})
                w->setEnabled(true);
        }
    } else {
        // The visit path reads the outpatient visit together with its patient by hospital and
        // visit number.
        Calvento::OutPatientVisit &out = search.PatientClass().clsOutPatient();
        if (out.OpenOutPatient(hospNum, idNum)) {
            // The visit was read with its patient (the patient of hospNum).
            if (!out.Patient().HospNum.isEmpty()) {
                // This runs only when the visit came with a patient (a non-empty HospNum);
                // otherwise names and doctors stay blank, but the visit values below are still
                // set.
                const Calvento::PatientMasterInfo &p = out.Patient();
                txtPatient->setText(chartName(p));
                txtSex->setText(p.Sex);
                txtStatus->setText(p.CivilStatus);
                txtDob->setText(shortDate(p.BirthDate));
                txtAge->setText(p.Age);
                txtRoom->setText(QStringLiteral("ER/OPD"));
                m_patientAddress = p.Address.CompleteAddress;
                m_chartAccountNumber = QStringLiteral("ER/OPD");
                m_app.AttendingDoctor = out.Doctor1().Code;
                m_attendingDoctor = out.Doctor1().Code;
                txtDoctor2->setText(out.Doctor2().CompleteName);
                txtDoctor3->setText(out.Doctor3().CompleteName);
                txtDoctor1->setText(out.Doctor1().CompleteName);
            }
            // The visit's own values, after its patient.
            m_app.RoomClassID = QStringLiteral("A");
            // Visits always get room class "A" and room "OPD" with no rate, and their dates show
            // as short dates, while admissions show date and time.
            m_roomClassID = QStringLiteral("A");
            m_app.AdmissionDate = longDateTime(out.AdmissionDate());
            m_app.DischargeDate = longDateTime(out.DischargeDate());
            m_app.RoomID = QStringLiteral("OPD");
            m_app.RoomRate.clear();
            txtChiefComplaints->setText(out.OPDHistory().ChiefComplaint);
            txtMannerOfAdmission->setText(out.OPDHistory().HowAdmitted.Description);
            txtDateAdmitted->setText(shortDate(out.AdmissionDate()));
            txtDateDischarged->setText(shortDate(out.DischargeDate()));
        }
    }

    QString membership, admissionType;
    // Membership is stored only when the read succeeds; otherwise m_phic stays empty from
    // ClearPatientHeader.
    if (shell::AdmissionMembership(db, idNum, membership, admissionType)) {
        m_app.Membership = membership;
        m_app.AdmissionType = admissionType;
        m_phic = m_app.Membership;
    }
    if (!visit) {
        // Admissions show the membership text, or "NON-PHIC" when it is blank, after a leading
        // space.
        lblPhilhealth[1]->setText(QStringLiteral(" ") +
                                  (m_phic.trimmed().isEmpty() ? QStringLiteral("NON-PHIC") : m_phic.trimmed()));
    } else {
        // For visits the hospital number's PhilHealth value decides: exactly "0" shows NON-PHIC,
        // and any other value, empty included, shows WITH-PHIC.
        PatientPhilhealth(db, hospNum, m_phic);
        lblPhilhealth[1]->setText(m_phic.trimmed() == QLatin1String("0") ? QStringLiteral(" NON-PHIC")
                                                                        : QStringLiteral(" WITH-PHIC"));
    }
    lblPhilhealth[1]->adjustSize();

    pctMeter->show();
    pctMeter->raise();
    lblMeter->setEnabled(true);
    lblMeter->show();
    // The bar's steps are not drawn one by one: the first would paint the half-loaded window
    // (header filled, lists not yet) in the middle of the load, which then paints it again.
    ProgressBarMeter->setUpdatesEnabled(false);
    // The meter is shown only around the request status load, and the bar's updates are switched
    // back on right after it.
    Get_RequestStatus();
    ProgressBarMeter->setUpdatesEnabled(true);
    pctMeter->hide();

    // The caption starts as the base for both its base and shown parts; LoadPatientOtherInfo may
    // change what is shown.
    shell::ChartCaption caption{m_captionBase, m_captionBase, m_package};
    shell::LoadPatientOtherInfo(m_app, txtId->text(), caption);
    setCaption(caption.shown);

    if (ScheduleSetup)
        ScheduleSetup(*this);
    // The cash-basis rules run last, so they override the enabling the load did above.
    SetCashBasisButtons();
}

void frmFinal::Get_RequestStatus()
{
    // The bar restarts at its minimum for each load.
    ProgressBarMeter->setValue(ProgressBarMeter->minimum());
    if (RequestStatusLoader)
        RequestStatusLoader(*this);
    // The tabs are enabled only here; a loader that fails leaves them disabled.
    tabSSTab1->setEnabled(true);
}

void frmFinal::SetCashBasisButtons()
{
    // When clinical assessment is allowed without validation, the button is shown and nothing else
    // changes, so the request widgets keep the state the load gave them.
    QPushButton *clinical = cmdNextPatient[ClinicalAssessment];
    if (m_app.IsAllowClinicalAssessmentWithoutValidation) {
        clinical->show();
        return;
    }
    clinical->hide();
    const QString idNum = txtId->text().trimmed();
    // The OPD classification is read on both paths; it also decides the Other Departments list at
    // the end.
    const QString opdClass = shell::GetOPDClassification(m_app, idNum);
    if (!isVisitNumber(idNum)) {
        // The flags of the admission this opening loaded; none (all charged) when it found none.
        static const Calvento::Visit none;
        // The flags come from the search's current admission only when this opening validated it.
        const Calvento::Visit &a = m_admissionLoaded ? m_app.PatientSearch->Admission() : none;
        // Each row pairs a flag with the widgets it enables. Any flag that is false also shows
        // Clinical Assessment, including the rows with no widgets. For example, OkeyLab false
        // disables the laboratory list and its search button and shows the button.
        const std::pair<bool, std::vector<QWidget *>> rows[] = {
            {a.OkeyLab, {lstListLaboratory, cmdLabMore}},
            {a.OkeyXray, {lstListXray, cmdXrayMore}},
            {a.OkeyUltra, {lstListUltra, cmdUltraMore}},
            {a.OkeyPH, {cmdNextPatient[Pharmacy]}},
            {a.OkeyCS, {cmdNextPatient[CentralSupply]}},
            {a.OkeyCT, {}},
            {a.OkeyPT, {}},
            {a.OkeyHS, {}},
            {a.OkeyRTS, {}},
            {a.OkeyNU, {}},
        };
        for (const auto &[on, widgets] : rows) {
            for (QWidget *w : widgets)
                w->setEnabled(on);
            if (!on)
                clinical->show();
        }
    } else {
        // For a visit, class "A" disables the request lists, their search buttons and both request
        // roads, and shows Clinical Assessment; any other class enables them and hides it.
        const bool cash = opdClass == QLatin1String("A");
        for (QWidget *w :
             std::initializer_list<QWidget *>{lstListLaboratory, lstListXray, lstListUltra, cmdLabMore, cmdXrayMore,
                                              cmdUltraMore, cmdNextPatient[Pharmacy], cmdNextPatient[CentralSupply]})
            w->setEnabled(!cash);
        clinical->setVisible(cash);
    }
    // Class "A" disables the Other Departments list on both paths.
    lstListOthers->setEnabled(opdClass != QLatin1String("A"));
}

void frmFinal::tabSSTab1_Click(int index)
{
    switch (index) {
    case 2:
        // Without right "10" the user is sent back to tab 0, which runs this switch again and
        // loads nothing.
        if (!shell::HasUserRight(m_app, QStringLiteral("10"))) {
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right to View Results!"), ui::Buttons::OK,
                               ui::Icon::Information, QStringLiteral("Message"));
            tabSSTab1->setCurrentIndex(0);
            return;
        }
        // X-ray results load once per opening; the flag is cleared after the first view until the
        // next opening sets it again.
        if (m_app.ReloadXrayResults) {
            if (Get_XrayResults)
                Get_XrayResults(*this);
            m_app.ReloadXrayResults = false;
        }
        break;
    case 3:
        // Vital signs load on every visit to their tab.
        Get_VitalSigns();
        break;
    case 4:
        if (LoadNurseNotes)
            LoadNurseNotes(*this);
        break;
    case 5:
        // Without right "11" the profile tab is refused the same way.
        if (!shell::HasUserRight(m_app, QStringLiteral("11"))) {
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right to Update Patient Profile!"),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            tabSSTab1->setCurrentIndex(0);
            return;
        }
        if (LoadPatientProfile)
            LoadPatientProfile(*this);
        break;
    case 6:
        // Like the X-ray results, the clinical summary loads once per opening.
        if (m_app.ReloadClinicalSummary) {
            if (Get_ClinicalSummary)
                Get_ClinicalSummary(*this);
            m_app.ReloadClinicalSummary = false;
        }
        break;
    default:
        break;
    }
}

void frmFinal::Get_VitalSigns()
{
    // Each Get_ method calls its loader only when one is set and otherwise does nothing.
    if (VitalSignsLoader)
        VitalSignsLoader(*this);
}
void frmFinal::Get_HeartResults()
{
    if (HeartResultsLoader)
        HeartResultsLoader(*this);
}
void frmFinal::Get_PTResults()
{
    if (PTResultsLoader)
        PTResultsLoader(*this);
}
void frmFinal::Get_NuclearResults()
{
    if (NuclearResultsLoader)
        NuclearResultsLoader(*this);
}

bool frmFinal::PreviewKey(QWidget *w, QKeyEvent *key)
{
    // Returning true swallows the key before the control sees it.
    if (key->text() == QLatin1String("'"))
        return true; // the apostrophe is never typed into the chart
    if (w == txtPatient && !key->text().isEmpty() && key->text() != key->text().toUpper()) {
        // The name box takes what is typed upper-cased.
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), key->text().toUpper());
        // The upper-case copy goes to the box, and returning true drops the original, so a typed
        // 'a' arrives as 'A'.
        QApplication::sendEvent(w, &upper);
        return true;
    }
    // Any other key goes to the function-key handling; false lets the control handle it.
    return Form_KeyDown(key->key());
}

bool frmFinal::Form_KeyDown(int key)
{
    // handled starts true, so a function key whose action fails counts as handled and goes no
    // further.
    bool handled = true;
    ui::guardAction(m_app.ui(), chartFailure(), [&] { handled = functionKey(key); });
    return handled;
}

bool frmFinal::functionKey(int key)
{
    auto refuse = [this](const QString &text, const QString &title) {
        m_app.ui().message(text, ui::Buttons::OK, ui::Icon::Information, title);
    };
    switch (key) {
    case Qt::Key_F5:
        // F5 restarts the timer, so Timer1_Timer loads the same patient again.
        Timer1->start();
        return true;
    case Qt::Key_F6:
        if (!shell::HasUserRight(m_app, QStringLiteral("1"))) {
            refuse(QStringLiteral("Sorry, you don't have access right to Request Medicines!"),
                   QStringLiteral("Notification"));
            // Unlike F11, a refused F6 or F7 returns false, so the key still reaches the control.
            return false;
        }
        if (RequestPharmacyCharges)
            RequestPharmacyCharges(*this);
        return true;
    case Qt::Key_F7:
        if (!shell::HasUserRight(m_app, QStringLiteral("1"))) {
            refuse(QStringLiteral("Sorry, you don't have access right to request from Central Supplies!"),
                   QStringLiteral("Notification"));
            return false;
        }
        if (RequestCentralSupply)
            RequestCentralSupply(*this);
        return true;
    case Qt::Key_F10:
        if (ValidateICDCode)
            ValidateICDCode(*this);
        return true;
    case Qt::Key_F11:
        if (!shell::HasUserRight(m_app, QStringLiteral("19"))) {
            refuse(QStringLiteral("Sorry you don't have access right to View Statement Of Account!"),
                   QStringLiteral("Message"));
            return true;
        }
        StatementOfAccount();
        return true;
    default:
        return false;
    }
}

void frmFinal::StatementOfAccount()
{
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    // The statement is of the chart's own patient, whatever another window loaded since.
    search.LoadPatient(txtPno->text().trimmed());
    // The patient is loaded by the chart's own hospital number just before reading, so the master
    // record belongs to this chart.
    const Calvento::PatientMasterInfo &m = search.PatientMaster();
    const QString account = m.Account.AccountNumber.trimmed();
    // When the account number equals the hospital number the bill is personal; otherwise it goes
    // to the account's company.
    const QString company = txtPno->text().trimmed() == account ? QStringLiteral("PERSONAL") : m.Account.Company.trimmed();
    // The values are passed in this order to the report, with two empty strings in the 14th and
    // 15th places.
    const QVariantList values = {
        txtId->text(),
        m_app.HospitalAddress,
        txtPatient->text(),
        m.Address.CompleteAddress.trimmed(),
        account,
        company,
        txtPno->text(),
        datePart(txtDateAdmitted->text()),
        datePart(txtDateDischarged->text()),
        txtRoom->text(),
        m_roomRate,
        timePart(txtDateAdmitted->text()),
        timePart(txtDateDischarged->text()),
        QString(),
        QString(),
        m_app.CurrentUser ? m_app.CurrentUser->EmployeeName() : QString(),
        txtDoctor2->text(),
    };
    // The ledger report is opened, its HospitalBill and MedicalFee subreports get the admission
    // number, and only then is it shown.
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT")),
                      values);
    shell::OpenSubreport(m_app, QStringLiteral("HospitalBill"), {txtId->text()});
    shell::OpenSubreport(m_app, QStringLiteral("MedicalFee"), {txtId->text()});
    shell::ShowReport(m_app, false, QStringLiteral("Statement Of Accounts"), false, false);
}

bool frmFinal::cmdExit_Click()
{
    // The basket counts as unsent when it has more than 2 rows, or exactly 2 rows with text in
    // cell (1, 1). For example, 2 rows with that cell empty is an empty basket, and 3 rows is not.
    const bool unsent = mshflexOrders->Rows() > 2 ||
                        (mshflexOrders->Rows() == 2 && !mshflexOrders->TextMatrix(1, 1).isEmpty());
    if (unsent) {
        // A basket that cannot be sent keeps the chart open.
        if (!ui::guardAction(m_app.ui(), chartFailure(), [this] {
                // When the user agrees to send, the chart goes to tab 0 and saves through the
                // hook; otherwise the exit question follows.
                if (shell::frmMessage::Ask(m_app, this)) {
                    tabSSTab1->setCurrentIndex(0);
                    if (cmdSave_Click)
                        cmdSave_Click(*this);
                }
            }))
            return false;
    }
    // Answering No keeps the chart open and the basket as it is.
    if (!m_app.ui().askYesNo(QStringLiteral("Do you want to exit?"), QStringLiteral("Message")))
        return false;
    if (UnloadCheckLists)
        UnloadCheckLists(*this);
    // The chart unloads before the patient list hook runs and before the child window closes.
    Form_Unload();
    m_app.hooks().call(shell::hooks::BackToPatientList);
    shell::CloseChild(this);
    return true;
}

void frmFinal::Form_Unload()
{
    // Unloading releases any held painting and stops the load and precaution timers.
    m_unloaded = true;
    releasePaint();
    Timer1->stop();
    tmrPrecautions->stop();
    tmrBlinkPrecautions->stop();
}

void frmFinal::closeEvent(QCloseEvent *event)
{
    // Any close, not only Back to Patient List, stops the timers and releases painting.
    Form_Unload();
    QWidget::closeEvent(event);
}

void frmFinal::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Layout runs on every show as well as on every resize.
    Form_Resize();
}

void frmFinal::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmFinal::Form_Resize()
{
    // Each step stands alone; a size that does not fit leaves that control as it was.
    const int statusHeight = StatusBar1->sizeHint().height();
    // The status bar takes its preferred height across the full bottom edge.
    StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
    // A window wider than at design keeps its action buttons at its right edge and the tabs take
    // the width between: the request tab's basket and the clinical summary widen with them, so
    // that their descriptions and lines show whole.
    const int actionsLeft = std::max(twips(kActionsLeft), width() - twips(kDesignWidth - kActionsLeft));
    const int extra = actionsLeft - twips(kActionsLeft);
    for (QPushButton *b : cmdNextPatient)
        if (b)
            b->move(actionsLeft, b->y());
    for (QPushButton *b : {cmdPrecautions, cmdExit})
        b->move(actionsLeft, b->y());
    // The tabs reach to 100 twips short of the Pharmacy button.
    const int tabWidth = cmdNextPatient[Pharmacy]->x() - twips(100);
    // The tabs' height fills the space between the header's bottom and the status bar, less 60
    // twips, and applies only when over 1500 twips.
    const int tabHeight = height() - fraHeader->height() - fraHeader->y() - statusHeight - twips(60);
    if (tabWidth > 0)
        tabSSTab1->resize(tabWidth, tabSSTab1->height());
    if (tabHeight > twips(1500))
        tabSSTab1->resize(tabSSTab1->width(), tabHeight);
    // Back to Patient List ends level with the bottom of the tabs.
    cmdExit->move(cmdExit->x(), tabSSTab1->y() + tabSSTab1->height() - cmdExit->height());

    // Tab 0: the frame, the search buttons, the lists, Save and Delete, the basket.
    const int pageHeight = tabSSTab1->height() - tabSSTab1->tabBar()->sizeHint().height() - twips(60);
    const int frameWidth = tabSSTab1->width() - twips(120);
    // Both the frame's top and its left offset are taken off the page height, so there is a margin
    // at the bottom too.
    const int frameHeight = pageHeight - frame2->y() - frame2->x();
    // Tab 0 is re-laid out only when the frame would be wider than 6000 and taller than 2400
    // twips; otherwise it keeps its last layout.
    if (frameWidth > twips(6000) && frameHeight > twips(2400)) {
        frame2->resize(frameWidth, frameHeight);
        widenBeyondDesign(mshflexOrders, extra);
        // The search buttons sit 100 twips above the frame's bottom, and the three lists reach
        // down to 100 twips above them.
        const int searchTop = frameHeight - twips(100) - cmdLabMore->height();
        for (QPushButton *b : {cmdLabMore, cmdXrayMore, cmdUltraMore})
            b->move(b->x(), searchTop);
        const int listHeight = searchTop - lstListLaboratory->y() - twips(100);
        for (QListWidget *l : {lstListLaboratory, lstListXray, lstListUltra})
            l->resize(l->width(), listHeight);
        // Save and Delete are placed 100 twips higher than the search buttons.
        for (QPushButton *b : {cmdSave, cmdDelete})
            b->move(b->x(), searchTop - twips(100));
        // The Other Departments list and the basket each get half of the space above Save, less
        // 200 twips; the basket's bottom lines up with the bottom of the Ultrasound list.
        const int othersHeight = (cmdSave->y() - twips(200) - lstListOthers->y()) / 2;
        if (othersHeight > 0) {
            lstListOthers->resize(lstListOthers->width(), othersHeight);
            mshflexOrders->setGeometry(mshflexOrders->x(), lstListUltra->y() + lstListUltra->height() - othersHeight,
                                       mshflexOrders->width(), othersHeight);
        }
    }
    // Tab 6: the summary's text and buttons, Exit at the text's right edge.
    widenBeyondDesign(rtbClinical, extra);
    // The summary's Save button keeps its right edge at the text's right edge; the summary is
    // widened even when tab 0's layout was skipped.
    cmdClinical[1]->move(rtbClinical->x() + rtbClinical->width() - cmdClinical[1]->width(), cmdClinical[1]->y());
    const int optionTop = pageHeight - cmdClinicalOption[1]->height() - twips(100);
    // The summary's buttons move down only when at least 600 twips of text would remain above
    // them; the text then ends 100 twips above the buttons.
    if (optionTop > rtbClinical->y() + twips(600)) {
        for (QPushButton *b : {cmdClinicalOption[0], cmdClinicalOption[1], cmdClinical[0], cmdClinical[1]})
            b->move(b->x(), optionTop);
        rtbClinical->resize(rtbClinical->width(), optionTop - rtbClinical->y() - twips(100));
    }
}

} // namespace chart
