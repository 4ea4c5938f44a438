/*
 * Shows and stores one request's coronary angiogram result. The constructor builds the widgets in
 * twips, sets the pickers to the server's date and time and shows the logged-in user. The first
 * show sizes the window to the screen and runs ActivationLoads, so the header boxes (request,
 * hospital and ID numbers) and setExamID must be filled before that show. Height and weight edits
 * go through m_measurements, whose boxes mirror the form's and are written back by
 * showMeasurements. Save, Verify and Print/Save all reach SaveResult ("D" for a draft, "W" for a
 * verified result), which checks the dates and the stored status, asks for approval and stores
 * what entry() gathers; Delete asks, approves and closes the dialog.
 */
#include "results/frmAngiogram.h"

#include "components/Dernival/clsCodeSearch.h"
#include "results/InterpretationTemplates.h"
#include "results/ResultEntry.h"
#include "results/ResultHeader.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/frmTransaction_UserValidation.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"
#include "ui/rtf/FormattingToolbar.h"
#include "ui/rtf/RichTextBox.h"
#include "ui/rtf/Rtf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimeEdit>

namespace results {

namespace {

using ui::place;

const QString kNotification = QStringLiteral("Notification");
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");
// The display format of the three time pickers, the format entry() stores times in, and the first
// format storedTime tries when reading them back.
const QString kTimeFormat = QStringLiteral("hh:mm:ss AP");

// All sizes are in twips: the window's width, the top edge of the interpretation editor, and the
// height of the button bar at the bottom.
constexpr int kWidth = 12600;
constexpr int kEditorTop = 5040, kBarHeight = 600;

// Puts a caption at (left, top) and a 1500 by 330 twip picker 240 twips below it, so every picker
// takes the same size under its caption.
template <typename Picker>
Picker *picker(const QString &name, const QString &caption, const QString &format, QWidget *parent, int left, int top)
{
    ui::caption(caption, parent, left, top, 1500);
    auto *p = new Picker(parent);
    p->setObjectName(name);
    p->setDisplayFormat(format);
    place(p, left, top + 240, 1500, 330);
    return p;
}

// A stored picker value back as a date or time; invalid when it is none.
QDate storedDate(const QString &text)
{
    // When the text does not parse, the invalid date makes LoadResult's setDate leave the picker
    // at the server's date.
    const QDateTime when = ui::fmt::parseDateTime(text.trimmed());
    return when.isValid() ? when.date() : QDate();
}

// Tries the 12-hour stored format and a variant of it, then 24-hour forms with and without
// seconds, and only then a full date-time parse whose time part is taken; the first valid result
// wins.
QTime storedTime(const QString &text)
{
    const QString t = text.trimmed();
    for (const QString &format : {kTimeFormat, QStringLiteral("h:mm:ss AP"), QStringLiteral("HH:mm:ss"),
                                  QStringLiteral("HH:mm")}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid())
            return time;
    }
    const QDateTime when = ui::fmt::parseDateTime(t);
    return when.isValid() ? when.time() : QTime();
}

} // namespace

