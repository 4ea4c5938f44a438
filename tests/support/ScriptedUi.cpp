/*
 * Stands in for the program's Ui. Each message is recorded and answered from a queue of answers.
 * While a RealBoxes is registered for this Ui, the message also shows as a real box, pressed by a
 * timer. Dialogs run a script chosen by object name or class name, and font and colour dialogs
 * replay queued answers or errors.
 */
#include "support/ScriptedUi.h"

#include "support/RealBoxes.h"
#include "ui/DialogKeys.h"
#include "ui/MessageCount.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testing_support {

namespace {
// This tells which answers a set of buttons can give; scriptedAnswer uses it to leave an answer
// queued for a later box.
bool offers(ui::Buttons buttons, ui::Answer a)
{
    using ui::Answer;
    switch (buttons) {
    case ui::Buttons::OK: return a == Answer::OK;
    case ui::Buttons::OKCancel: return a == Answer::OK || a == Answer::Cancel;
    case ui::Buttons::YesNo: return a == Answer::Yes || a == Answer::No;
    case ui::Buttons::YesNoCancel: return a == Answer::Yes || a == Answer::No || a == Answer::Cancel;
    case ui::Buttons::RetryCancel: return a == Answer::Retry || a == Answer::Cancel;
    case ui::Buttons::AbortRetryIgnore: return a == Answer::Abort || a == Answer::Retry || a == Answer::Ignore;
    }
    return false;
}

QMessageBox::StandardButton standardButton(ui::Answer a)
{
    switch (a) {
    case ui::Answer::OK: return QMessageBox::Ok;
    case ui::Answer::Cancel: return QMessageBox::Cancel;
    case ui::Answer::Abort: return QMessageBox::Abort;
    case ui::Answer::Retry: return QMessageBox::Retry;
    case ui::Answer::Ignore: return QMessageBox::Ignore;
    case ui::Answer::Yes: return QMessageBox::Yes;
    case ui::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

ui::Answer scriptedAnswer(QQueue<ui::Answer> &answers, ui::Buttons buttons)
{
    // A box can only give one of its own buttons: a queued answer it cannot give waits for the
    // box that can (an information box shown first does not swallow the answer to a question).
    if (!answers.isEmpty() && offers(buttons, answers.head()))
        return answers.dequeue();
    // When no queued answer fits, the box gives the first button of its set.
    switch (buttons) {
    case ui::Buttons::OK:
    case ui::Buttons::OKCancel: return ui::Answer::OK;
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel: return ui::Answer::Yes;
    case ui::Buttons::RetryCancel: return ui::Answer::Retry;
    case ui::Buttons::AbortRetryIgnore: return ui::Answer::Abort;
    }
    return ui::Answer::OK;
}

// Plays one common dialog opened with `value` from its queue of answers.
template <typename T>
bool play(QQueue<DialogAnswer<T>> &answers, QList<T> &shown, T &value)
{
    shown << value;
    // An empty queue plays a default-constructed DialogAnswer.
    const DialogAnswer<T> a = answers.isEmpty() ? DialogAnswer<T>{} : answers.dequeue();
    // The dialog is recorded in `shown` before its scripted error is thrown.
    if (a.kind == DialogAnswer<T>::Fail)
        throw a.error;
    if (a.kind == DialogAnswer<T>::Cancel)
        return false;
    // Only an answer that neither fails nor cancels writes `value`, so a Cancel leaves the
    // caller's value as it was.
    value = a.value;
    return true;
}
} // namespace

ui::Answer ScriptedUi::message(const QString &text, ui::Buttons buttons, ui::Icon icon, const QString &title,
                               ui::DefaultButton defaultButton)
{
    ui::countMessage();
    // An empty title is recorded as the program's title.
    messages.append({text, title.isEmpty() ? ui::programTitle() : title, icon, buttons, defaultButton});
    // The queued answer is used up even when a real box is shown; the caller then gets the real
    // box's answer.
    const ui::Answer a = scriptedAnswer(answers, buttons);
    QWidget *mainWindow = nullptr;
    if (!RealBoxes::shows(*this, &mainWindow))
        return a;
    // The box of the program, its answer's button made the default and pressed with Enter once
    // the box is up.
    auto *press = new QTimer;
    press->setInterval(5);
    QObject::connect(press, &QTimer::timeout, press, [press, text, a] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->text() != text || !box->isVisible())
            return;
        // The timer stops before pressing, so the box is pressed only once.
        press->stop();
        // When the box lacks the scripted button, the default is left alone and Enter presses the
        // box's own default.
        if (QAbstractButton *b = box->button(standardButton(a)))
            box->setDefaultButton(qobject_cast<QPushButton *>(b));
        QTest::keyClick(box, Qt::Key_Return);
    });
    press->start();
    ui::QtUi real(mainWindow);
    const ui::Answer shown = real.message(text, buttons, icon, title, defaultButton);
    delete press;
    return shown;
}

namespace {
QHash<const ScriptedUi *, QPointer<QWidget>> &realBoxes()
{
    // The QPointer turns null if the main window is deleted, and the box is then shown with no
    // main window.
    static QHash<const ScriptedUi *, QPointer<QWidget>> shown;
    return shown;
}
} // namespace

RealBoxes::RealBoxes(ScriptedUi &ui, QWidget *mainWindow) : m_ui(ui) { realBoxes().insert(&ui, mainWindow); }
RealBoxes::~RealBoxes() { realBoxes().remove(&m_ui); }

bool RealBoxes::shows(const ScriptedUi &ui, QWidget **mainWindow)
{
    const auto it = realBoxes().constFind(&ui);
    if (it == realBoxes().constEnd())
        return false;
    *mainWindow = it.value();
    return true;
}

int ScriptedUi::exec(QDialog &dialog)
{
    // The namespace is cut off, so a::frmX is recorded as frmX.
    const QString cls = QString::fromLatin1(dialog.metaObject()->className()).section(QStringLiteral("::"), -1);
    dialogsShown << cls;
    // A script registered under the dialog's object name comes before one under its class name.
    DialogScript script = scripts.value(dialog.objectName(), scripts.value(cls));
    if (!script) {
        qWarning("ScriptedUi: no script for dialog %s; rejecting it", qPrintable(cls));
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Keys a script presses get the program's dialog keyboard.
    const ui::DialogKeyRules keys(dialog);
    // -1 marks that no result is set yet; a script that neither accepts nor rejects leaves it, and
    // that counts as Rejected.
    dialog.setResult(-1);
    dialog.show();
    // Pending events are processed first, so the dialog is shown before the script acts on it.
    QTest::qWait(0);
    script(dialog);
    const int result = dialog.result() == -1 ? int(QDialog::Rejected) : dialog.result();
    dialog.hide();
    return result;
}

bool ScriptedUi::chooseFont(ui::FontChoice &choice) { return play(fontAnswers, fontDialogs, choice); }

bool ScriptedUi::chooseColor(QColor &color) { return play(colorAnswers, colorDialogs, color); }

QStringList ScriptedUi::texts() const
{
    QStringList out;
    for (const auto &m : messages)
        out << m.text;
    return out;
}

} // namespace testing_support
