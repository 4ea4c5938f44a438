/*
 * Builds the chart's patient profile page inside page 5 of the chart's tab widget and runs it. The
 * constructor lays out two sub-tabs of check-box groups and text boxes, moves the chart's four
 * admitting boxes onto the first sub-tab, and wires the buttons. Opening a patient clears
 * everything and disables Save. A load through the chart's LoadPatientProfile hook or through
 * Refresh fills the boxes from chart::LoadPatientProfile and ticks the stored codes. Update
 * unlocks the texts and enables Save; Save turns the ticks back into codes, asks for user
 * validation, writes through SavePatientProfile, then locks the texts and reloads the chart
 * header. The four slot arrays hold the codes of the last load or save.
 */
#include "chart/frame/PatientProfileTab.h"

#include "chart/frame/PatientRecord.h"
#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace chart {

namespace {

using ui::twips;

using ui::place;

// Creates a multi-line box, names it after the given text and places it on its parent; the Tab key
// moves focus instead of typing a tab.
QPlainTextEdit *textBox(const char *name, QWidget *parent, int left, int top, int width, int height)
{
    auto *b = new QPlainTextEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setTabChangesFocus(true);
    place(b, left, top, width, height);
    return b;
}

// Creates one box for each caption, named like chkAllergy(3), and fills the columns top to bottom
// with rows 240 apart. captions must hold at least N entries.
template <size_t N>
void buildBoxes(std::array<QCheckBox *, N> &boxes, const char *name, const char *const *captions, QWidget *parent,
                int left, int top, int columns, int columnWidth)
{
    // Rows per column, rounded up. With 12 boxes in 2 columns this gives 6, so box 7 lands in
    // column 1 (7 / 6) and row 1 (7 % 6). 18 boxes in 3 columns also give 6, and 3 boxes in 1
    // column give 3.
    const int perColumn = int((N + size_t(columns) - 1) / size_t(columns));
    for (size_t i = 0; i < N; ++i) {
        boxes[i] = new QCheckBox(QString::fromLatin1(captions[i]), parent);
        boxes[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i));
        place(boxes[i], left + int(i) / perColumn * columnWidth, top + int(i) % perColumn * 240, columnWidth - 30, 240);
    }
}

// Codes of the ticked boxes, lowest index first, padded with empty texts.
template <size_t Slots, size_t N, class Code>
std::array<QString, Slots> tickedCodes(const std::array<QCheckBox *, N> &boxes, Code code)
{
    std::array<QString, Slots> codes;
    size_t next = 0;
    // Ticks beyond the Slots count are dropped; the tick limits keep each group within its slots.
    // Example: with boxes 2 and 7 of chkPH ticked and numbered as the code, the result is {"3",
    // "8", "", ""}.
    for (size_t i = 0; i < N && next < Slots; ++i)
        if (boxes[i]->isChecked())
            codes[next++] = code(i);
    return codes;
}

// Ticks the box of each numbered code ("1" is box 0); other codes tick nothing.
template <size_t Slots, size_t N>
void tickNumbered(std::array<QCheckBox *, N> &boxes, const std::array<QString, Slots> &codes)
{
    for (const QString &code : codes) {
        bool ok = false;
        // Empty or non-numeric codes fail the conversion and are skipped, as are numbers outside
        // 1..N. So a stored "8" ticks box 7, while "0" or "x" ticks nothing.
        const int n = code.trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= int(N))
            boxes[size_t(n - 1)]->setChecked(true);
    }
}

// The code of a box by its position: box 0 gives "1", the reverse of what tickNumbered reads.
QString numbered(size_t index) { return QString::number(index + 1); }

} // namespace

// Kept in box order: AllergyCodes[i] is the code stored for chkAllergy[i], so this list and the
// allergy captions in the constructor must stay aligned.
const std::array<const char *, 12> PatientProfileTab::AllergyCodes = {"F1", "F2", "F3", "F4", "F5", "F6",
                                                                      "F7", "M1", "M2", "M3", "O1", "O2"};