frmAngiogram::frmAngiogram(shell::AppState &app, QWidget *parent)
    : QDialog(parent), m_app(app), m_measurements(app)
{
    setObjectName(QStringLiteral("frmAngiogram"));
    setWindowTitle(QStringLiteral("Coronary Angiogram Format"));
    // The minimum height adds the editor's top, 1500 twips of editor, the gaps and the button bar:
    // 5040 + 1500 + 200 + 600 + 240 = 7580 twips.
    setMinimumSize(ui::twips(kWidth), ui::twips(kEditorTop + 1500 + 200 + kBarHeight + 240));
    resize(ui::twips(kWidth), ui::twips(9600));

    QGroupBox *hospital = buildPatientHeader(this, *this, 6240, 1560);
    txtRequestNum = labelledBox(QStringLiteral("txtRequestNum"), QStringLiteral("Trans. No."), hospital, 3360, 240, 1500);
    txtTransDate = labelledBox(QStringLiteral("txtTransDate"), QStringLiteral("Trans. Date"), hospital, 3360, 840, 1500);
    // Hidden, but entry() still sends its text as the reference number.
    txtRefNo = ui::lockedBox(QStringLiteral("txtRefNo"), hospital, 5000, 240, 1000);
    txtRefNo->hide();

    auto *exam = new QGroupBox(this);
    exam->setObjectName(QStringLiteral("fraExam"));
    place(exam, 120, 1680, 12360, 2760);
    txtProcedure = labelledBox(QStringLiteral("txtProcedure"), QStringLiteral("Procedure"), exam, 120, 120, 5400);
    ui::caption(QStringLiteral("Corvane Room"), exam, 5640, 120, 2400);
    cboCorvaneRoom = new QComboBox(exam);
    cboCorvaneRoom->setObjectName(QStringLiteral("cboCorvaneRoom"));
    cboCorvaneRoom->setEditable(true);
    place(cboCorvaneRoom, 5640, 360, 2400, 330);

    dtpDatePerformed = picker<QDateEdit>(QStringLiteral("dtpDatePerformed"), QStringLiteral("Date Performed"),
                                         kDateFormat, exam, 120, 720);
    dtpTimeStart = picker<QTimeEdit>(QStringLiteral("dtpTimeStart"), QStringLiteral("Time Started"), kTimeFormat, exam,
                                     1740, 720);
    dtpTimeEnded = picker<QTimeEdit>(QStringLiteral("dtpTimeEnded"), QStringLiteral("Time Ended"), kTimeFormat, exam,
                                     3360, 720);
    dtpOutVZR = picker<QTimeEdit>(QStringLiteral("dtpOutVZR"), QStringLiteral("Out of VZR"), kTimeFormat, exam, 4980, 720);
    dtpResultDate = picker<QDateEdit>(QStringLiteral("dtpResultDate"), QStringLiteral("Result Date"), kDateFormat, exam,
                                      6600, 720);
    // Only the two date pickers get a calendar popup; the time pickers are edited in place.
    for (QDateEdit *d : {dtpDatePerformed, dtpResultDate})
        d->setCalendarPopup(true);

    txtHtFt = labelledBox(QStringLiteral("txtHtFt"), QStringLiteral("Height"), exam, 120, 1320, 600, false);
    ui::caption(QStringLiteral("ft"), exam, 760, 1590, 240);
    txtHtIn = labelledBox(QStringLiteral("txtHtIn"), QString(), exam, 1020, 1320, 600, false);
    ui::caption(QStringLiteral("in"), exam, 1660, 1590, 240);
    // Hidden; showMeasurements fills it from the measurements' height.
    txtHeight = ui::lockedBox(QStringLiteral("txtHeight"), exam, 1020, 1560, 600);
    txtHeight->hide();
    txtWeight = labelledBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"), exam, 2040, 1320, 800, false);
    ui::caption(QStringLiteral("kg"), exam, 2880, 1590, 300);
    txtBSA = labelledBox(QStringLiteral("txtBSA"), QStringLiteral("BSA"), exam, 3300, 1320, 800);
    ui::caption(QStringLiteral("m\u00B2"), exam, 4140, 1590, 360);
    txtRace = labelledBox(QStringLiteral("txtRace"), QStringLiteral("Race"), exam, 4620, 1320, 2400);
    // The height and weight boxes take only digits and a decimal point.
    for (QLineEdit *box : {txtHtFt, txtHtIn, txtWeight})
        ui::KeyRules::digitsAndPoint(box);

    // One row per staff role: a code box, and 840 twips to its right a name box that is locked
    // when the name is to come from a doctor lookup.
    struct Staff {
        const char *caption, *code, *name;
        QLineEdit **codeBox, **nameBox;
        bool lockedName;
    };
    const Staff staff[] = {
        {"Referring MD", "txtDoctorID", "txtDoctor", &txtDoctorID, &txtDoctor, true},
        {"Interventionist", "txtInterventionistID", "txtInterventionist", &txtInterventionistID, &txtInterventionist, true},
        {"Radtech", "txtRadTechID", "txtRadTech", &txtRadTechID, &txtRadTech, false},
        {"Scrub Nurse", "txtScrubID", "txtScrub", &txtScrubID, &txtScrub, false},
    };
    // Each role takes 3060 twips, so the four rows start at 120, 3180, 6240 and 9300.
    int left = 120;
    for (const Staff &s : staff) {
        ui::caption(QString::fromLatin1(s.caption), exam, left, 1920, 2970);
        *s.codeBox = new QLineEdit(exam);
        (*s.codeBox)->setObjectName(QString::fromLatin1(s.code));
        place(*s.codeBox, left, 2160, 800, 315);
        *s.nameBox = s.lockedName ? ui::lockedBox(QString::fromLatin1(s.name), exam, left + 840, 2160, 2130)
                                  : new QLineEdit(exam);
        if (!s.lockedName) {
            (*s.nameBox)->setObjectName(QString::fromLatin1(s.name));
            place(*s.nameBox, left + 840, 2160, 2130, 315);
        }
        left += 3060;
    }
    // Only the referring doctor and the interventionist codes are upper-cased and watched: Enter
    // in them runs staffLookup through eventFilter.
    for (QLineEdit *code : {txtDoctorID, txtInterventionistID}) {
        ui::KeyRules::upperCase(code);
        code->installEventFilter(this);
    }

    txtInterpretation = new ui::RichTextBox(this);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    tbrFormatting = new ui::FormattingToolbar(m_app.ui(), *txtInterpretation, this);
    // The toolbar sits just above the editor, whose own place and height are set in layOut.
    place(tbrFormatting, 120, kEditorTop - 450, 12360, 420);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    imgTechnician = new QLabel(Picture1);
    imgTechnician->setObjectName(QStringLiteral("imgTechnician"));
    imgTechnician->setToolTip(QStringLiteral("Technician"));
    imgTechnician->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(24, 24));
    place(imgTechnician, 120, 90, 420, 420);
    txtUserID = new QLineEdit(Picture1);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setReadOnly(true);
    place(txtUserID, 600, 140, 900, 315);
    txtUserName = ui::lockedBox(QStringLiteral("txtUserName"), Picture1, 1560, 140, 2700);
    cmdDiagram = ui::button(QStringLiteral("cmdDiagram"), QStringLiteral("Heart Diagram"), Picture1, 4320, 90, 1200, 420);
    cmdPrintOnly =
        ui::button(QStringLiteral("cmdPrintOnly"), QStringLiteral("&Print w/o Saving"), Picture1, 4320, 90, 1200, 420);
    cmdDiagram->hide();
    cmdPrintOnly->hide();
    cmdDelete = ui::button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), Picture1, 5520, 90, 1300, 420);
    cmdVerify = ui::button(QStringLiteral("cmdVerify"), QStringLiteral("&Verify/Save"), Picture1, 6900, 90, 1300, 420);
    cmdPrintSave =
        ui::button(QStringLiteral("cmdPrintSave"), QStringLiteral("&Print / Save"), Picture1, 8280, 90, 1300, 420);
    cmdSave = ui::button(QStringLiteral("cmdSave"), QStringLiteral("&Save"), Picture1, 9660, 90, 1300, 420);
    cmdCancel = ui::button(QStringLiteral("cmdCancel"), QStringLiteral("&Close"), Picture1, 11040, 90, 1200, 420);
    // Shown by LoadResult only when a stored result exists.
    cmdDelete->hide();

    connect(cmdSave, &QPushButton::clicked, this, &frmAngiogram::cmdSave_Click);
    connect(cmdVerify, &QPushButton::clicked, this, &frmAngiogram::cmdVerify_Click);
    connect(cmdPrintSave, &QPushButton::clicked, this, &frmAngiogram::cmdPrintSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAngiogram::cmdDelete_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The measurements follow what the user types.
    for (QLineEdit *box : {txtHtFt, txtHtIn})
        connect(box, &QLineEdit::textEdited, this, [this] {
            // All three boxes are copied because HeightTyped works on the model's boxes;
            // showMeasurements then writes every box back. textEdited fires only for the user's
            // typing, so those writes do not call this again.
            m_measurements.boxes.txtHtFt = txtHtFt->text();
            m_measurements.boxes.txtHtIn = txtHtIn->text();
            m_measurements.boxes.txtWeight = txtWeight->text();
            m_measurements.HeightTyped();
            showMeasurements();
        });
    connect(txtWeight, &QLineEdit::textEdited, this, [this] {
        m_measurements.boxes.txtWeight = txtWeight->text();
        m_measurements.WeightTyped();
        showMeasurements();
    });

    // Load-time work: the pickers at the server's date and time, the logged-in user.
    const QDateTime now = m_app.GetServerDate();
    // The server's today is the latest date either date picker accepts, so no future date can be
    // chosen.
    dtpDatePerformed->setMaximumDate(now.date());
    dtpDatePerformed->setDate(now.date());
    dtpResultDate->setMaximumDate(now.date());
    dtpResultDate->setDate(now.date());
    for (QTimeEdit *t : {dtpTimeStart, dtpTimeEnded, dtpOutVZR})
        t->setTime(now.time());
    // With no logged-in user the user boxes stay empty.
    if (m_app.CurrentUser) {
        txtUserID->setText(m_app.CurrentUser->EmployeeCode());
        txtUserName->setText(m_app.CurrentUser->EmployeeName());
    }
    ui::dropControlCharacters(this);
    // Places the button bar and the editor for the starting height, before any resize event.
    layOut();
}

