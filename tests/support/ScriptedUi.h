#pragma once
// The tests' Ui: records every message, answers from a queue, and drives each modal dialog
// with the callback registered for its class (or object) name.

#include "ui/Ui.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

namespace testing_support {

struct RecordedMessage {
    QString text;
    QString title; // as shown: the program's title when none was given
    ui::Icon icon;
    ui::Buttons buttons;
    ui::DefaultButton defaultButton = ui::DefaultButton::First;
};

// How the next common dialog ends: the user chooses `value`, cancels, or the dialog fails.
template <typename T>
struct DialogAnswer {
    enum Kind { Choose, Cancel, Fail } kind = Cancel;
    T value{};
    ui::DialogError error{};
};

class ScriptedUi : public ui::Ui {
public:
    using FontAnswer = DialogAnswer<ui::FontChoice>;
    using ColorAnswer = DialogAnswer<QColor>;
    using DialogScript = std::function<void(QDialog &)>;

    ui::Answer message(const QString &text, ui::Buttons buttons = ui::Buttons::OK, ui::Icon icon = ui::Icon::None,
                       const QString &title = QString(),
                       ui::DefaultButton defaultButton = ui::DefaultButton::First) override;
    int exec(QDialog &dialog) override;
    bool chooseFont(ui::FontChoice &choice) override;
    bool chooseColor(QColor &color) override;

    // Answers for the next message boxes, in order. A box takes the next queued answer when it is
    // one of its buttons; otherwise (or with none queued) it gets its first button.
    void answer(ui::Answer a) { answers.enqueue(a); }
    // The script that plays a dialog of this class name (or objectName) when it is shown modally.
    // It runs with the dialog shown (offscreen) and should accept, reject or close it.
    void onDialog(const QString &name, DialogScript script) { scripts[name] = std::move(script); }

    // How the next font and colour dialogs end, in order; with none queued a dialog is cancelled.
    void chooseFontAs(const ui::FontChoice &c) { fontAnswers.enqueue({FontAnswer::Choose, c, {}}); }
    void cancelFont() { fontAnswers.enqueue({}); }
    void failFont(int number, const QString &text) { fontAnswers.enqueue({FontAnswer::Fail, {}, {number, text}}); }
    void chooseColorAs(const QColor &c) { colorAnswers.enqueue({ColorAnswer::Choose, c, {}}); }
    void cancelColor() { colorAnswers.enqueue({}); }
    void failColor(int number, const QString &text) { colorAnswers.enqueue({ColorAnswer::Fail, {}, {number, text}}); }

    QStringList texts() const;
    const RecordedMessage &last() const { return messages.constLast(); }
    void clear() { messages.clear(); }

    QList<RecordedMessage> messages;
    QQueue<ui::Answer> answers;
    QMap<QString, DialogScript> scripts;
    QStringList dialogsShown;
    QQueue<FontAnswer> fontAnswers;
    QQueue<ColorAnswer> colorAnswers;
    // What each font and colour dialog opened with, in order.
    QList<ui::FontChoice> fontDialogs;
    QList<QColor> colorDialogs;
};

} // namespace testing_support