PatientProfileTab::PatientProfileTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("PatientProfileTab"));
    // Page 5 of the chart's tab widget holds this tab; the sub-tab widget fills it above the
    // button row.
    QWidget *page = chart.tabSSTab1->widget(5);
    tabPatientProfile = new QTabWidget(page);
    tabPatientProfile->setObjectName(QStringLiteral("tabPatientProfile"));
    place(tabPatientProfile, 60, 60, 11595, 5220);
    auto *admitting = new QWidget;
    auto *exam = new QWidget;
    tabPatientProfile->addTab(admitting, QStringLiteral("Admiting Information"));
    tabPatientProfile->addTab(exam, QStringLiteral("Physical Examination"));

    // Admitting information: the chart's four boxes, filled by the patient load.
    auto *fraAdmitting = new QGroupBox(admitting);
    place(fraAdmitting, 60, 0, 4440, 2280);
    // These are the chart's own line edits, reparented into this group box. Each gets a caption
    // label above it, and each label-and-box pair sits 540 below the previous one.
    const std::pair<QLineEdit *, const char *> admission[] = {{chart.txtADMDiagnosis, "Adm. Diagnosis:"},
                                                              {chart.txtChiefComplaints, "Chief Complaints:"},
                                                              {chart.txtImpression, "Impression:"},
                                                              {chart.txtMannerOfAdmission, "Manner of ADM:"}};
    int top = 120;
    for (const auto &[box, caption] : admission) {
        auto *l = new QLabel(QString::fromLatin1(caption), fraAdmitting);
        place(l, 120, top, 4200, 225);
        box->setParent(fraAdmitting);
        place(box, 120, top + 225, 4200, 285);
        box->show();
        top += 540;
    }
    // The chart's old labels of these boxes are not needed any more.
    for (QLabel *old : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        old->hide();

    auto *fraAllergy = new QGroupBox(QStringLiteral("Allergies:"), admitting);
    place(fraAllergy, 4560, 0, 3480, 2280);
    const char *allergies[] = {"Fish (tuna)", "Eggs",       "Shrimps",         "Crabs",   "Chicken", "Salted Fish",
                               "Anchovy Sauce", "Penicillin", "Aspirin", "Urobison (IVP)", "Pollens", "House Dust"};
    // 12 boxes in two columns of six, matching AllergyCodes by position.
    buildBoxes(chkAllergy, "chkAllergy", allergies, fraAllergy, 120, 240, 2, 1680);
    txtAllergyOthers = textBox("txtAllergyOthers", fraAllergy, 120, 1740, 3240, 480);

    auto *fraFH = new QGroupBox(QStringLiteral("Family History:"), admitting);
    place(fraFH, 8100, 0, 3360, 1800);
    const char *family[] = {"Cancer", "Tuberculosis", "Kidney Disease", "Heart Disease",
                            "Diabetes", "Henophilia", "Arthritis", "Nervous"};
    buildBoxes(chkFH, "chkFH", family, fraFH, 120, 240, 2, 1620);
    txtFMOthers = textBox("txtFMOthers", fraFH, 120, 1260, 3120, 480);

    auto *fraPSH = new QGroupBox(admitting);
    place(fraPSH, 8100, 1800, 3360, 1080);
    // The replace turns the doubled ampersand into a single one for the label text.
    auto *pshLabel = new QLabel(QStringLiteral("Personal && Social History").replace(QStringLiteral("&&"), QStringLiteral("&")),
                                fraPSH);
    place(pshLabel, 120, 60, 3000, 225);
    const char *personal[] = {"Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs"};
    // One column, so the three personal and social boxes stack one under another.
    buildBoxes(chkPSH, "chkPSH", personal, fraPSH, 120, 300, 1, 3120);

    auto *fraPH = new QGroupBox(QStringLiteral("Past History:"), admitting);
    place(fraPH, 60, 2340, 4440, 1740);
    const char *past[] = {"Measles",  "Whooping Cough", "Mumps",     "Chicken Pox", "Tonsilitis",     "Scarlet Fever",
                          "Diptheria", "Rhuematic Fever", "Typhoid Fever", "Malaria", "Pleurisy", "Asthma",
                          "Influenza", "Arthritis",      "Amoebiasis", "HIV",        "Gonorrhea",      "Syphilis"};
    // 18 boxes in three columns of six.
    buildBoxes(chkPH, "chkPH", past, fraPH, 120, 240, 3, 1440);

    auto *fraBrief = new QGroupBox(admitting);
    place(fraBrief, 4560, 2340, 3480, 1740);
    auto *briefLabel = new QLabel(QStringLiteral("Brief History:"), fraBrief);
    place(briefLabel, 120, 60, 3000, 225);
    txtBriefHistory = textBox("txtBriefHistory", fraBrief, 120, 300, 3240, 1320);
    // The brief history starts read-only; Update unlocks it together with the other editable
    // boxes.
    txtBriefHistory->setReadOnly(true);

    // Physical examination.
    struct Region {
        QPlainTextEdit **box;
        const char *name, *caption;
        int left, top;
    };
    // Each region puts a bold red caption on the left and its box 840 to the right. The first six
    // regions fill the left column and the last three the right, each 660 below the previous one.
    const Region regions[] = {{&txtSkin, "txtSkin", "Skin", 60, 60},
                              {&txtHeadNeck, "txtHeadNeck", "Head/ Neck", 60, 720},
                              {&txtThorax, "txtThorax", "Thorax", 60, 1380},
                              {&txtAbdomen, "txtAbdomen", "Abdo- men", 60, 2040},
                              {&txtExtremeties, "txtExtremeties", "Extre- meties", 60, 2700},
                              {&txtLympNodes, "txtLympNodes", "Lymp Nodes", 60, 3360},
                              {&txtNeurological, "txtNeurological", "Neuro Exam", 5820, 60},
                              {&txtGenitalia, "txtGenitalia", "Genitalia", 5820, 720},
                              {&txtRectal, "txtRectal", "Rectal", 5820, 1380}};
    for (const Region &r : regions) {
        auto *l = new QLabel(QString::fromLatin1(r.caption), exam);
        l->setWordWrap(true);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette red = l->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(red);
        place(l, r.left, r.top, 780, 600);
        *r.box = textBox(r.name, exam, r.left + 840, r.top, 4800, 600);
    }
    auto *otherLabel = new QLabel(QStringLiteral("Other Physical Examination Data"), exam);
    QPalette blue = otherLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    otherLabel->setPalette(blue);
    place(otherLabel, 5820, 2040, 4000, 225);
    txtOtherPE = textBox("txtOtherPE", exam, 5820, 2300, 5640, 1660);
    // Enter in the lymph nodes box moves focus on instead of adding a line; see eventFilter.
    txtLympNodes->installEventFilter(this);

    // Buttons under the sub-tabs.
    struct Button {
        QPushButton **button;
        const char *name, *caption;
    };
    const Button buttons[] = {{&cmdViewSummary, "cmdViewSummary", "View Clinical Summary"},
                              {&cmdProfileRefresh, "cmdProfileRefresh", "Refresh"},
                              {&cmdUpdate, "cmdUpdate", "&Edit"},
                              {&cmdSaveprofile, "cmdSaveprofile", "&Save"},
                              {&cmdEXitProfile, "cmdEXitProfile", "Exit"}};
    int left = 60;
    for (const Button &b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), page);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        // The summary button is 2100 wide and the others 1200, with 60 between them, giving lefts
        // of 60, 2220, 3480, 4740 and 6000.
        const int width = b.button == &cmdViewSummary ? 2100 : 1200;
        place(*b.button, left, 5340, width, 375);
        left += width + 60;
    }
    // Save stays disabled until Update is pressed.
    cmdSaveprofile->setEnabled(false);
    // The summary is its own tab's business; the button moves there.
    connect(cmdViewSummary, &QPushButton::clicked, this, [this] { m_chart.tabSSTab1->setCurrentIndex(6); });
    // Refresh and Save run inside ui::guardAction with chartFailure(), so their throws pass
    // through it.
    connect(cmdProfileRefresh, &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), chartFailure(), [this] { LoadPatientProfile(); }); });
    connect(cmdUpdate, &QPushButton::clicked, this, &PatientProfileTab::cmdUpdate_Click);
    connect(cmdSaveprofile, &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), chartFailure(), [this] { cmdSaveprofile_Click(); }); });
    connect(cmdEXitProfile, &QPushButton::clicked, this, &PatientProfileTab::cmdEXitProfile_Click);
    // Each opening of the chart clears the previous patient's profile and disables Save.
    connect(&chart, &frmFinal::patientOpening, this, &PatientProfileTab::ClearPatient);

    // Every toggle rechecks its group's limit, whether it ticks or unticks a box, and including
    // toggles caused by setChecked during load and clear. The limits are allergies 5, past history
    // 4 and family history 4; personal history has no limit.
    for (int i = 0; i < 12; ++i)
        connect(chkAllergy[size_t(i)], &QCheckBox::toggled, this,
                [this, i] { limitTicks(chkAllergy, i, 5, QStringLiteral("Choose only Five")); });
    for (int i = 0; i < 18; ++i)
        connect(chkPH[size_t(i)], &QCheckBox::toggled, this,
                [this, i] { limitTicks(chkPH, i, 4, QStringLiteral("Choose only Four")); });
    for (int i = 0; i < 8; ++i)
        connect(chkFH[size_t(i)], &QCheckBox::toggled, this,
                [this, i] { limitTicks(chkFH, i, 4, QStringLiteral("Choose only Four")); });

    // The chart calls this hook to load the profile; the frmFinal argument is ignored.
    chart.LoadPatientProfile = [this](frmFinal &) { LoadPatientProfile(); };
}