// The model's boxes are the source: each of the six form boxes is overwritten with the model's
// text, including values the model computed.
void frmAngiogram::showMeasurements()
{
    const MeasurementBoxes &b = m_measurements.boxes;
    txtHtFt->setText(b.txtHtFt);
    txtHtIn->setText(b.txtHtIn);
    txtHeight->setText(b.txtHeight);
    txtWeight->setText(b.txtWeight);
    txtBSA->setText(b.txtBSA);
    txtRace->setText(b.txtRace);
}

void frmAngiogram::ActivationLoads()
{
    // The model starts from what the boxes hold before it loads the patient's stored measurements.
    m_measurements.boxes = {txtHtFt->text(), txtHtIn->text(), txtHeight->text(),
                            txtWeight->text(), txtBSA->text(), txtRace->text()};
    m_measurements.LoadMeasurements(txtHospNum->text(), txtIDNum->text());
    showMeasurements();
    // Rooms come before the result so that the stored room is set after the list is filled.
    LoadRooms();
    LoadResult();
}

void frmAngiogram::LoadRooms()
{
    cboCorvaneRoom->clear();
    cboCorvaneRoom->addItems(ActiveRooms(m_app.db()));
    // No room is selected until a stored result sets one.
    cboCorvaneRoom->setCurrentIndex(-1);
}

