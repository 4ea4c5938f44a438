#pragma once
// The formatting toolbar `tbrFormatting` each interpretation window places over its rich text
// box: font and colour (through the Ui service's common dialogs), bold, italic, underline,
// lower and upper case, alignment and bullets. It is the only way to format the text. A
// button shows pressed only because an action pressed it: it does not follow the caret.
// The font dialog's values of its last use (a colour chosen with "Color" included) are kept
// per toolbar, so per window.

#include "ui/Ui.h"

#include <QHash>
#include <QToolBar>

class QToolButton;

namespace ui {

class RichTextBox;

class FormattingToolbar : public QToolBar {
    Q_OBJECT
public:
    FormattingToolbar(Ui &ui, RichTextBox &editor, QWidget *parent = nullptr);

    // The buttons' keys, in the order they stand.
    static QStringList keys();

    // Runs the action of the button with that key, as a click on it does; a key without an
    // action ("Image", or one the toolbar does not have) does nothing. No error escapes.
    void ButtonClick(const QString &key);

    // A button's Value: 1 when it shows pressed, 0 when released.
    int Value(const QString &key) const;
    void setValue(const QString &key, int value);
    QToolButton *button(const QString &key) const { return m_buttons.value(key); }

    // Alignment: sets the selection's alignment, then presses its own button; the other two
    // alignment buttons keep their state.
    void SelectAlignLeft();
    void SelectAlignCenter();
    void SelectAlignRight();

    // The values the font dialog opens with.
    const FontChoice &dialogValues() const { return m_dialog; }

private:
    void Font();
    void toggle(const QString &key, bool (RichTextBox::*get)() const, void (RichTextBox::*set)(bool));
    void Color();
    void Bullets();
    void ChangeCase(bool upper);
    void selectAlign(int alignment, const QString &key);
    void dialogFailed(const DialogError &e, const QString &title);

    Ui &m_ui;
    RichTextBox &m_editor;
    FontChoice m_dialog;
    QHash<QString, QToolButton *> m_buttons;
};

} // namespace ui
