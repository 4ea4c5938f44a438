/*
 * Builds the modal requesting-doctor prompt and keeps its two boxes consistent: a code other than
 * "0" is looked up through the program's code search, which fills in the code and a "LAST ,FIRST"
 * name, while "0" opens the name box for a typed name. The check runs on Enter in the code box and
 * whenever focus leaves either box for another control of the prompt. The m_checking flag stops
 * the focus moves the check makes from starting it again. showEvent resets the prompt and the
 * program-wide requesting doctor at each showing, and only ok ends it, storing the doctor in both
 * places.
 */
#include "shell/frmRequestingDoctor.h"

#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/DialogKeys.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace shell {

namespace {
constexpr int kWidthTwips = 6900;
constexpr int kHeightTwips = 1560;
} // namespace

frmRequestingDoctor::frmRequestingDoctor(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmRequestingDoctor"));
    setWindowTitle(QStringLiteral("Enter Requesting Doctor"));
    setModal(true);
    const int w = ui::twips(kWidthTwips);

    auto *label = new QLabel(QStringLiteral("Requesting Doctor :"), this);
    label->setGeometry(10, 16, 140, 26);
    ui::setBold(label);

    // The code box sits in slot DoctorCode (1) and the name box in DoctorName (0), matching their
    // object names; the name box stays disabled until codeCheck sees the code "0".
    txtRequestingDoctor[DoctorCode] = new QLineEdit(this);
    txtRequestingDoctor[DoctorCode]->setObjectName(QStringLiteral("txtRequestingDoctor(1)"));
    txtRequestingDoctor[DoctorCode]->setGeometry(152, 16, 62, 26);
    txtRequestingDoctor[DoctorCode]->setMaxLength(10);
    auto *dash = new QLabel(QStringLiteral("-"), this);
    dash->setAlignment(Qt::AlignCenter);
    dash->setGeometry(214, 16, 12, 26);
    txtRequestingDoctor[DoctorName] = new QLineEdit(this);
    txtRequestingDoctor[DoctorName]->setObjectName(QStringLiteral("txtRequestingDoctor(0)"));
    txtRequestingDoctor[DoctorName]->setGeometry(226, 16, w - 270, 26);
    txtRequestingDoctor[DoctorName]->setMaxLength(60);
    txtRequestingDoctor[DoctorName]->setEnabled(false);
    cmdReqDoc = new QPushButton(this);
    cmdReqDoc->setObjectName(QStringLiteral("cmdReqDoc"));
    cmdReqDoc->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdReqDoc->setToolTip(QStringLiteral("Search Doctor"));
    cmdReqDoc->setAutoDefault(false);
    cmdReqDoc->setGeometry(w - 40, 16, 30, 26);
    cmdOption = new QPushButton(QStringLiteral("OK"), this);
    cmdOption->setObjectName(QStringLiteral("cmdOption"));
    cmdOption->setAutoDefault(false);
    cmdOption->setGeometry(w - 100, ui::twips(kHeightTwips) - 40, 90, 30);

    setTabOrder(txtRequestingDoctor[DoctorCode], txtRequestingDoctor[DoctorName]);
    setTabOrder(txtRequestingDoctor[DoctorName], cmdOption);
    setTabOrder(cmdOption, cmdReqDoc);

    // Both boxes upper-case their input, and the filter lets eventFilter take Enter in the code
    // box before the dialog sees it.
    for (QLineEdit *box : txtRequestingDoctor) {
        ui::KeyRules::upperCase(box);
        box->installEventFilter(this);
    }
    ui::KeyRules::enterMovesOn(txtRequestingDoctor[DoctorName]);
    // Enter in the code box checks it and moves to OK; Enter on OK accepts.
    ui::setDialogKeys(this, cmdOption, txtRequestingDoctor[DoctorCode]);
    ui::KeyRules::discardApostrophe(this);

    connect(cmdReqDoc, &QPushButton::clicked, this, &frmRequestingDoctor::searchButton);
    connect(cmdOption, &QPushButton::clicked, this, &frmRequestingDoctor::ok);
    // Focus changes are watched application-wide; focusChanged drops those outside this prompt.
    connect(qApp, &QApplication::focusChanged, this, &frmRequestingDoctor::focusChanged);
    setFixedSize(w, ui::twips(kHeightTwips));
}

// The prompt lives on this stack frame, and its doctor is copied out before it is destroyed;
// doctor() stays empty unless ok ran.
RequestingDoctor frmRequestingDoctor::Ask(AppState &app, QWidget *parent, const std::optional<QString> &attendingDoctor)
{
    frmRequestingDoctor prompt(app, parent);
    prompt.attendingDoctor = attendingDoctor;
    app.ui().exec(prompt);
    return prompt.doctor();
}