void frmAngiogram::LoadResult()
{
    // Looked up by request number; without a stored result the editor gets the exam's template and
    // Delete stays hidden.
    const std::optional<AngiogramResult> stored = LoadAngiogramResult(m_app.db(), txtRequestNum->text());
    if (!stored) {
        LoadTemplate();
        return;
    }
    auto setDate = [](QDateEdit *p, const QString &text) {
        if (const QDate d = storedDate(text); d.isValid())
            p->setDate(d);
    };
    auto setTime = [](QTimeEdit *p, const QString &text) {
        if (const QTime t = storedTime(text); t.isValid())
            p->setTime(t);
    };
    setDate(dtpDatePerformed, stored->DatePerformed);
    setTime(dtpTimeStart, stored->TimeStarted);
    setTime(dtpTimeEnded, stored->TimeEnded);
    setDate(dtpResultDate, stored->Resultdate);
    // An empty stored time keeps the picker at the server's time instead of trying to parse it.
    if (!stored->OutOfVZR.isEmpty())
        setTime(dtpOutVZR, stored->OutOfVZR);
    txtDoctorID->setText(stored->ReferringID);
    txtDoctor->setText(stored->Referring);
    txtInterventionistID->setText(stored->InterventionistID);
    txtInterventionist->setText(stored->Interventionist);
    txtRadTechID->setText(stored->RadTechID);
    txtRadTech->setText(stored->RadTech);
    txtScrubID->setText(stored->ScrubID);
    txtScrub->setText(stored->Scrub);
    cboCorvaneRoom->setCurrentText(stored->CorvaneRoom);
    txtInterpretation->setTextRTF(stored->ResultRTF);
    cmdDelete->setVisible(true);
}

// Without a stored template for m_examId the editor stays empty.
void frmAngiogram::LoadTemplate()
{
    // Templates saved by the old client keep their degree signs as "`ba": shown as "º", as the
    // template builder shows them.
    if (const auto stored = LoadInterpretationTemplate(m_app.db(), m_examId))
        txtInterpretation->setTextRTF(ui::rtf::restoreDegreeSigns(stored->interpretation));
}