// An ID ending in B marks a visit. Any other ID is treated as an admission (in-patient) throughout
// the tab.
bool PatientProfileTab::isVisit() const { return m_chart.txtId->text().trimmed().endsWith(QLatin1Char('B')); }

template <size_t N>
void PatientProfileTab::limitTicks(std::array<QCheckBox *, N> &group, int index, int limit, const QString &message)
{
    int ticked = 0;
    for (QCheckBox *b : group)
        ticked += b->isChecked() ? 1 : 0;
    // The count covers the whole group after the toggle, and only a count above the limit acts, so
    // a sixth allergy tick is undone. That untick toggles the box again, but the count is then at
    // the limit and nothing more happens.
    if (ticked <= limit)
        return;
    m_app.ui().message(message);
    group[size_t(index)]->setChecked(false);
}

std::vector<QPlainTextEdit *> PatientProfileTab::editableBoxes() const
{
    // The 13 boxes that Update unlocks, Save locks again and clearProfile empties. The chart's
    // admitting boxes are handled separately.
    return {txtBriefHistory, txtSkin,       txtHeadNeck,      txtThorax,  txtAbdomen,      txtExtremeties, txtLympNodes,
            txtGenitalia,    txtRectal,     txtNeurological,  txtAllergyOthers, txtOtherPE, txtFMOthers};
}

