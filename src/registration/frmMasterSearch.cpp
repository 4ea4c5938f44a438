/*
 * Searches the patient master before a registration and passes the result on to a registration
 * dialog. The constructor builds the name boxes, the gender choice, the birth date, the card box
 * and a grid that a ui::GridLoader fills page by page. FormLoad copies an opener's preset values
 * in once, and every show clears the grid. Search, a gender click, a row pick, "New Patient" and a
 * card's Enter each run under ui::guardAction. A row pick, a new patient and a card look-up each
 * make a frmRegistration, call its Load before filling it, and run it modally. The application
 * state's SelectedHospNum and FromMasterSearch carry the choice to that dialog, whose Load reads
 * FromMasterSearch.
 */
#include "registration/frmMasterSearch.h"

#include "db/Database.h"
#include "registration/RegistrationLookups.h"
#include "registration/frmRegistration.h"
#include "shell/AppState.h"
#include "shell/modHelpers.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/GridLoader.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace registration {

namespace {

// The guideline under the grid; the constructor sets it so the first layout makes room for it, and
// FormLoad writes it again on the first load.
const char *const kGuide =
    "Computer records indicate that the following patient may have been confined in this hospital. Please verify "
    "this with the patient/guardian, be certain to check the name, date of birth and address. If the patient(s) "
    "displayed does not match the current admission, press ESC or Click on the 'Close' botton to continue. If the "
    "patient appears on the list,  highlight the name and press ENTER or double click...";

// The search animation beside the program; empty when it is not installed.
QString animationFile()
{
    // The program's own folder is tried first, then its media subfolder; the first file that
    // exists is used.
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString &name : {QStringLiteral("FINDFILE.gif"), QStringLiteral("media/FINDFILE.gif")})
        if (QFileInfo::exists(dir.filePath(name)))
            return dir.filePath(name);
    // An empty path makes startAnimation show the label with no movie in it, so its kept room
    // stays blank.
    return QString();
}

} // namespace