// Leaves the window unchanged when no available area is known.
void frmAngiogram::MaxFormHeight(QWidget *window)
{
    const QRect available = ui::availableArea(window);
    if (!available.isValid())
        return;
    // The frame counted (the one the window manager is going to give it, before it has one), so
    // that the button bar at the bottom is on the screen.
    const QMargins frame = ui::frameMargins(window);
    // The height is the available height less the frame's top and bottom, but never below the
    // minimum: 1040 px available with a 30 px top and 8 px bottom frame gives 1002 px.
    window->resize(window->width(), std::max(window->minimumHeight(), available.height() - frame.top() - frame.bottom()));
    window->move(window->x(), available.top());
}

void frmAngiogram::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows skip the loads, so a hidden and reshown dialog keeps what the user has entered.
    if (m_loaded)
        return;
    m_loaded = true;
    MaxFormHeight(this);
    ui::guardAction(m_app.ui(), [this] { ActivationLoads(); });
}

void frmAngiogram::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOut();
}

// The button bar is kept 120 twips above the bottom edge and the editor fills the space between
// kEditorTop and the bar. At a height of 9600 twips the bar starts at 9600 - 600 - 120 = 8880 and
// the editor gets 8880 - 5040 - 120 = 3720 twips, never less than 600.
void frmAngiogram::layOut()
{
    const int height = ui::toTwips(this->height());
    const int barTop = height - kBarHeight - 120;
    place(Picture1, 120, barTop, kWidth - 240, kBarHeight);
    place(txtInterpretation, 120, kEditorTop, 12360, std::max(600, barTop - kEditorTop - 120));
}