void PatientProfileTab::clearProfile()
{
    // Returns to the first sub-tab.
    tabPatientProfile->setCurrentIndex(0);
    auto untick = [](auto &group) {
        for (QCheckBox *b : group)
            b->setChecked(false);
    };
    untick(chkAllergy);
    untick(chkPH);
    untick(chkFH);
    untick(chkPSH);
    // Emptying the slots means a later load with no stored record ticks nothing.
    allergySlots = {};
    phSlots = {};
    fhSlots = {};
    pshSlots = {};
    for (QPlainTextEdit *b : editableBoxes())
        b->clear();
}

void PatientProfileTab::ClearPatient()
{
    clearProfile();
    // An update in progress ends with the patient it was begun on: Save waits for Update.
    cmdSaveprofile->setEnabled(false);
}

void PatientProfileTab::LoadPatientProfile()
{
    clearProfile();
    auto untick = [](auto &group) {
        for (QCheckBox *b : group)
            b->setChecked(false);
    };

    // The last argument asks for the in-patient history record only when the ID is not a visit.
    const PatientProfile p = chart::LoadPatientProfile(m_app.db(), m_chart.txtPno->text(), m_chart.txtId->text(), !isVisit());
    // Without an allergy record the slots stay empty as clearProfile left them, so no allergy box
    // is ticked.
    if (p.hasAllergies) {
        allergySlots = p.allergies;
        txtAllergyOthers->setPlainText(p.allergyOthers);
    }
    // Each non-empty code ticks the box whose AllergyCodes entry equals it exactly; unknown codes
    // tick nothing.
    for (const QString &code : allergySlots)
        for (size_t b = 0; b < chkAllergy.size(); ++b)
            if (!code.isEmpty() && code == QLatin1String(AllergyCodes[b]))
                chkAllergy[b]->setChecked(true);

    untick(chkPH);
    untick(chkFH);
    untick(chkPSH);
    if (p.hasProfile) {
        phSlots = p.pastHistory;
        fhSlots = p.familyHistory;
        pshSlots = p.personalHistory;
        const std::pair<QPlainTextEdit *, const char *> texts[] = {
            {txtBriefHistory, "BriefHistory"}, {txtSkin, "PEskin"},           {txtHeadNeck, "PEheadneck"},
            {txtThorax, "PEthorax"},           {txtAbdomen, "PEabdomen"},     {txtExtremeties, "PEextremeties"},
            {txtLympNodes, "PElympnodes"},     {txtGenitalia, "PEgenitalia"}, {txtRectal, "PErectal"},
            {txtNeurological, "PEneurological"}, {txtOtherPE, "PEOthers"},   {txtFMOthers, "Others"}};
        // Every column named here must exist in the profile row, because p.text raises db::DbError
        // for an unknown name and the load stops there. "Others" fills the family history's others
        // box; the allergy others text comes from the allergy record.
        for (const auto &[box, column] : texts)
            box->setPlainText(p.text(QString::fromLatin1(column)));
    }
    // For an in-patient with a history record, its texts replace the brief history and other
    // examination texts read from the profile.
    if (p.hasHistory) {
        txtBriefHistory->setPlainText(p.briefHistory);
        txtOtherPE->setPlainText(p.physicalExamination);
    }
    // Ticking comes after the slots are set; with no profile the slots are empty and nothing is
    // ticked.
    tickNumbered(chkPH, phSlots);
    tickNumbered(chkFH, fhSlots);
    tickNumbered(chkPSH, pshSlots);
}

