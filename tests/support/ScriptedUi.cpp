#include "support/ScriptedUi.h"

#include <QDialog>
#include <QTest>

namespace testing_support {

ui::Answer ScriptedUi::message(const QString &text, ui::Buttons buttons, ui::Icon icon, const QString &title)
{
    messages.append({text, title.isEmpty() ? ui::programTitle() : title, icon, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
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

int ScriptedUi::exec(QDialog &dialog)
{
    const QString cls = QString::fromLatin1(dialog.metaObject()->className()).section(QStringLiteral("::"), -1);
    dialogsShown << cls;
    DialogScript script = scripts.value(dialog.objectName(), scripts.value(cls));
    if (!script) {
        qWarning("ScriptedUi: no script for dialog %s; rejecting it", qPrintable(cls));
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    dialog.setResult(-1);
    dialog.show();
    QTest::qWait(0);
    script(dialog);
    const int result = dialog.result() == -1 ? int(QDialog::Rejected) : dialog.result();
    dialog.hide();
    return result;
}

QStringList ScriptedUi::texts() const
{
    QStringList out;
    for (const auto &m : messages)
        out << m.text;
    return out;
}

} // namespace testing_support