// Returns false when there is no code searcher or nothing is picked, which leaves both boxes as
// they were. A pick fills the code with the searcher's code and the name as "Last, First", and
// moves the focus on.
bool frmAngiogram::staffLookup(QLineEdit *code, QLineEdit *name)
{
    if (!m_app.CodeSearch)
        return false;
    Dernival::clsCodeSearch &search = *m_app.CodeSearch;
    search.SearchMode = true;
    if (!search.SearchListing(Dernival::clsCodeSearch::Doctor, code->text()))
        return false;
    code->setText(search.DoctorRecord.ResultCode);
    name->setText(search.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") + search.DoctorRecord.FirstName.trimmed());
    ui::KeyRules::focusNext(code);
    return true;
}

bool frmAngiogram::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter in the two doctor code boxes is handled; any other key or box goes to the default
    // filtering.
    if ((watched == txtDoctorID || watched == txtInterventionistID) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QLineEdit *code = static_cast<QLineEdit *>(watched);
            QLineEdit *name = code == txtDoctorID ? txtDoctor : txtInterventionist;
            bool picked = false;
            ui::guardAction(m_app.ui(), [&] { picked = staffLookup(code, name); });
            // The Enter is swallowed only when a doctor was picked; otherwise it reaches the box
            // as usual.
            return picked;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Dates and times are stored as text in kDateFormat and kTimeFormat, the forms storedDate and
// storedTime read back. The heights come from the measurements model, not from the boxes.
AngiogramSave frmAngiogram::entry(const QString &letter, const QString &approvedBy)
{
    AngiogramSave s;
    s.requestNum = txtRequestNum->text();
    s.status = letter;
    s.datePerformed = dtpDatePerformed->date().toString(kDateFormat);
    s.timeStarted = dtpTimeStart->time().toString(kTimeFormat);
    s.timeEnded = dtpTimeEnded->time().toString(kTimeFormat);
    s.resultDate = dtpResultDate->date().toString(kDateFormat);
    s.bsa = txtBSA->text();
    s.resultHeight = m_measurements.ResultHeight();
    s.weight = txtWeight->text();
    s.race = txtRace->text();
    s.approvedBy = approvedBy;
    s.outOfVZR = dtpOutVZR->time().toString(kTimeFormat);
    s.referringId = txtDoctorID->text();
    s.referring = txtDoctor->text();
    s.interventionistId = txtInterventionistID->text();
    s.interventionist = txtInterventionist->text();
    s.radTechId = txtRadTechID->text();
    s.radTech = txtRadTech->text();
    s.scrubId = txtScrubID->text();
    s.scrub = txtScrub->text();
    s.room = cboCorvaneRoom->currentText();
    s.rtf = txtInterpretation->TextRTF();
    s.plainText = txtInterpretation->Text();
    s.refNum = txtRefNo->text();
    s.hospNum = txtHospNum->text();
    s.idNum = txtIDNum->text();
    s.examId = m_examId;
    // The history height is sent only when the user changed the height, and stays unset otherwise.
    if (m_measurements.HeightEdited())
        s.historyHeight = m_measurements.HistoryHeight();
    return s;
}

bool frmAngiogram::datesRefused()
{
    return ui::refuseTypedDate(m_app.ui(),
                               {{dtpDatePerformed, QStringLiteral("Date Performed")},
                                {dtpResultDate, QStringLiteral("Result Date")}},
                               kNotification);
}

// The order is: dates, the stored status, approval, then the save. The status check stops a draft
// over a verified result before anyone is asked to approve it.
bool frmAngiogram::SaveResult(const QString &letter)
{
    ui::Ui &u = m_app.ui();
    if (datesRefused())
        return false;
    const QString refused = QStringLiteral("This result is already verified and can no longer be saved as a draft.");
    // Told before the approval is asked, and again if another station verified it meanwhile.
    if (!MaySave(RequestStatus(m_app.db(), txtRequestNum->text()), letter)) {
        u.info(refused, kNotification);
        return false;
    }
    const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
    if (!approval)
        return false;
    // The model's weight is brought up to the box before entry() reads the heights from the model.
    m_measurements.boxes.txtWeight = txtWeight->text();
    // The save reports AlreadyVerified when the result was verified after the first check, and
    // nothing is stored.
    if (SaveAngiogram(m_app, entry(letter, approval->userId)) == SaveOutcome::AlreadyVerified) {
        u.info(refused, kNotification);
        return false;
    }
    // "W" is the verify letter; any other letter reports an ordinary save.
    u.info(letter == QLatin1String("W") ? QStringLiteral("Result successfully verified.")
                                        : QStringLiteral("Result successfully saved."),
           kNotification);
    return true;
}

void frmAngiogram::cmdSave_Click()
{
    // Saves a draft; any error is handled by guardAction.
    ui::guardAction(m_app.ui(), [this] { SaveResult(QStringLiteral("D")); });
}

void frmAngiogram::cmdVerify_Click()
{
    // The dates are checked before the confirmation is asked, so nobody confirms a verification
    // that the dates would refuse; SaveResult checks them again.
    if (datesRefused())
        return;
    if (!m_app.ui().askYesNo(QStringLiteral("You are about to verify the result. Would you like to proceed?"),
                             QStringLiteral("Confirmation")))
        return;
    ui::guardAction(m_app.ui(), [this] { SaveResult(QStringLiteral("W")); });
}

void frmAngiogram::cmdPrintSave_Click()
{
    // Printed only once saved: the print-out reads the stored text beside these values. A verified
    // result (which no draft may replace) is printed as stored, without a save or an approval.
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .title = kNotification, .yourDepartment = true}, [this] {
        // MaySave refusing a draft means the stored result is already verified.
        const bool verified = !MaySave(RequestStatus(m_app.db(), txtRequestNum->text()), QStringLiteral("D"));
        // A failed or declined save stops the print.
        if (!verified && !SaveResult(QStringLiteral("D")))
            return;
        // The printed header is taken from the form's boxes as they stand, alongside the stored
        // text.
        const PrintHeader header{txtRequestNum->text(), txtPName->text(), txtBdate->text(), txtAge->text(),
                                 txtSex->text(),        txtHtFt->text(),  txtHtIn->text(),  txtWeight->text(),
                                 txtBSA->text(),        txtProcedure->text(), txtRace->text()};
        ui::WaitCursor wait;
        shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("Corvane_Result.RPT")), ResultPrintValues(header));
        shell::ShowReport(m_app, false, QStringLiteral("Result"), false, true);
    });
}

void frmAngiogram::cmdDelete_Click()
{
    // The confirmation comes before the approval, so cancelling here asks for no approval.
    if (!m_app.ui().askYesNo(QStringLiteral("Are you sure to delete this result?"), QStringLiteral("Confirmation")))
        return;
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Information, .title = kNotification, .yourDepartment = true}, [this] {
        const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (!approval)
            return;
        // Deletes by request and ID numbers, with the approving user.
        DeleteAngiogram(m_app, txtRequestNum->text(), txtIDNum->text(), approval->userId);
        m_app.ui().info(QStringLiteral("Result successfully deleted."), kNotification);
        // Closes the dialog as accepted, since the result it shows is gone.
        accept();
    });
}

} // namespace results