void frmRequestingDoctor::showEvent(QShowEvent *event)
{
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // The flag covers every focus move below, so the code box taking focus, or a check run here,
    // does not also start focusChanged's check.
    m_checking = true;
    // An explicit attendingDoctor wins, even an empty one; only an unset one falls back to the
    // program's AttendingDoctor.
    txtRequestingDoctor[DoctorCode]->setText(attendingDoctor.value_or(m_app.AttendingDoctor));
    txtRequestingDoctor[DoctorName]->clear();
    txtRequestingDoctor[DoctorName]->setEnabled(false);
    m_doctor = RequestingDoctor{};
    // The program-wide requesting doctor is emptied too, so it holds a doctor only after ok.
    m_app.RequestingDoctorCode.clear();
    m_app.RequestingDoctorName.clear();
    txtRequestingDoctor[DoctorCode]->setFocus();
    // A blank starting code is not checked, so the prompt opens without a message; a starting "0"
    // opens the name box and warns at once, since the name was just cleared.
    if (!txtRequestingDoctor[DoctorCode]->text().trimmed().isEmpty())
        codeCheck();
    m_checking = false;
}

bool frmRequestingDoctor::searchDoctor(const QString &code)
{
    bool found = false;
    // A false from guardAction ends the search with false, without the "not exist" message.
    if (!ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [&] {
            if (!m_app.CodeSearch)
                throw db::DbError(QStringLiteral("The code search component is not available."));
            found = m_app.CodeSearch->SearchListing(Dernival::clsCodeSearch::Doctor, code);
        }))
        return false;
    if (!found) {
        m_app.ui().message(QStringLiteral("Doctor Code Not Exist!!"), ui::Buttons::OK, ui::Icon::None);
        return false;
    }
    const Dernival::CodeRecord &r = m_app.CodeSearch->DoctorRecord;
    txtRequestingDoctor[DoctorCode]->setText(r.ResultCode);
    // The stored names are trimmed before they are joined, e.g. "DOE " and " JOHN" give "DOE
    // ,JOHN".
    txtRequestingDoctor[DoctorName]->setText(r.LastName.trimmed() + QStringLiteral(" ,") + r.FirstName.trimmed());
    return true;
}

// The check of the code box; false keeps the focus where the check put it.
bool frmRequestingDoctor::codeCheck()
{
    QLineEdit *code = txtRequestingDoctor[DoctorCode];
    QLineEdit *name = txtRequestingDoctor[DoctorName];
    // Only an exact "0" after trimming opens the name box; any other value, an empty one included,
    // goes to the code search.
    if (code->text().trimmed() != QLatin1String("0")) {
        name->setEnabled(false);
        if (searchDoctor(code->text().trimmed()))
            return true;
        // A failed search puts focus back in the code box so the code can be corrected, and the
        // name box stays disabled.
        code->setFocus();
        return false;
    }
    name->setEnabled(true);
    name->setFocus();
    if (!name->text().isEmpty())
        return true;
    // With the code "0" the name must not be empty; focus is set again after the warning so that
    // the name box has it.
    m_app.ui().warning(QStringLiteral("Please Enter the Name of the requesting Doctor!"), QStringLiteral("Message"));
    name->setFocus();
    return false;
}

void frmRequestingDoctor::focusChanged(QWidget *old, QWidget *now)
{
    // Leaving either box for another control of the prompt (but the search button) runs the check.
    if (m_checking || !isVisible() || !now || !isAncestorOf(now) || now == cmdReqDoc)
        return;
    if (old != txtRequestingDoctor[DoctorName] && old != txtRequestingDoctor[DoctorCode])
        return;
    // The flag stops the setFocus calls inside codeCheck from re-entering here; a failed check
    // leaves focus where the check put it, not on the control the user moved to.
    m_checking = true;
    if (codeCheck())
        now->setFocus();
    m_checking = false;
}

void frmRequestingDoctor::searchButton()
{
    // Guarded so that focus moves caused by the search or its message run no check; the result is
    // ignored, and a failed search leaves both boxes as they were.
    m_checking = true;
    searchDoctor(txtRequestingDoctor[DoctorCode]->text().trimmed());
    m_checking = false;
}

void frmRequestingDoctor::ok()
{
    // The texts are untrimmed: both boxes must hold something, and an empty one leaves the prompt
    // open with no message.
    const QString code = txtRequestingDoctor[DoctorCode]->text();
    const QString name = txtRequestingDoctor[DoctorName]->text();
    if (code.isEmpty() || name.isEmpty())
        return;
    m_doctor = RequestingDoctor{code, name};
    m_app.RequestingDoctorCode = code;
    m_app.RequestingDoctorName = name;
    // done is the prompt's only way out, since reject and closeEvent below do nothing.
    done(Accepted);
}

// Escape, and any other call to reject, leaves the prompt open.
void frmRequestingDoctor::reject() {}

// Ignoring the close request keeps the window open when its frame is closed.
void frmRequestingDoctor::closeEvent(QCloseEvent *event) { event->ignore(); }

bool frmRequestingDoctor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtRequestingDoctor[DoctorCode] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_checking = true;
            // The name is cleared first, so a code looked up again gets a fresh name, and with the
            // code "0" the name must be typed again.
            txtRequestingDoctor[DoctorName]->clear();
            if (codeCheck())
                cmdOption->setFocus();
            m_checking = false;
            // The Enter is consumed whatever the check gives, so it never reaches the dialog's own
            // key handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
