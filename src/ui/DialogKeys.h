#pragma once
// The keyboard of every dialog: Enter presses the button that has the focus, elsewhere the
// dialog's default button; Esc cancels (QDialog::reject, which a dialog that cannot be left
// overrides); the focus starts where the user types.
//
// A dialog names its default button and the control it starts in with setDialogKeys. The Ui
// service adds what every dialog shares while it shows one (DialogKeyRules): the program's
// buttons are made with autoDefault off, so that Enter in a box never presses the first button
// of the dialog, and without the rule Enter on a focused button would do nothing.

#include <QObject>
#include <QPointer>

class QDialog;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ui {

// Enter presses `defaultButton` when the control with the focus leaves Enter to the dialog (a
// multi-line box, a box whose Enter moves on or looks a value up, keeps it); the focus starts
// at `start` when the dialog is first shown. Either may be null.
void setDialogKeys(QDialog *dialog, QPushButton *defaultButton, QWidget *start = nullptr);

// Enter in the text box is no new line but goes to its dialog, which presses its default button:
// a box one line high would scroll what was typed out of sight. Shift+Enter is not taken either.
void enterLeavesBox(QPlainTextEdit *box);

// The rules every dialog shares, on `dialog` for as long as this object lives: Enter on a
// focused push button of the dialog presses it.
class DialogKeyRules : public QObject {
public:
    explicit DialogKeyRules(QDialog &dialog);
    ~DialogKeyRules() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QDialog> m_dialog;
};

} // namespace ui