frmMasterSearch::frmMasterSearch(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmMasterSearch"));
    setWindowTitle(QStringLiteral(" "));
    // The title bar has no close button, so closing with the mouse goes through "&Close", which
    // clears FromMasterSearch.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *heading = new QLabel(QStringLiteral("Patient Search"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading->setFont(big);

    auto *names = new QGridLayout;
    const QString captions[] = {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")};
    for (int i = 0; i < 3; ++i) {
        txtName[i] = new QLineEdit(this);
        txtName[i]->setObjectName(QStringLiteral("txtName_%1").arg(i));
        names->addWidget(new QLabel(captions[i], this), 0, i);
        names->addWidget(txtName[i], 1, i);
        txtName[i]->installEventFilter(this);
        // Any edit of a name enables Search again, which FormLoad disables until the criteria
        // change.
        connect(txtName[i], &QLineEdit::textChanged, this, [this] { vkCommand1[SearchCommand]->setEnabled(true); });
    }

    auto *gender = new QGroupBox(QStringLiteral("Gender"), this);
    gender->setObjectName(QStringLiteral("fraGender"));
    auto *gl = new QHBoxLayout(gender);
    const QString sexes[] = {QStringLiteral("Male"), QStringLiteral("Female")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(sexes[i], gender);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        gl->addWidget(Option1[i]);
        // A gender click searches at once through genderClicked, under the same guard as the
        // buttons.
        connect(Option1[i], &QRadioButton::clicked, this,
                [this, i] { ui::guardAction(m_app.ui(), [this, i] { genderClicked(i); }); });
    }

    auto *birth = new QGroupBox(QStringLiteral("DATE OF BIRTH:"), this);
    birth->setObjectName(QStringLiteral("fraBirth"));
    txtBirthYear = new QLineEdit(birth);
    txtBirthYear->setObjectName(QStringLiteral("txtBirthYear"));
    // Four characters hold a year; ValidateBirthYear checks it when the focus leaves the box.
    txtBirthYear->setMaxLength(4);
    txtBirthYear->setMaximumWidth(80);
    txtBirthYear->installEventFilter(this);
    cboBirthMonth = new QComboBox(birth);
    cboBirthMonth->setObjectName(QStringLiteral("cboBirthMonth"));
    cboBirthDay = new QComboBox(birth);
    cboBirthDay->setObjectName(QStringLiteral("cboBirthDay"));
    // The blank first entry lets month and day stay unset; entries 1 to 12 and 1 to 31 follow, so
    // each entry's text is its number and FormLoad can pick one with setCurrentText.
    cboBirthMonth->addItem(QString());
    cboBirthDay->addItem(QString());
    for (int m = 1; m <= 12; ++m)
        cboBirthMonth->addItem(QString::number(m));
    for (int d = 1; d <= 31; ++d)
        cboBirthDay->addItem(QString::number(d));
    auto *bl = new QGridLayout(birth);
    bl->addWidget(new QLabel(QStringLiteral("Year"), birth), 0, 0);
    bl->addWidget(new QLabel(QStringLiteral("Month"), birth), 0, 1);
    bl->addWidget(new QLabel(QStringLiteral("Day"), birth), 0, 2);
    bl->addWidget(txtBirthYear, 1, 0);
    bl->addWidget(cboBirthMonth, 1, 1);
    bl->addWidget(cboBirthDay, 1, 2);

    auto *card = new QGroupBox(QStringLiteral("HOSPITAL CARD NO."), this);
    card->setObjectName(QStringLiteral("fraCard"));
    txtHospNum = new QLineEdit(card);
    txtHospNum->setObjectName(QStringLiteral("txtHospNum"));
    // The card number is masked in the box as it is typed or scanned.
    txtHospNum->setEchoMode(QLineEdit::Password);
    txtHospNum->setStyleSheet(QStringLiteral("lineedit-password-character: 45;")); // "-"
    auto *cl = new QHBoxLayout(card);
    cl->addWidget(new QLabel(QStringLiteral("SCAN"), card));
    cl->addWidget(txtHospNum);
    connect(txtHospNum, &QLineEdit::textChanged, this, [this] { vkCommand1[SearchCommand]->setEnabled(true); });
    // A card number is looked up once entered: Enter, or the scanner's end of line.
    connect(txtHospNum, &QLineEdit::returnPressed, this,
            [this] { ui::guardAction(m_app.ui(), [this] { loadPatientInfo(); }); });

    // Only the Search and New Patient slots get buttons; slots 1 and 2 stay null and must not be
    // used.
    vkCommand1[1] = vkCommand1[2] = nullptr;
    vkCommand1[SearchCommand] = new QPushButton(QStringLiteral("Search"), this);
    vkCommand1[SearchCommand]->setObjectName(QStringLiteral("vkCommand1_0"));
    vkCommand1[NewPatientCommand] = new QPushButton(QStringLiteral("New Patient"), this);
    vkCommand1[NewPatientCommand]->setObjectName(QStringLiteral("vkCommand1_3"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // No button is auto-default, so an Enter in a box reaches the event filter or the card's
    // returnPressed instead of clicking a button.
    for (QPushButton *b : {vkCommand1[SearchCommand], vkCommand1[NewPatientCommand], cmdClose})
        b->setAutoDefault(false);
    connect(vkCommand1[SearchCommand], &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), [this] { Search(); }); });
    connect(vkCommand1[NewPatientCommand], &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), [this] { NewPatient(); }); });
    // Clearing FromMasterSearch keeps an earlier card choice from steering the next registration
    // dialog's Load.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        m_app.FromMasterSearch = false;
        reject();
    });

    grdPatient = new ui::FlexGrid(this);
    grdPatient->setObjectName(QStringLiteral("grdPatient"));
    // The birth date as mm/dd/yyyy and the age on the day of the search, made when shown.
    grdPatient->setCellFormat([this](int row, int col, const QString &stored) {
        // Columns 0 to 3 and 6 show what is stored. Column 5 ignores its own stored value and is
        // worked out from column 4 of the same row and m_today. For example a stored "1980-05-17
        // 00:00:00" shows as "05/17/1980", and a value whose first ten characters are no ISO date
        // shows blank in both columns.
        if (col != 4 && col != 5)
            return stored;
        const QString birth = col == 4 ? stored : grdPatient->storedText(row, 4);
        const QDate born = QDate::fromString(birth.left(10), Qt::ISODate);
        if (!born.isValid())
            return QString();
        return col == 4 ? born.toString(QStringLiteral("MM/dd/yyyy"))
                        : QString::number(shell::CompletedYears(born, m_today));
    });
    // Many matches come as the user scrolls to them, never all at once.
    m_loader = new ui::GridLoader(grdPatient, this);
    m_loader->setOnDemand(true);
    // A page that fails to load is reported as an information message with the failure text.
    connect(m_loader, &ui::GridLoader::failed, this, [this](const QString &text) {
        m_app.ui().message(ui::Ui::failureText(text), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    });
    // A double-click and Enter on the grid both pick the current row through RowPick.
    connect(grdPatient, &ui::FlexGrid::dblClick, this, [this] { ui::guardAction(m_app.ui(), [this] { RowPick(); }); });
    connect(grdPatient, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *e) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // The Enter is accepted so it goes no further than the grid.
            e->accept();
            ui::guardAction(m_app.ui(), [this] { RowPick(); });
        }
    });

    Animation1 = new QLabel(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    // A fixed 64 by 64 box; the movie is scaled into it when startAnimation sets one.
    Animation1->setFixedSize(64, 64);
    // Its room is kept while it is hidden, so the boxes do not move when a search shows it.
    QSizePolicy keep = Animation1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Animation1->setSizePolicy(keep);
    Animation1->setVisible(false);

    auto *guide = new QGroupBox(QStringLiteral("Guideline:"), this);
    guide->setObjectName(QStringLiteral("fraGuide"));
    lblGuide = new QLabel(guide);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    lblGuide->setWordWrap(true);
    // The text is there from the start, so the first layout already makes room for it.
    lblGuide->setText(QString::fromLatin1(kGuide));
    (new QHBoxLayout(guide))->addWidget(lblGuide);

    auto *criteria = new QHBoxLayout;
    criteria->addLayout(names, 3);
    criteria->addWidget(gender, 1);
    auto *second = new QHBoxLayout;
    second->addWidget(birth, 2);
    second->addWidget(card, 2);
    second->addWidget(Animation1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(guide, 1);
    auto *column = new QVBoxLayout;
    column->addWidget(vkCommand1[SearchCommand]);
    column->addWidget(vkCommand1[NewPatientCommand]);
    column->addWidget(cmdClose);
    column->addStretch();
    buttons->addLayout(column);
    auto *all = new QVBoxLayout(this);
    all->addWidget(heading);
    all->addLayout(criteria);
    all->addLayout(second);
    all->addWidget(grdPatient, 1);
    all->addLayout(buttons);
    // The window's size is fixed, given in twips.
    setFixedSize(ui::twips(16200), ui::twips(8400));

    // Keys of the whole window: upper-cased, no apostrophe; the name boxes take only a name's
    // characters.
    ui::KeyRules::discardApostrophe(this);
    for (QLineEdit *b : {txtName[0], txtName[1], txtName[2], txtBirthYear, txtHospNum})
        ui::KeyRules::upperCase(b);
    // The card box's filter only lets Enter through to returnPressed.
    txtHospNum->installEventFilter(this);
    // The grid has its header and column widths before the first show.
    FormatResultGrid();
}

frmMasterSearch::~frmMasterSearch() = default;

// The text goes to the last name box, whose textChanged enables Search.
void frmMasterSearch::setSearchText(const QString &text) { txtName[0]->setText(text); }

void frmMasterSearch::FormatResultGrid()
{
    // The loader is stopped first, so the previous search's paging ends before its rows are
    // cleared.
    m_loader->stop();
    grdPatient->Clear();
    // Only the header row remains; Search reads Rows() <= 1 as no match, and RowPick picks nothing
    // then.
    grdPatient->setRows(1);
    grdPatient->setFixedCols(0);
    grdPatient->setFormatString(QStringLiteral(
        "Last Name |<FirstName |<Middle Name |<Hosp. No. |<Birth Date |<Age |<Address "));
    // One width per column of the format string, seven in all, from Last Name to Address.
    const int widths[] = {2000, 2000, 2000, 1000, 1100, 1000, 6400};
    for (int c = 0; c < 7; ++c)
        grdPatient->setColWidth(c, widths[c]);
}

void frmMasterSearch::FormLoad()
{
    // Runs only once; showEvent calls it on every show, and later calls leave the boxes as the
    // user changed them.
    if (m_loaded)
        return;
    m_loaded = true;
    FormatResultGrid();
    // Name mode unless a preset hospital number switches it to "HospNum" below; Search sends the
    // card box's number only in that mode.
    m_searchMode = QStringLiteral("Name");
    m_app.FromMasterSearch = false;
    // The shared choice is cleared, so a window closed without a pick leaves no hospital number
    // behind.
    m_app.SelectedHospNum.clear();
    m_newRegistration = false;
    vkCommand1[SearchCommand]->setEnabled(false);
    vkCommand1[NewPatientCommand]->setEnabled(false);
    txtHospNum->setReadOnly(false);

    if (!LastName.isEmpty())
        txtName[0]->setText(LastName);
    if (!FirstName.isEmpty())
        txtName[1]->setText(FirstName);
    if (!MiddleName.isEmpty())
        txtName[2]->setText(MiddleName);
    // The preset birth date may be ISO in its first ten characters, as "1980-05-17 00:00:00", or
    // "MM/dd/yyyy"; either fills year, month and day, and anything else leaves them blank.
    if (!BirthDate.trimmed().isEmpty()) {
        const QDate d = QDate::fromString(BirthDate.trimmed().left(10), Qt::ISODate).isValid()
                            ? QDate::fromString(BirthDate.trimmed().left(10), Qt::ISODate)
                            : QDate::fromString(BirthDate.trimmed(), QStringLiteral("MM/dd/yyyy"));
        if (d.isValid()) {
            txtBirthYear->setText(QString::number(d.year()));
            cboBirthMonth->setCurrentText(QString::number(d.month()));
            cboBirthDay->setCurrentText(QString::number(d.day()));
        }
    }
    // The preset sex becomes the search gender directly; the radio buttons are left as they are.
    if (!Sex.isEmpty())
        m_gender = Sex;
    vkCommand1[SearchCommand]->setEnabled(false);
    if (!HospNumber.trimmed().isEmpty()) {
        txtHospNum->setText(HospNumber);
        m_searchMode = QStringLiteral("HospNum");
    }
    lblGuide->setText(QString::fromLatin1(kGuide));
    // A preset hospital number or last name starts a search at once.
    if (!HospNumber.trimmed().isEmpty() || !LastName.trimmed().isEmpty())
        Search();
}

void frmMasterSearch::showEvent(QShowEvent *event)
{
    FormLoad();
    FormatResultGrid(); // each activation clears the results
    QDialog::showEvent(event);
}

bool frmMasterSearch::nameAndGenderChecks()
{
    // Each check starts by clearing the grid, so a refused search or new patient leaves no old
    // matches on screen.
    FormatResultGrid();
    // The last name and a checked gender button are required; the first and middle names may be
    // blank.
    if (txtName[0]->text().trimmed().isEmpty()) {
        m_app.ui().message(QStringLiteral("Please fill up the LastName!"), ui::Buttons::OK, ui::Icon::Critical);
        txtName[0]->setFocus();
        return false;
    }
    if (!Option1[0]->isChecked() && !Option1[1]->isChecked()) {
        m_app.ui().message(QStringLiteral("Please fill up the Gender!"), ui::Buttons::OK, ui::Icon::Critical);
        return false;
    }
    return true;
}

void frmMasterSearch::startAnimation()
{
    // The label is shown on each search; the movie is made only on the first one and then keeps
    // running.
    Animation1->setVisible(true);
    if (m_movie)
        return;
    const QString file = animationFile();
    if (file.isEmpty())
        return;
    m_movie = new QMovie(file, QByteArray(), this);
    Animation1->setMovie(m_movie);
    Animation1->setScaledContents(true);
    m_movie->start();
}

void frmMasterSearch::Search()
{
    if (!nameAndGenderChecks())
        return;
    startAnimation();
    // New Patient is enabled only here, so a new patient can be made only after a search has
    // passed the checks.
    vkCommand1[SearchCommand]->setEnabled(true);
    vkCommand1[NewPatientCommand]->setEnabled(true);
    // In name mode no hospital number is sent.
    const QString hospNum = m_searchMode == QLatin1String("Name") ? QString() : txtHospNum->text().trimmed();
    const QString birth =
        shell::FormatDottedDate(txtBirthYear->text(), cboBirthMonth->currentText(), cboBirthDay->currentText());
    // The matches come in pages (as Patient_Data..sp_Adm_MasterPatientSearch lists them): the
    // first screen now, more as the user scrolls down.
    m_matches = false;
    // The server's date is kept for the age column, so every page of this search shows ages on the
    // same day.
    m_today = m_app.db().serverNow().date();
    m_loader->start(MasterSearchPages(m_app.db(), txtName[0]->text(), txtName[1]->text(), txtName[2]->text(),
                                      m_gender, hospNum, birth),
                    0);
    // Read right after start, the row count holds the first page; one row is only the header, and
    // the grid is disabled so nothing can be picked.
    if (grdPatient->Rows() <= 1) {
        grdPatient->setEnabled(false);
        return;
    }
    grdPatient->setEnabled(true);
    if (grdPatient->isVisible())
        grdPatient->setFocus();
    // With matches found, NewPatient asks before a new hospital number is made.
    m_matches = true;
    // The first match becomes current, so Enter picks it at once.
    grdPatient->setRow(1);
}

bool frmMasterSearch::loading() const { return m_loader->loading(); }

void frmMasterSearch::finishLoading() { m_loader->finish(); }

void frmMasterSearch::genderClicked(int index)
{
    // Button 0 gives "M", button 1 gives "F".
    const QString value = index == 0 ? QStringLiteral("M") : QStringLiteral("F");
    // Clicking the gender already in use does not search again.
    if (value == m_gender)
        return;
    m_gender = value;
    vkCommand1[SearchCommand]->setEnabled(true);
    Search();
}

bool frmMasterSearch::Validate_PatientRegister_IN(const QString &hospNum)
{
    return HasOpenAdmission(m_app.db(), hospNum);
}

bool frmMasterSearch::Validate_PatientRegister_OUT(const QString &hospNum)
{
    return HasOpenVisit(m_app.db(), hospNum);
}

void frmMasterSearch::WarnOldAccounts(const QString &hospNum)
{
    // An empty amount means nothing is shown.
    const QString amount = UnpaidOldAccounts(m_app.db(), hospNum);
    if (!amount.isEmpty())
        m_app.ui().message(QStringLiteral("The patient has unpaid bill of ") + amount,
                           ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
}

std::unique_ptr<frmRegistration> frmMasterSearch::makeRegistration()
{
    // A set factory supplies the dialog; otherwise a plain one gets this window's parent, since
    // this window may already be closed when the registration runs.
    if (CreateRegistration)
        return CreateRegistration();
    return std::make_unique<frmRegistration>(m_app, parentWidget());
}

void frmMasterSearch::prepareNames(frmRegistration &dlg, const QString &last, const QString &first,
                                   const QString &middle, bool male)
{
    dlg.txtLastName->setText(last);
    dlg.txtFirstName->setText(first);
    dlg.txtMiddleName->setText(middle);
    (male ? dlg.optMale : dlg.optFemale)->setChecked(true);
    // SetHospitalPlan(false) copies the hospital number box into the account number, so callers
    // set txtHospNum first; RowPick's number or NewPatient's marker becomes the account number.
    dlg.SetHospitalPlan(false);
    dlg.UnlockNames();
    dlg.EnableFrames();
}

void frmMasterSearch::RowPick()
{
    const int row = grdPatient->Row();
    // Row 0 is the header; the header row or a row out of range picks nothing.
    if (row < 1 || row >= grdPatient->Rows())
        return;
    // A pick replaces whatever was chosen before, a card entered earlier included.
    m_app.FromMasterSearch = false;
    // Columns 0 to 3 hold Last Name, First Name, Middle Name and Hosp. No., as FormatResultGrid
    // lays them out.
    const QString hospNum = grdPatient->TextMatrix(row, 3).trimmed();
    const QString last = grdPatient->TextMatrix(row, 0).trimmed();
    const QString first = grdPatient->TextMatrix(row, 1).trimmed();
    const QString middle = grdPatient->TextMatrix(row, 2).trimmed();
    // The gender comes from the search's radio buttons, not from the row.
    const bool male = Option1[0]->isChecked();
    // The number is chosen before the checks, so it stays set even when the pick is refused below.
    m_app.SelectedHospNum = hospNum;
    // An admission or a visit still open refuses the pick.
    if (Validate_PatientRegister_IN(hospNum) || Validate_PatientRegister_OUT(hospNum)) {
        m_app.ui().message(QStringLiteral("This patient is allready register please verify at the list of patient "),
                           ui::Buttons::OK, ui::Icon::Question, QStringLiteral("Information"));
        return;
    }
    // The return column, column 0 (the last name) unless an opener set another, must hold text.
    if (grdPatient->TextMatrix(row, m_returnColumn).trimmed().isEmpty()) {
        m_app.ui().message(QStringLiteral("You must choose a name from the list"), ui::Buttons::OK, ui::Icon::None,
                           QStringLiteral("Notification"));
        return;
    }
    WarnOldAccounts(hospNum);
    // The search window closes as Accepted before the registration dialog is made and run.
    done(QDialog::Accepted);

    // When the number has no details row, found is false and every t() gives an empty text.
    db::RowSet rs = PatientDetails(m_app.db(), hospNum);
    const bool found = rs.next();
    auto t = [&](const char *c) { return found ? rs.text(QString::fromLatin1(c)).trimmed() : QString(); };
    const QString birth = t("BirthDate");
    // A birth date that does not parse leaves the box blank and the age "0".
    const QDate born = QDate::fromString(birth.left(10), Qt::ISODate);

    std::unique_ptr<frmRegistration> dlg = makeRegistration();
    // Load runs before the boxes are filled, so the show's own Load call changes nothing;
    // FromMasterSearch was cleared above, so Load does not load the patient by hospital number
    // here.
    dlg->Load();
    dlg->txtHospNum->setText(hospNum);
    dlg->txtIDNum->setText(frmRegistration::Marker());
    dlg->txtKVNum->setText(frmRegistration::Marker());
    dlg->txtBirthDate->setText(born.isValid() ? born.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    dlg->txtAge->setText(born.isValid() ? QString::number(shell::ComputeAge(
                                              m_app, born.toString(QStringLiteral("MM/dd/yyyy"))))
                                        : QStringLiteral("0"));
    dlg->txtBirthPlace->setText(t("BirthPlace"));
    dlg->txtZipCode->setText(t("ZipCode"));
    dlg->txtZipCodeName->setText(t("Town"));
    // The civil status is picked by its name, and only when the code column is set.
    if (!t("CivilStatus").isEmpty())
        dlg->SelectCivilStatus(t("CivilStatusName"));
    dlg->txtBarangay->setText(t("Barangay"));
    dlg->txtHouseStreet->setText(t("HouseStreet"));
    dlg->txtOccupation->setText(t("Occupation"));
    dlg->txtNationalityID->setText(t("NationalityID"));
    dlg->txtNationality->setText(t("NationalityName"));
    dlg->txtReligionID->setText(t("ReligionID"));
    dlg->txtReligion->setText(t("ReligionName"));
    prepareNames(*dlg, last, first, middle, male);
    dlg->CurrentlyRegistered = false;
    m_app.ui().exec(*dlg);
}

void frmMasterSearch::NewPatient()
{
    if (!nameAndGenderChecks())
        return;
    // The names and gender are read before the window closes.
    const QString last = txtName[0]->text(), first = txtName[1]->text(), middle = txtName[2]->text();
    const bool male = Option1[0]->isChecked();
    // With matches on screen the user must answer Yes; No and Cancel, the default, keep the window
    // open.
    if (m_matches) {
        const ui::Answer a = m_app.ui().message(
            QStringLiteral("There is at least one record that matches your search criteria.\r\n"
                           "You can choose to use that registration by double-click on the person's name on the list.\r\n"
                           "Are you sure you want to create a new hospital no. instead?"),
            ui::Buttons::YesNoCancel, ui::Icon::Exclamation, QStringLiteral("Verification"), ui::DefaultButton::Third);
        if (a != ui::Answer::Yes)
            return;
    }
    // A new patient replaces whatever was chosen before.
    m_app.FromMasterSearch = false;
    m_app.SelectedHospNum.clear();
    done(QDialog::Accepted);

    std::unique_ptr<frmRegistration> dlg = makeRegistration();
    dlg->Load();
    // Markers stand in all three numbers; SaveRegistration treats a marker hospital number as a
    // new patient.
    dlg->txtHospNum->setText(frmRegistration::Marker());
    dlg->txtIDNum->setText(frmRegistration::Marker());
    dlg->txtKVNum->setText(frmRegistration::Marker());
    prepareNames(*dlg, last, first, middle, male);
    m_app.ui().exec(*dlg);
}

bool frmMasterSearch::CheckCardNumber(const QString &hospNum)
{
    return HasHospitalCard(m_app.db(), hospNum);
}

void frmMasterSearch::loadPatientInfo()
{
    const QString hospNum = txtHospNum->text().trimmed();
    // An unknown card shows a message and keeps the window open for another scan.
    if (!CheckCardNumber(hospNum)) {
        m_app.ui().message(QStringLiteral("Patient card does not exist."), ui::Buttons::OK, ui::Icon::Critical,
                           QStringLiteral("MESSAGE"));
        return;
    }
    // The card road is taken only for a card that exists.
    m_app.SelectedHospNum = hospNum;
    // Set before the dialog's Load, which reads FromMasterSearch and then loads the patient of
    // SelectedHospNum.
    m_app.FromMasterSearch = true;
    std::unique_ptr<frmRegistration> dlg = makeRegistration();
    dlg->Load();
    dlg->EnableFrames();
    dlg->UnlockNames();
    // The registration runs while the search window is still open; this window is accepted only
    // after it closes.
    m_app.ui().exec(*dlg);
    done(QDialog::Accepted);
}

bool frmMasterSearch::ChkSurname2(const QString &name, bool allowBlank, bool isLastName)
{
    // A blank name passes only where blanks are allowed: the middle name, not the last name.
    if (name.trimmed().isEmpty())
        return allowBlank;
    // Padding with spaces lets a label match at the start or end of the name; for example "CRUZ
    // JR" becomes " CRUZ JR ", which contains " JR ".
    const QString padded = QLatin1Char(' ') + name + QLatin1Char(' ');
    for (const char *label : {" SR ", " JR ", " II", " IV"}) {
        if (padded.contains(QLatin1String(label))) {
            m_app.ui().message(
                QStringLiteral("Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname..."),
                ui::Buttons::OK, ui::Icon::Critical);
            return false;
        }
    }
    // A name IsKnownLastName knows passes without a question.
    if (IsKnownLastName(m_app, name))
        return true;
    // An unknown name is kept only when the user answers Yes.
    return m_app.ui().message(QStringLiteral("The ") +
                                  (isLastName ? QStringLiteral("last name") : QStringLiteral("middle name")) +
                                  QStringLiteral(" '") + padded +
                                  QStringLiteral("' may not be spelled correctly. Select the 'Yes' botton if correct "
                                                 "or 'No' botton if not..."),
                              ui::Buttons::YesNo, ui::Icon::Critical) == ui::Answer::Yes;
}

bool frmMasterSearch::ValidateName(int index)
{
    // The trimmed text is written back into the box before it is checked.
    txtName[index]->setText(txtName[index]->text().trimmed());
    // The first name (box 1) is not checked; the middle name (box 2) may be blank, the last name
    // (box 0) may not.
    if (index == 1)
        return true;
    return ChkSurname2(txtName[index]->text(), index == 2, index == 0);
}

bool frmMasterSearch::ValidateBirthYear()
{
    // A blank or non-numeric year converts to 0 and passes; only a year after the local clock's
    // current year is refused.
    if (txtBirthYear->text().trimmed().toLongLong() > QDate::currentDate().year()) {
        m_app.ui().message(QStringLiteral("Invalid year of birth..."), ui::Buttons::OK, ui::Icon::Critical);
        return false;
    }
    return true;
}

bool frmMasterSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        for (int i = 0; i < 3; ++i) {
            // Only the name boxes get Enter moving on and the character filter.
            if (watched != txtName[i])
                continue;
            // Enter moves to the next box and is consumed.
            if (enter) {
                focusNextChild();
                return true;
            }
            // A printable character goes through shell::FilterUpperAlpha; a result of 0 drops the
            // key, any other result lets it through as typed.
            if (key->text().size() == 1 && key->text().at(0).unicode() >= 32) {
                qint16 code = qint16(key->text().at(0).unicode());
                shell::FilterUpperAlpha(code);
                if (code == 0)
                    return true;
            }
        }
        if (watched == txtBirthYear && enter) {
            focusNextChild();
            return true;
        }
        if (watched == txtHospNum && enter) {
            // The look-up runs on returnPressed; the focus stays for the next scan.
            return false;
        }
    } else if (event->type() == QEvent::FocusOut && !m_validating) {
        // m_validating stops the focus changes made by a message box or setFocus below from
        // starting a second check.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving the window, a message box, or "&Close" does not validate.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            QApplication::focusWidget() == cmdClose || !isVisible())
            return QDialog::eventFilter(watched, event);
        // Only a name box or the year box is checked; other watched widgets fall through.
        QWidget *box = nullptr;
        bool ok = true;
        m_validating = true;
        for (int i = 0; i < 3; ++i)
            if (watched == txtName[i]) {
                box = txtName[i];
                // The name check runs under ui::guardAction, like the buttons' actions, since
                // ChkSurname2 may show messages and questions.
                ui::guardAction(m_app.ui(), [&] { ok = ValidateName(i); });
            }
        if (watched == txtBirthYear) {
            box = txtBirthYear;
            ok = ValidateBirthYear();
        }
        // A failed check puts the focus back in the box that was left.
        if (box && !ok)
            box->setFocus();
        m_validating = false;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace registration