void PatientProfileTab::cmdUpdate_Click()
{
    for (QPlainTextEdit *b : editableBoxes())
        b->setReadOnly(false);
    // The admitting diagnosis and chief complaints become editable only for an in-patient, the
    // only case whose Save writes them.
    m_chart.txtADMDiagnosis->setReadOnly(isVisit());
    m_chart.txtChiefComplaints->setReadOnly(isVisit());
    cmdSaveprofile->setEnabled(true);
}

void PatientProfileTab::cmdSaveprofile_Click()
{
    // Codes are gathered from the ticks before validation; limitTicks keeps each group within its
    // slot count.
    const auto allergies = tickedCodes<5>(chkAllergy, [](size_t i) { return QString::fromLatin1(AllergyCodes[i]); });
    const auto past = tickedCodes<4>(chkPH, numbered);
    const auto family = tickedCodes<4>(chkFH, numbered);
    const auto personal = tickedCodes<3>(chkPSH, numbered);

    // Validation is asked again until it passes. Any answer but Yes to the prompt leaves without
    // saving, with the boxes still editable.
    while (!shell::frmTransaction_UserValidation::Validate(m_app, 0, m_chart.window())) {
        if (m_app.ui().message(QStringLiteral("Unable to continue this transaction! \nAre you sure you want to update "
                                              "the Patient Profile?"),
                               ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Message")) != ui::Answer::Yes)
            return;
    }

    try {
        const QDateTime now = m_app.GetServerDate();
        PatientProfileEntry e;
        e.hospNum = m_chart.txtPno->text();
        e.idNum = m_chart.txtId->text();
        e.allergies = allergies;
        e.allergyOthers = txtAllergyOthers->toPlainText();
        e.briefHistory = txtBriefHistory->toPlainText();
        e.skin = txtSkin->toPlainText();
        e.headNeck = txtHeadNeck->toPlainText();
        e.thorax = txtThorax->toPlainText();
        e.abdomen = txtAbdomen->toPlainText();
        e.extremeties = txtExtremeties->toPlainText();
        e.lympNodes = txtLympNodes->toPlainText();
        e.genitalia = txtGenitalia->toPlainText();
        e.rectal = txtRectal->toPlainText();
        e.neurological = txtNeurological->toPlainText();
        e.pastHistory = past;
        e.familyHistory = family;
        e.personalHistory = personal;
        // Stamped with the server time as month/day/year and a 12-hour clock with an AM/PM marker.
        e.updatedOn = now.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        e.user = m_app.CurrentUser->EmployeeCode();
        e.familyOthers = txtFMOthers->toPlainText();
        e.otherExamination = txtOtherPE->toPlainText();
        e.inPatient = !isVisit();
        e.admittingDiagnosis = m_chart.txtADMDiagnosis->text();
        e.chiefComplaints = m_chart.txtChiefComplaints->text();
        // Save is disabled before the write. A failure therefore leaves it off until Update is
        // pressed again, with the texts still editable and the slots unchanged.
        cmdSaveprofile->setEnabled(false);
        SavePatientProfile(m_app.db(), e);
    } catch (const db::DbError &e) {
        m_app.ui().message(QStringLiteral("Error While Saving Patient Profile  ") + e.text());
        return;
    }
    // The slots take the saved codes only once the write has succeeded.
    allergySlots = allergies;
    phSlots = past;
    fhSlots = family;
    pshSlots = personal;
    m_app.ui().message(QStringLiteral("Patient Profile Successfully Updated!"), ui::Buttons::OK, ui::Icon::Information,
                       QStringLiteral("Message"));
    for (QPlainTextEdit *b : editableBoxes())
        b->setReadOnly(true);
    m_chart.txtADMDiagnosis->setReadOnly(true);
    m_chart.txtChiefComplaints->setReadOnly(true);
    // The profile is saved; a failure here only leaves the header unread.
    ui::guardAction(m_app.ui(), chartFailure(), [this] { m_chart.ReloadPatientInfo(); });
}

void PatientProfileTab::cmdEXitProfile_Click()
{
    // Exit goes through the chart only when the patient name box is non-empty and does not start
    // with a space.
    if (!m_chart.txtPatient->text().startsWith(QLatin1Char(' ')) && !m_chart.txtPatient->text().isEmpty())
        m_chart.cmdExit_Click();
}

bool PatientProfileTab::eventFilter(QObject *watched, QEvent *event)
{
    // Return or Enter in the lymph nodes box is consumed and moves focus to the next widget
    // instead of adding a line. Every other key goes on as usual.
    if (watched == txtLympNodes && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::KeyRules::focusNext(txtLympNodes);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace chart
