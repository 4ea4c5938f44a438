/*
 * Enters or edits one patient's department registration and saves it. The constructor builds the
 * frames and connects the code look-ups, the hospital plan choice and the Save and Close buttons.
 * Load runs once, called by the opener or by the first show; it picks a mode from the application
 * state (FromMasterSearch, SelectedIDNum) and the members EditCorvanePatient and
 * CurrentlyRegistered, and fills the boxes from the database. While the user types, the event
 * filter moves the focus on Enter, filters name characters, and checks or looks up a box when the
 * focus leaves it. Save validates the form, passes entry() to saveRegistration, prints the form
 * for the saved admission number and clears the mode members.
 */
#include "registration/frmRegistration.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/CivilStatus.h"
#include "db/Database.h"
#include "registration/RegistrationLookups.h"
#include "registration/RegistrationSave.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "shell/ReportRunner.h"
#include "shell/modHelpers.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace registration {

namespace {

// "MM/dd/yyyy" of a stored date, "" when there is none (the box then shows its empty mask).
QString maskDate(const QString &stored)
{
    // For example "1980-05-17 00:00:00" gives "05/17/1980", and a text without an ISO date in its
    // first ten characters gives "".
    const QDate d = QDate::fromString(stored.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// The date of a "mm/dd/yyyy" text; invalid when it is none.
QDate parseMaskDate(const QString &text) { return QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy")); }

// True when the date text is a date neither before the lower bound nor after the upper bound;
// a bound that is blank or no date does not limit.
bool IsDateBetween(const QString &text, const QString &lower, const QString &upper)
{
    // A text that is no date, as the blank mask "  /  /    ", is never between; "05/17/1980" with
    // lower "" and upper "03/01/2024" is, "03/02/2024" with that upper is not.
    const QDate d = parseMaskDate(text);
    if (!d.isValid())
        return false;
    const QDate lo = parseMaskDate(lower), hi = parseMaskDate(upper);
    return (!lo.isValid() || d >= lo) && (!hi.isValid() || d <= hi);
}

QPushButton *dots(const char *name, QWidget *parent)
{
    // The "..." button beside a code box; a click runs that box's look-up.
    auto *b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(26);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus); // a click does not run the leaving check of the focused box
    return b;
}

} // namespace

frmRegistration::frmRegistration(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmRegistration"));
    setWindowTitle(QStringLiteral("Hemodialysis Registration"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The layout comes first, since each connection below needs its widgets.
    buildLayout();
    ui::dropControlCharacters(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ticks once a second while shown; showEvent starts the timer and hideEvent stops it.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmRegistration::Timer1Tick);

    // Either plan button applies the plan to the account boxes again.
    for (QRadioButton *option : optHospPlan)
        connect(option, &QRadioButton::clicked, this, [this] { applyHospitalPlan(); });
    // Each "..." button runs its look-up under ui::guardAction; the look-up's result is not used
    // here.
    const auto lookUp = [this](QPushButton *button, bool (frmRegistration::*lookup)()) {
        connect(button, &QPushButton::clicked, this,
                [this, lookup] { ui::guardAction(m_app.ui(), [&] { (this->*lookup)(); }); });
    };
    lookUp(cmdSearchZip, &frmRegistration::LookupZip);
    lookUp(cmdSearchNationality, &frmRegistration::LookupNationality);
    lookUp(cmdSearchReligion, &frmRegistration::LookupReligion);
    lookUp(cmdSearchAccount, &frmRegistration::LookupAccount);
    lookUp(cmdDoctor, &frmRegistration::LookupDoctor);
    // A code typed anew is looked up again when the box is left.
    connect(txtZipCode, &QLineEdit::textEdited, txtZipCodeName, &QLineEdit::clear);
    connect(txtNationalityID, &QLineEdit::textEdited, txtNationality, &QLineEdit::clear);
    connect(txtReligionID, &QLineEdit::textEdited, txtReligion, &QLineEdit::clear);
    connect(cmdSave, &QPushButton::clicked, this, &frmRegistration::saveClicked);
    connect(cmdClose, &QPushButton::clicked, this, &frmRegistration::closeClicked);
}

frmRegistration::~frmRegistration() = default;

void frmRegistration::buildLayout()
{
    // A maxLength of 0 leaves Qt's default limit.
    auto box = [this](const char *name, int maxLength = 0, bool readOnly = false) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        e->setReadOnly(readOnly);
        return e;
    };
    auto frame = [this](const QString &title, const char *name) {
        auto *g = new QGroupBox(title, this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };

    // Patient name
    fraName = frame(QStringLiteral("Patient Name"), "fraName");
    // The names start read-only; UnlockNames makes them editable when the master search opens the
    // dialog.
    txtLastName = box("txtLastName", 0, true);
    txtFirstName = box("txtFirstName", 0, true);
    txtMiddleName = box("txtMiddleName", 0, true);
    auto *gName = new QGridLayout(fraName);
    gName->addWidget(ui::caption(QStringLiteral("Last Name"), fraName), 0, 0);
    gName->addWidget(ui::caption(QStringLiteral("First Name"), fraName), 0, 1);
    gName->addWidget(ui::caption(QStringLiteral("Middle Name"), fraName), 0, 2);
    gName->addWidget(txtLastName, 1, 0);
    gName->addWidget(txtFirstName, 1, 1);
    gName->addWidget(txtMiddleName, 1, 2);
    fraName->setStyleSheet(QStringLiteral("QGroupBox { color: #ff0000; }"));

    fraGender = frame(QStringLiteral("Gender"), "fraGender");
    optMale = new QRadioButton(QStringLiteral("Male"), fraGender);
    optMale->setObjectName(QStringLiteral("optMale"));
    optFemale = new QRadioButton(QStringLiteral("Female"), fraGender);
    optFemale->setObjectName(QStringLiteral("optFemale"));
    auto *gGender = new QHBoxLayout(fraGender);
    gGender->addWidget(optMale);
    gGender->addWidget(optFemale);
    fraGender->setStyleSheet(QStringLiteral("QGroupBox { color: #ff0000; } QRadioButton { color: black; }"));

    fraBirth = frame(QString(), "fraBirth");
    txtBirthDate = box("txtBirthDate");
    // With a space as the blank character, the empty mask displays "  /  /    ", whose trimmed
    // form "/  /" CheckBirthDate and ValidateRegistration read as no date.
    txtBirthDate->setInputMask(QStringLiteral("99/99/9999; "));
    txtBirthDate->setMinimumWidth(95);
    // The age is written by CheckBirthDate or by the opener, never typed.
    txtAge = box("txtAge", 0, true);
    txtAge->setEnabled(false);
    auto *gBirth = new QGridLayout(fraBirth);
    gBirth->addWidget(ui::caption(QStringLiteral("Birth Date"), fraBirth, ui::CaptionLook::Red), 0, 0);
    gBirth->addWidget(ui::caption(QStringLiteral("Age"), fraBirth), 0, 1);
    gBirth->addWidget(txtBirthDate, 1, 0);
    gBirth->addWidget(txtAge, 1, 1);

    fraHospital = frame(QStringLiteral("Hospital Information"), "fraHospital");
    // The number boxes are read-only; code fills them.
    txtHospNum = box("txtHospNum", 0, true);
    txtIDNum = box("txtIDNum", 0, true);
    txtKVNum = box("txtKVNum", 0, true);
    // Load sets the admission date from the server; it is the upper bound of the birth date.
    dtAdmDate = new QDateEdit(fraHospital);
    dtAdmDate->setObjectName(QStringLiteral("dtAdmDate"));
    dtAdmDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtAdmDate->setCalendarPopup(true);
    txtTime = box("txtTime", 0, true);
    auto *gHosp = new QGridLayout(fraHospital);
    const QString hospCaptions[] = {QStringLiteral("Hospital #"), QStringLiteral("Admission #"),
                                    QStringLiteral("Corvane #"), QStringLiteral("Date"), QStringLiteral("Time")};
    QWidget *hospBoxes[] = {txtHospNum, txtIDNum, txtKVNum, dtAdmDate, txtTime};
    for (int i = 0; i < 5; ++i) {
        gHosp->addWidget(ui::caption(hospCaptions[i], fraHospital), i, 0);
        gHosp->addWidget(hospBoxes[i], i, 1);
    }

    fraPersonal = frame(QStringLiteral("Personal Information"), "fraPersonal");
    txtBirthPlace = box("txtBirthPlace", 100);
    txtHouseStreet = box("txtHouseStreet", 100);
    txtBarangay = box("txtBarangay", 100);
    txtZipCode = box("txtZipCode", 6);
    // A name box beside a code box is read-only and disabled; only a look-up or a load fills it.
    txtZipCodeName = box("txtZipCodeName_4", 0, true);
    txtZipCodeName->setEnabled(false);
    cmdSearchZip = dots("cmdSearchZip", fraPersonal);
    cboCivilStatus = new QComboBox(fraPersonal);
    cboCivilStatus->setObjectName(QStringLiteral("cboCivilStatus"));
    cboCivilStatus->addItems(db::civilStatusNames());
    // Index -1 shows no civil status until one is chosen; ValidateRegistration refuses a blank
    // one.
    cboCivilStatus->setCurrentIndex(-1);
    txtOccupation = box("txtOccupation", 30);
    txtNationalityID = box("txtNationalityID");
    txtNationality = box("txtNationality", 0, true);
    txtNationality->setEnabled(false);
    cmdSearchNationality = dots("cmdSearchNationality", fraPersonal);
    txtEmail = box("txtEmail");
    txtMobile = box("txtMobile", 11);
    txtTelNum = box("txtTelNum", 12);
    txtReligionID = box("txtReligionID");
    txtReligion = box("txtReligion", 0, true);
    txtReligion->setEnabled(false);
    cmdSearchReligion = dots("cmdSearchReligion", fraPersonal);
    auto *gPers = new QGridLayout(fraPersonal);
    int r = 0;
    // With one widget the line spans columns 1 to 3; with a code box it holds the code, the "..."
    // button and the name in columns 1, 2 and 3.
    auto line = [&](const QString &text, bool red, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr) {
        gPers->addWidget(ui::caption(text, fraPersonal, red ? ui::CaptionLook::Red : ui::CaptionLook::Plain), r, 0);
        if (!b) {
            gPers->addWidget(a, r, 1, 1, 3);
        } else {
            gPers->addWidget(a, r, 1);
            gPers->addWidget(c, r, 2);
            gPers->addWidget(b, r, 3);
        }
        ++r;
    };
    line(QStringLiteral("Birth Place"), false, txtBirthPlace);
    line(QStringLiteral("House/St.#"), false, txtHouseStreet);
    line(QStringLiteral("Barangay"), false, txtBarangay);
    line(QStringLiteral("Town/Prov."), true, txtZipCode, txtZipCodeName, cmdSearchZip);
    line(QStringLiteral("Civil Status"), true, cboCivilStatus);
    line(QStringLiteral("Occupation"), false, txtOccupation);
    line(QStringLiteral("Nationality"), true, txtNationalityID, txtNationality, cmdSearchNationality);
    line(QStringLiteral("E-mail "), false, txtEmail);
    line(QStringLiteral("Mobile #"), false, txtMobile);
    line(QStringLiteral("Tel.#"), false, txtTelNum);
    line(QStringLiteral("Religion"), true, txtReligionID, txtReligion, cmdSearchReligion);
    gPers->setColumnStretch(3, 1);
    for (QLineEdit *code : {txtZipCode, txtNationalityID, txtReligionID})
        code->setFixedWidth(70);

    // Each pair writes the new box into the member its pointer names and takes captions in the
    // same order, so there must be at least as many captions as boxes.
    auto pairFrame = [&](const QString &title, const char *name, const QStringList &captions,
                         std::initializer_list<std::pair<QLineEdit **, const char *>> boxes) {
        QGroupBox *g = frame(title, name);
        auto *grid = new QGridLayout(g);
        int i = 0;
        for (const auto &[target, objName] : boxes) {
            *target = box(objName, 100);
            grid->addWidget(ui::caption(captions.at(i), g), i, 0);
            grid->addWidget(*target, i, 1);
            ++i;
        }
        return g;
    };
    fraSpouse = pairFrame(QStringLiteral("Spouse Information"), "fraSpouse",
                          {QStringLiteral("Name"), QStringLiteral("Employer")},
                          {{&txtSpouse, "txtSpouse"}, {&txtSpouseEmployer, "txtSpouseEmployer"}});
    fraParents = pairFrame(QStringLiteral("Name of Parents (if minor/child)"), "fraParents",
                           {QStringLiteral("Father"), QStringLiteral("Mother")},
                           {{&txtFather, "txtFather"}, {&txtMother, "txtMother"}});
    fraContact = pairFrame(QStringLiteral("Person to notify in case of emergency"), "fraContact",
                           {QStringLiteral("Name"), QStringLiteral("Relationship"), QStringLiteral("Address"),
                            QStringLiteral("Contact No.")},
                           {{&txtContactName, "txtContactName"},
                            {&txtContactRelation, "txtContactRelation"},
                            {&txtContactAddress, "txtContactAddress"},
                            {&txtContactContact, "txtContactContact"}});

    fraDoctor = frame(QString(), "fraDoctor");
    txtDoctorID = box("txtDoctorID", 6);
    txtDoctorID->setFixedWidth(70);
    // The doctor's name is filled only by LookupDoctor or a load.
    txtDoctorName = box("txtDoctorName", 30, true);
    txtDoctorName->setEnabled(false);
    cmdDoctor = dots("cmdDoctor", fraDoctor);
    auto *gDoc = new QHBoxLayout(fraDoctor);
    gDoc->addWidget(ui::caption(QStringLiteral("Attending Physician"), fraDoctor, ui::CaptionLook::Red));
    gDoc->addWidget(txtDoctorID);
    gDoc->addWidget(cmdDoctor);
    gDoc->addWidget(txtDoctorName, 1);

    fraPlan = frame(QStringLiteral("Hospital Plan"), "fraPlan");
    fraPlan->setStyleSheet(QStringLiteral("QGroupBox { color: #ff0000; } QRadioButton { color: black; }"));
    optHospPlan[PersonalPlan] = new QRadioButton(QStringLiteral("Personal"), fraPlan);
    optHospPlan[PersonalPlan]->setObjectName(QStringLiteral("optHospPlan_0"));
    optHospPlan[CompanyPlan] = new QRadioButton(QStringLiteral("Company / HMO"), fraPlan);
    optHospPlan[CompanyPlan]->setObjectName(QStringLiteral("optHospPlan_1"));
    txtAccountID = box("txtAccountID");
    txtAccountID->setFixedWidth(90);
    txtAccount = box("txtAccount", 0, true);
    txtAccount->setEnabled(false);
    cmdSearchAccount = dots("cmdSearchAccount", fraPlan);
    // The account search starts disabled; applyHospitalPlan enables it for a company plan.
    cmdSearchAccount->setEnabled(false);
    auto *gPlan = new QGridLayout(fraPlan);
    gPlan->addWidget(optHospPlan[PersonalPlan], 0, 0);
    gPlan->addWidget(optHospPlan[CompanyPlan], 0, 1, 1, 2);
    gPlan->addWidget(ui::caption(QStringLiteral("Account #"), fraPlan), 1, 0);
    gPlan->addWidget(txtAccountID, 1, 1);
    gPlan->addWidget(cmdSearchAccount, 1, 2);
    gPlan->addWidget(txtAccount, 2, 0, 1, 4);
    gPlan->setColumnStretch(3, 1);

    fraDiagnosis = frame(QStringLiteral("Admitting Diagnosis"), "fraDiagnosis");
    txtChiefComplain = new QTextEdit(fraDiagnosis);
    txtChiefComplain->setObjectName(QStringLiteral("txtChiefComplain"));
    txtChiefComplain->setAcceptRichText(false);
    // Tab leaves the diagnosis, and the event filter leaves Enter to it so it can start a new
    // line.
    txtChiefComplain->setTabChangesFocus(true);
    txtChiefComplain->setMinimumHeight(60);
    (new QVBoxLayout(fraDiagnosis))->addWidget(txtChiefComplain);

    cmdSave = new QPushButton(QStringLiteral("&Save/Print"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(fraName, 3);
    top->addWidget(fraGender, 1);
    top->addWidget(fraBirth, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(fraPersonal);
    left->addWidget(fraDoctor);
    left->addWidget(fraDiagnosis);
    auto *right = new QVBoxLayout;
    right->addWidget(fraHospital);
    right->addWidget(fraPlan);
    right->addWidget(fraSpouse);
    right->addWidget(fraParents);
    right->addWidget(fraContact);
    right->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(middle);
    all->addLayout(buttons);
    // Lines close together, so that the whole form fits a screen of 800 pixels under a title
    // bar and a panel.
    for (QGroupBox *g : findChildren<QGroupBox *>())
        if (QLayout *l = g->layout()) {
            l->setSpacing(3);
            l->setContentsMargins(6, 2, 6, 4);
        }
    all->setSpacing(4);
    top->setSpacing(4);
    left->setSpacing(2);
    right->setSpacing(2);
    // The designed width; as tall as the form asks where the screen has room, else the
    // diagnosis box gives up lines so that the dialog fits the screen (see ui/ScreenFit).
    setFixedWidth(ui::twips(13800));
    setMinimumHeight(minimumSizeHint().height());
    resize(width(), sizeHint().height());

    // Typing rules: names and the diagnosis through the name filter, the other boxes upper-cased.
    for (QLineEdit *b : {txtBirthPlace, txtHouseStreet, txtBarangay, txtOccupation})
        ui::KeyRules::upperCase(b);
    // These widgets get Enter moving on, the name filter, the gender keys and the checks on
    // leaving; a widget not listed, as txtTelNum, gets none of these.
    for (QObject *o : std::initializer_list<QObject *>{txtLastName, txtFirstName, txtMiddleName, txtChiefComplain,
                                                       optMale, optFemale, txtBirthDate, txtBirthPlace, txtHouseStreet,
                                                       txtBarangay, txtZipCode, cboCivilStatus, txtDoctorID,
                                                       txtOccupation, txtNationalityID, txtEmail, txtMobile,
                                                       txtReligionID, txtAccountID})
        o->installEventFilter(this);
}

Dernival::clsCodeSearch &frmRegistration::codeSearch()
{
    // The application's shared searcher is used when there is one; otherwise one is made on first
    // use, owned here and tied to the application's database.
    if (m_app.CodeSearch)
        return *m_app.CodeSearch;
    if (!m_ownCodeSearch) {
        m_ownCodeSearch = std::make_unique<Dernival::clsCodeSearch>(m_app.componentEnv());
        m_ownCodeSearch->Connection = &m_app.db();
    }
    return *m_ownCodeSearch;
}

void frmRegistration::Load()
{
    // Runs only once; an opener calls it before filling boxes, and the show's later call then
    // changes nothing.
    if (m_loaded)
        return;
    m_loaded = true;
    dtAdmDate->setDate(m_app.db().serverNow().date());
    // The tick runs now so the time shows before the timer's first second.
    Timer1Tick();
    // From a card look-up, the patient of SelectedHospNum is loaded and the admission and Corvane
    // numbers are left as markers for new ones.
    if (m_app.FromMasterSearch) {
        LoadPatientByHospitalNo();
        txtIDNum->setText(Marker());
        txtKVNum->setText(Marker());
        m_app.PatientType = QStringLiteral("O");
    }
    // An ID number ending in "B" gives type "O", any other "I"; for example "123456B" gives "O".
    const QString typeOf = m_app.SelectedIDNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O")
                                                                                       : QStringLiteral("I");
    // Editing loads the stored registration and its Corvane case number; a current registration
    // loads the same way but leaves the Corvane number as a marker. Both run after the card branch
    // and can overwrite what it loaded.
    if (EditCorvanePatient) {
        m_app.PatientType = typeOf;
        CurrentlyRegistered = false;
        LoadPatientByIDNo();
        txtKVNum->setText(shell::GetKVCaseNumber(m_app, m_app.SelectedIDNum));
    } else if (CurrentlyRegistered) {
        m_app.PatientType = typeOf;
        LoadPatientByIDNo();
        txtKVNum->setText(Marker());
    }
}

void frmRegistration::showPatientRow(const std::function<QString(const char *)> &t)
{
    // Each field comes through t, which gives trimmed text; the ID and hospital numbers come from
    // the application state, not from the row.
    txtLastName->setText(t("LastName"));
    txtFirstName->setText(t("FirstName"));
    txtMiddleName->setText(t("MiddleName"));
    // A sex other than "M" or "F" leaves both buttons unchecked.
    optMale->setChecked(t("Sex") == QLatin1String("M"));
    optFemale->setChecked(t("Sex") == QLatin1String("F"));
    txtBirthDate->setText(maskDate(t("BirthDate")));
    txtAge->setText(t("Age"));
    txtIDNum->setText(m_app.SelectedIDNum);
    txtHospNum->setText(m_app.SelectedHospNum);
    txtBirthPlace->setText(t("BirthPlace"));
    txtHouseStreet->setText(t("HouseStreet"));
    txtBarangay->setText(t("Barangay"));
    txtOccupation->setText(t("Occupation"));
    txtNationalityID->setText(t("NationalityID"));
    txtNationality->setText(t("Nationality"));
    txtEmail->setText(t("Email"));
    txtMobile->setText(t("CellNum"));
    txtTelNum->setText(t("TelNum"));
    txtReligionID->setText(t("ReligionID"));
    txtReligion->setText(t("Religion"));
    txtZipCode->setText(t("ZipCode"));
    txtZipCodeName->setText(t("Address"));
    txtSpouse->setText(t("Spouse"));
    txtSpouseEmployer->setText(t("SpouseEmpName"));
    txtContactName->setText(t("ContactName"));
    txtContactRelation->setText(t("ContactRelation"));
    txtContactAddress->setText(t("ContactAddress"));
    txtContactContact->setText(t("ContactTelNum"));
    txtFather->setText(t("Father"));
    txtMother->setText(t("Mother"));
}

void frmRegistration::LoadPatientByIDNo()
{
    // The patient type, Pno and IDNo select the row; no row leaves the boxes as they are.
    db::RowSet rs = PatientInfoByIDNo(m_app.db(), m_app.PatientType, Pno, IDNo);
    if (!rs.next())
        return;
    auto t = [&rs](const char *c) { return rs.text(QString::fromLatin1(c)).trimmed(); };
    showPatientRow(t);
    const QString civil = t("CivilStatus");
    // A blank civil status shows "Single".
    if (civil.isEmpty())
        cboCivilStatus->setCurrentText(QStringLiteral("Single"));
    else
        SelectCivilStatus(civil);
    // The plan is set before the account boxes are filled, because applyHospitalPlan clears or
    // overwrites them.
    SetHospitalPlan(t("Account") != QLatin1String("PERSONAL"));
    txtAccountID->setText(t("AccountNum"));
    txtAccount->setText(t("Account"));
    const QDate registered = QDate::fromString(t("DateRegistered").left(10), Qt::ISODate);
    if (registered.isValid())
        dtAdmDate->setDate(registered);
    const bool inPatient = m_app.PatientType == QLatin1String("I");
    // Inpatient rows hold the doctor and the complaint in other columns than outpatient rows.
    txtDoctorID->setText(inPatient ? t("attendingdr1") : t("DoctorID1"));
    txtChiefComplain->setPlainText(inPatient ? t("ChiefComplaint") : t("ChiefComplaints"));
    txtDoctorName->setText(t("DoctorName"));
}

void frmRegistration::LoadPatientByHospitalNo()
{
    db::RowSet rs = PatientInfoByHospitalNo(m_app.db(), m_app.SelectedHospNum);
    if (!rs.next())
        return;
    auto t = [&rs](const char *c) { return rs.text(QString::fromLatin1(c)).trimmed(); };
    showPatientRow(t);
    const QString civil = t("CivilStatus");
    SelectCivilStatus(civil.isEmpty() ? QStringLiteral("Single") : civil);
    // Only a personal account resets the plan; otherwise the plan buttons keep their state, and in
    // both cases the account number becomes the hospital number.
    if (t("Account") == QLatin1String("PERSONAL"))
        SetHospitalPlan(false);
    txtAccountID->setText(m_app.SelectedHospNum);
    txtAccount->setText(t("Account"));
}

void frmRegistration::UnlockNames()
{
    for (QLineEdit *b : {txtLastName, txtFirstName, txtMiddleName})
        b->setReadOnly(false);
}

void frmRegistration::EnableFrames()
{
    for (QGroupBox *g : {fraPersonal, fraPlan, fraDiagnosis, fraGender, fraBirth, fraDoctor})
        g->setEnabled(true);
}

void frmRegistration::SelectCivilStatus(const QString &name)
{
    for (int i = 0; i < cboCivilStatus->count(); ++i) {
        const QString entry = cboCivilStatus->itemText(i);
        // The list's "Widow" matches the stored "WIDOW/ER"; other entries must equal the name
        // exactly. A name that matches no entry leaves the selection as it was.
        const QString compared = entry == QLatin1String("Widow") ? QStringLiteral("WIDOW/ER") : entry;
        if (compared == name) {
            cboCivilStatus->setCurrentIndex(i);
            return;
        }
    }
}

void frmRegistration::SetHospitalPlan(bool company)
{
    // setChecked emits no clicked signal, so the plan is applied directly.
    optHospPlan[company ? CompanyPlan : PersonalPlan]->setChecked(true);
    applyHospitalPlan();
}

void frmRegistration::applyHospitalPlan()
{
    // A company plan clears the account boxes for a typed account and enables its search. A
    // personal plan makes the account number the hospital number (a marker for a new patient) and
    // the account name "PERSONAL", both fixed.
    if (optHospPlan[CompanyPlan]->isChecked()) {
        txtAccountID->setReadOnly(false);
        txtAccountID->clear();
        txtAccount->clear();
        cmdSearchAccount->setEnabled(true);
    } else {
        txtAccountID->setText(txtHospNum->text());
        txtAccount->setText(QStringLiteral("PERSONAL"));
        txtAccountID->setReadOnly(true);
        cmdSearchAccount->setEnabled(false);
    }
}

namespace {
void invalidCode(shell::AppState &app, std::initializer_list<QLineEdit *> boxes)
{
    app.ui().message(QStringLiteral("Invalid code."), ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
    // The code and its name are both cleared, so the code box is empty for a new code.
    for (QLineEdit *b : boxes)
        b->clear();
}
} // namespace

bool frmRegistration::LookupZip()
{
    AddressRecord a;
    if (!SearchAddress(m_app, txtZipCode->text(), a)) {
        invalidCode(m_app, {txtZipCode, txtZipCodeName});
        return false;
    }
    txtZipCode->setText(a.ResultCode);
    // The name reads "TOWN, PROVINCE" from the record, the town trimmed.
    txtZipCodeName->setText(a.Town.trimmed() + QStringLiteral(", ") + a.Province);
    // Success moves the focus to the next box to fill.
    cboCivilStatus->setFocus();
    return true;
}

bool frmRegistration::LookupDoctor()
{
    Dernival::clsCodeSearch &cs = codeSearch();
    if (!cs.SearchListing(Dernival::clsCodeSearch::Doctor, txtDoctorID->text())) {
        invalidCode(m_app, {txtDoctorID, txtDoctorName});
        return false;
    }
    // The searcher's record holds the doctor found; its code replaces the typed one.
    const Dernival::CodeRecord &d = cs.DoctorRecord;
    // For example "DR. LAST, FIRST MIDDLE".
    txtDoctorName->setText(QStringLiteral("DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName +
                           QLatin1Char(' ') + d.MiddleName);
    txtDoctorID->setText(d.ResultCode);
    return true;
}

bool frmRegistration::LookupReligion()
{
    ReligionRecord r;
    if (!SearchReligion(m_app, txtReligionID->text(), r)) {
        invalidCode(m_app, {txtReligionID, txtReligion});
        return false;
    }
    txtReligionID->setText(r.ResultCode);
    txtReligion->setText(r.Religion);
    txtChiefComplain->setFocus();
    return true;
}

bool frmRegistration::LookupAccount()
{
    CompanyRecord c;
    if (!SearchCompany(m_app, txtAccountID->text(), c)) {
        invalidCode(m_app, {txtAccountID, txtAccount});
        return false;
    }
    txtAccountID->setText(c.AccountNumber);
    txtAccount->setText(c.CompanyName);
    return true;
}

bool frmRegistration::LookupNationality()
{
    NationalityRecord n;
    if (!SearchNationality(m_app, txtNationalityID->text(), n)) {
        invalidCode(m_app, {txtNationalityID, txtNationality});
        // This is the one look-up that also puts the focus back in its code box after a failure.
        txtNationalityID->setFocus();
        return false;
    }
    txtNationalityID->setText(n.ResultCode);
    txtNationality->setText(n.Nationality);
    txtEmail->setFocus();
    return true;
}

bool frmRegistration::CheckBirthDate()
{
    // cancel marks a blank date, for which the function returns false.
    bool cancel = false;
    try {
        txtAge->setEnabled(false);
        const QString text = txtBirthDate->displayText();
        // The blank mask trims to "/  /".
        const bool empty = text.trimmed() == QLatin1String("/  /") || text.trimmed().isEmpty();
        if (empty) {
            m_app.ui().message(QStringLiteral("Please enter the patient's Birthdate"), ui::Buttons::OK, ui::Icon::None,
                               QStringLiteral("Notification"));
            cancel = true;
            txtBirthDate->setFocus();
        }
        // The admission date is the upper bound; a birth date of "03/02/2024" with admission on
        // 03/01/2024 is refused.
        const QString upper = dtAdmDate->date().toString(QStringLiteral("MM/dd/yyyy"));
        if (!IsDateBetween(text, QString(), upper)) {
            // A blank date fails the range check too; its message was shown above, so it returns
            // without a second one.
            if (empty)
                return !cancel;
            m_app.ui().message(invalidBirthDate(text, dtAdmDate->date()), ui::Buttons::OK, ui::Icon::Information,
                               QStringLiteral("Notification"));
            txtBirthDate->setFocus();
            return false;
        }
        const QDate born = parseMaskDate(text);
        // This check is skipped while ServerDate is not valid.
        if (m_app.ServerDate.isValid() && born > m_app.ServerDate.date()) {
            m_app.ui().message(QStringLiteral("Birthdate must not be greater than date today."), ui::Buttons::OK,
                               ui::Icon::Information, QStringLiteral("Notification"));
            return !cancel;
        }
        // The age is counted up to the admission date and written to the age box.
        const qint16 age = shell::ComputeAge(m_app, born.toString(QStringLiteral("MM/dd/yyyy")), upper);
        txtAge->setText(QString::number(age));
        // Above 150 years the user must confirm; No sends the focus back to the date.
        if (age > 150) {
            const ui::Answer a = m_app.ui().message(
                QStringLiteral("The patient is more than '%1' years old. Is this true?").arg(age), ui::Buttons::YesNo,
                ui::Icon::Information, QStringLiteral("Notification"));
            if (a == ui::Answer::No) {
                txtBirthDate->setFocus();
                return false;
            }
        }
    } catch (const db::DbError &e) {
        m_app.ui().message(e.text(), ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Error"));
        return false;
    }
    return !cancel;
}

bool frmRegistration::CheckMobile()
{
    const QString t = txtMobile->text();
    // More than 10 characters, all digits, passes; with the box's limit of 11 that means exactly
    // 11, as "09191234567".
    if (t.length() > 10 && shell::IsAllDigits(t)) {
        txtTelNum->setFocus();
        return true;
    }
    m_app.ui().message(QStringLiteral("Invalid mobile number. Format should look like this '09191234567'"),
                       ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
    txtReligionID->setFocus();
    return false;
}

void frmRegistration::Timer1Tick()
{
    try {
        const QDateTime now = m_app.GetServerDate();
        // The time reads like "02:05:09 PM".
        txtTime->setText(now.toString(QStringLiteral("hh:mm:ss AP")));
    } catch (const db::DbError &) {
        // The clock keeps its last time; the next tick asks again.
    }
}

namespace {

// A box holding exactly the marker has no real number yet.
bool isMarker(const QLineEdit *box) { return box->text() == frmRegistration::Marker(); }

// Refuses the save with a message and puts the focus on the box.
bool refuse(shell::AppState &app, const QString &text, ui::Icon icon, const QString &title, QWidget *focus)
{
    // Always returns false, so a check can end with return refuse(...).
    app.ui().message(text, ui::Buttons::OK, icon, title);
    if (focus)
        focus->setFocus();
    return false;
}

} // namespace

bool frmRegistration::ValidateRegistration()
{
    const QString notification = QStringLiteral("Notification");
    const auto empty = [](const QLineEdit *box) { return box->text().trimmed().isEmpty(); };
    // The checks run in form order and stop at the first failure, whose box gets the focus.
    if (empty(txtLastName))
        return refuse(m_app, QStringLiteral("Last name should not be empty."), ui::Icon::Critical, notification,
                      txtLastName);
    if (empty(txtFirstName))
        return refuse(m_app, QStringLiteral("First name should not be empty."), ui::Icon::Critical, notification,
                      txtFirstName);
    if (!optMale->isChecked() && !optFemale->isChecked()) {
        refuse(m_app, QStringLiteral("Gender is required."), ui::Icon::Information, notification, optMale);
        // The button is unchecked after the focus moves to it.
        optMale->setChecked(false);
        return false;
    }
    if (ui::refuseTypedDate(m_app.ui(), {{dtAdmDate, QStringLiteral("Date")}}, notification))
        return false;
    if (txtBirthDate->displayText().trimmed() == QLatin1String("/  /"))
        return refuse(m_app, QStringLiteral("Please enter the birthdate"), ui::Icon::None, notification, txtBirthDate);
    // An empty refusal from birthDateRefusal means the date is accepted against the server's date.
    const QString birthRefusal = birthDateRefusal(txtBirthDate->displayText(), m_app.db().serverNow().date());
    if (!birthRefusal.isEmpty())
        return refuse(m_app, birthRefusal, ui::Icon::Information, notification, txtBirthDate);
    // Each code needs its name too; only a successful look-up fills the name, so a typed code that
    // was never looked up fails here.
    if (empty(txtZipCode) || empty(txtZipCodeName))
        return refuse(m_app, QStringLiteral("Zip code is required."), ui::Icon::None, notification, txtZipCode);
    // The civil status has no box to focus.
    if (cboCivilStatus->currentText().trimmed().isEmpty())
        return refuse(m_app, QStringLiteral("Civil status is required."), ui::Icon::None, notification, nullptr);
    if (empty(txtNationalityID) || empty(txtNationality))
        return refuse(m_app, QStringLiteral("Nationality is required."), ui::Icon::None, notification,
                      txtNationalityID);
    if (empty(txtReligionID) || empty(txtReligion))
        return refuse(m_app, QStringLiteral("Religion is required."), ui::Icon::None, notification, txtReligionID);
    if (empty(txtDoctorID) || empty(txtDoctorName))
        return refuse(m_app, QStringLiteral("Attending doctor is required."), ui::Icon::None, notification,
                      txtDoctorID);
    // Every road that registers a patient already on file is checked: the patient list's
    // (Pno) and the master search's (the hospital number box).
    const QString hospNum = !Pno.trimmed().isEmpty() ? Pno.trimmed()
                            : isMarker(txtHospNum)   ? QString()
                                                     : txtHospNum->text().trimmed();
    // Editing skips this check; a marker hospital number with no Pno gives an empty number and
    // skips it too.
    if (!EditCorvanePatient && !hospNum.isEmpty() && shell::IsKVPatientActive(m_app, hospNum))
        return refuse(m_app, QStringLiteral("This patient is currently registered as Corvane patient."),
                      ui::Icon::Information, QStringLiteral("Message"), nullptr);
    return true;
}

RegistrationEntry frmRegistration::entry() const
{
    RegistrationEntry e;
    e.hospNum = txtHospNum->text();
    e.idNum = txtIDNum->text();
    e.kvNum = txtKVNum->text();
    e.lastName = txtLastName->text();
    e.firstName = txtFirstName->text();
    e.middleName = txtMiddleName->text();
    // Neither gender checked gives an empty sex.
    e.sex = optMale->isChecked() ? QStringLiteral("M") : optFemale->isChecked() ? QStringLiteral("F") : QString();
    // The birth date goes as the mask displays it, "MM/dd/yyyy".
    e.birthDate = txtBirthDate->displayText();
    e.age = txtAge->text();
    // The combo's index, -1 when none is chosen.
    e.civilStatus = cboCivilStatus->currentIndex();
    e.houseStreet = txtHouseStreet->text();
    e.barangay = txtBarangay->text();
    e.zipCode = txtZipCode->text();
    e.mobile = txtMobile->text();
    e.telephone = txtTelNum->text();
    e.email = txtEmail->text();
    e.occupation = txtOccupation->text();
    e.birthPlace = txtBirthPlace->text();
    e.nationalityId = txtNationalityID->text();
    e.religionId = txtReligionID->text();
    e.spouse = txtSpouse->text();
    e.spouseEmployer = txtSpouseEmployer->text();
    e.father = txtFather->text();
    e.mother = txtMother->text();
    e.contactName = txtContactName->text();
    e.contactRelation = txtContactRelation->text();
    e.contactAddress = txtContactAddress->text();
    e.contactNumber = txtContactContact->text();
    e.doctorId = txtDoctorID->text();
    e.accountId = txtAccountID->text();
    e.chiefComplaint = txtChiefComplain->toPlainText();
    e.patientType = m_app.PatientType;
    e.edit = EditCorvanePatient;
    return e;
}

bool frmRegistration::SaveRegistration()
{
    using Outcome = RegistrationResult::Outcome;
    // The results are cleared first, so a failed save leaves no numbers from an earlier one.
    m_failure.clear();
    m_hospNum.clear();
    m_idNum.clear();
    m_kvNum.clear();
    // A marker hospital or admission number makes the registration an outpatient one, "O".
    if (isMarker(txtHospNum) || isMarker(txtIDNum))
        m_app.PatientType = QStringLiteral("O");
    try {
        // The question comes before any number is drawn, so declining uses up none.
        if (isMarker(txtHospNum)) {
            const QString age = txtAge->text().trimmed();
            // A blank age counts as 0.
            if (hasSimilarPatients(m_app.db(), txtLastName->text(), txtFirstName->text(), age.isEmpty() ? 0 : age.toInt()) &&
                m_app.ui().message(QStringLiteral("There is a registered patient(s) with the same last name, first "
                                                  "name and age. Would you like to continue?"),
                                   ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("NOTIFICATION")) == ui::Answer::No) {
                m_app.ui().message(QStringLiteral("Registration Cancelled."));
                return false;
            }
        }
        const RegistrationResult saved = saveRegistration(m_app, entry());
        m_failure = saved.failure;
        // Only Saved returns true; each other outcome shows its message and returns false, and
        // saveClicked then adds m_failure to its own message.
        switch (saved.outcome) {
        case Outcome::Saved:
            m_hospNum = saved.hospNum;
            m_idNum = saved.idNum;
            m_kvNum = saved.kvNum;
            return true;
        case Outcome::BadDepartmentNumber:
            m_app.ui().message(QStringLiteral("There's an error while saving. "), ui::Buttons::OK, ui::Icon::Critical,
                               QStringLiteral("Message"));
            break;
        case Outcome::BadBirthDate:
            m_app.ui().message(birthDateRefusal(txtBirthDate->displayText(), m_app.db().serverNow().date()),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
            break;
        case Outcome::NoHospitalNumber:
            m_app.ui().message(QStringLiteral("Unable to assign a new hospnum"), ui::Buttons::OK, ui::Icon::Critical,
                               QStringLiteral("Error"));
            break;
        case Outcome::NoVisitNumber:
            m_app.ui().message(QStringLiteral("Unable to generate new OPD number."), ui::Buttons::OK,
                               ui::Icon::Information, QStringLiteral("Notification"));
            break;
        case Outcome::AlreadyRegistered:
            m_app.ui().message(QStringLiteral("This patient is currently registered as Corvane patient."),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            break;
        }
        return false;
    } catch (const db::DbError &e) {
        // The database error's text is kept for saveClicked's message.
        m_failure = e.text();
        return false;
    }
}

bool frmRegistration::printForm()
{
    // The report takes the saved admission number; the result is guardAction's.
    return ui::guardAction(m_app.ui(), [this] {
        shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("KVRegistrationForm.RPT")), {m_idNum});
        shell::ShowReport(m_app, false, QStringLiteral("Print Registration Form"), false, true);
    });
}

void frmRegistration::saveClicked()
{
    bool valid = false;
    // Validation runs under guardAction with a critical icon; valid stays false unless it
    // completes and passes, so nothing is saved otherwise.
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [&] { valid = ValidateRegistration(); });
    if (!valid)
        return;
    if (!SaveRegistration()) {
        QString text = QStringLiteral("Registration failed.");
        // The failure text is appended only when the save gave one.
        if (!m_failure.isEmpty())
            text += QStringLiteral("\n\n") + m_failure;
        m_app.ui().message(text, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    if (EditCorvanePatient)
        m_app.ui().message(QStringLiteral("Registration details updated."), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    else
        m_app.ui().message(QStringLiteral("Successfully registered as Corvane patient."), ui::Buttons::OK,
                           ui::Icon::Information, QStringLiteral("Message"));
    // The registration is committed; the form is printed from what was stored.
    printForm();
    // The mode members are cleared before Saved runs and the dialog is accepted.
    clearModeMembers();
    if (Saved)
        Saved();
    accept();
}

void frmRegistration::clearModeMembers()
{
    // Resetting FromMasterSearch keeps a later dialog's Load from loading by hospital number
    // again.
    EditCorvanePatient = false;
    CurrentlyRegistered = false;
    Pno.clear();
    IDNo.clear();
    m_app.FromMasterSearch = false;
}

void frmRegistration::closeClicked()
{
    clearModeMembers();
    reject();
}

void frmRegistration::showEvent(QShowEvent *event)
{
    Load();
    // The timer runs only while the dialog is shown.
    Timer1->start();
    QDialog::showEvent(event);
}

void frmRegistration::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    // Any hide, saved or closed, ends edit mode.
    EditCorvanePatient = false;
    QDialog::hideEvent(event);
}

bool frmRegistration::enterPressed(QObject *w)
{
    // Enter moves to the next box in form order; on a code box it runs the look-up instead, and
    // some look-ups move the focus on success.
    if (w == txtLastName)
        txtFirstName->setFocus();
    else if (w == txtFirstName)
        txtMiddleName->setFocus();
    else if (w == txtMiddleName) {
        // The gender buttons are reached only when their frame is enabled.
        if (fraGender->isEnabled())
            optMale->setFocus();
    } else if (w == optMale || w == optFemale)
        txtBirthDate->setFocus();
    else if (w == txtBirthDate) {
        // The focus moves first and the check runs with m_checking set, so the date box's
        // focus-out does not check it again; a failed check brings the focus back.
        txtBirthPlace->setFocus();
        m_checking = true;
        if (!CheckBirthDate())
            txtBirthDate->setFocus();
        m_checking = false;
    } else if (w == txtBirthPlace)
        txtHouseStreet->setFocus();
    else if (w == txtHouseStreet)
        txtBarangay->setFocus();
    else if (w == txtBarangay)
        txtZipCode->setFocus();
    else if (w == txtZipCode)
        LookupZip();
    else if (w == cboCivilStatus)
        txtDoctorID->setFocus();
    else if (w == txtDoctorID)
        LookupDoctor();
    else if (w == txtOccupation)
        txtNationalityID->setFocus();
    else if (w == txtNationalityID)
        LookupNationality();
    else if (w == txtEmail)
        txtMobile->setFocus();
    else if (w == txtMobile) {
        // m_checking keeps the focus move inside CheckMobile from checking the box a second time.
        m_checking = true;
        CheckMobile();
        m_checking = false;
    } else if (w == txtReligionID)
        LookupReligion();
    else if (w == txtAccountID)
        LookupAccount();
    else
        return false;
    // Other widgets leave Enter to Qt.
    return true;
}

bool frmRegistration::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter in the diagnosis is left alone so it starts a new line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && watched != txtChiefComplain) {
            bool handled = true;
            ui::guardAction(m_app.ui(), [&] { handled = enterPressed(watched); });
            return handled;
        }
        // Any key with text on a gender button, except Tab, selects and focuses the other button;
        // a letter on Male selects Female.
        if ((watched == optMale || watched == optFemale) && !key->text().isEmpty() && key->key() != Qt::Key_Tab) {
            (watched == optMale ? optFemale : optMale)->setChecked(true);
            (watched == optMale ? optFemale : optMale)->setFocus();
            return true;
        }
        // The names and the diagnosis take only the characters of a name, upper-cased.
        const bool nameBox = watched == txtLastName || watched == txtFirstName || watched == txtMiddleName ||
                             watched == txtChiefComplain;
        // A printable character in a name box or the diagnosis goes through
        // shell::FilterUpperAlpha; a result of 0 drops the key.
        if (nameBox && key->text().size() == 1 && key->text().at(0).unicode() >= 32) {
            qint16 code = qint16(key->text().at(0).unicode());
            shell::FilterUpperAlpha(code);
            if (code == 0)
                return true;
            // A character the filter changed is inserted in its changed form and the original key
            // is dropped; an unchanged one passes as typed, and a read-only name box gets nothing.
            if (QChar(code) != key->text().at(0)) {
                const QString typed = QString(QChar(ushort(code)));
                if (auto *line = qobject_cast<QLineEdit *>(watched)) {
                    if (!line->isReadOnly())
                        line->insert(typed);
                } else {
                    txtChiefComplain->insertPlainText(typed);
                }
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut && !m_checking) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving the window, a popup, or a move to "&Close" runs no check.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            QApplication::focusWidget() == cmdClose)
            return QDialog::eventFilter(watched, event);
        // m_checking stops the focus moves caused by the checks' messages and setFocus calls from
        // starting another check.
        m_checking = true;
        // A code box is looked up only when it holds a code and its name is empty, which
        // textEdited brings about by clearing the name.
        ui::guardAction(m_app.ui(), [&] {
            if (watched == txtBirthDate)
                CheckBirthDate();
            else if (watched == txtMobile)
                CheckMobile();
            else if (watched == txtZipCode && !txtZipCode->text().trimmed().isEmpty() &&
                     txtZipCodeName->text().isEmpty())
                LookupZip();
            else if (watched == txtNationalityID && !txtNationalityID->text().trimmed().isEmpty() &&
                     txtNationality->text().isEmpty())
                LookupNationality();
            else if (watched == txtReligionID && !txtReligionID->text().trimmed().isEmpty() &&
                     txtReligion->text().isEmpty())
                LookupReligion();
        });
        m_checking = false;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace registration
