/*
 * Builds a toolbar with drawn icons from the kButtons table. Every click goes by key to
 * ButtonClick, which calls the matching formatting action on the RichTextBox. Checkable buttons
 * never flip themselves: each action sets the pressed state through setValue, mostly after reading
 * the editor back. The font and colour dialogs go through Ui; m_dialog keeps the last accepted
 * choice and seeds the next dialog. A DialogError is shown as a message, and any other exception
 * ends the click silently.
 */
#include "ui/rtf/FormattingToolbar.h"

#include "ui/Fonts.h"
#include "ui/rtf/RichTextBox.h"

#include <QPainter>
#include <QPixmap>
#include <QTextCursor>
#include <QToolButton>

#include <exception>

namespace ui {

namespace {

// key is the button's object name and dispatch key; picture chooses the drawing in picture(). They
// differ for Image ("Paste") and AlignCenter ("Center"). toggles makes the button checkable.
struct ButtonSpec {
    const char *key;
    const char *toolTip;
    const char *picture;
    bool toggles; // shows a pressed state
};

// The table's order is both the toolbar's order and the order of keys().
constexpr ButtonSpec kButtons[] = {
    {"Font", "", "Font", false},
    {"Bold", "Bold", "Bold", true},
    {"Italic", "Italic", "Italic", true},
    {"Underline", "Underline", "Underline", true},
    {"Image", "Load an Image to Text Area", "Paste", false},
    {"Color", "Color", "Color", false},
    {"Lowercase", "Lower Case", "Lowercase", false},
    {"Uppercase", "Upper Case", "Uppercase", false},
    {"AlignLeft", "Align Left", "AlignLeft", true},
    {"AlignCenter", "Center", "Center", true},
    {"AlignRight", "Align Right", "AlignRight", true},
    {"Bullets", "Bullets", "Bullets", true},
};

// A button whose pressed state only the program sets: a click runs the action, and the action
// decides what the button shows.
class ToolbarButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // QAbstractButton flips a checkable button's state before emitting clicked. Left empty, the
    // state changes only through setValue.
    void nextCheckState() override {}
};

// This is the side in pixels of every picture, and also the toolbar's icon size.
constexpr int kSize = 20;

QPixmap canvas() {
    QPixmap p(kSize, kSize);
    p.fill(Qt::transparent);
    return p;
}

void letters(QPainter &painter, const QString &text, const QFont &font, const QRect &box = QRect(0, 0, kSize, kSize))
{
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Four lines as a paragraph aligned left, centred or right.
void paragraphLines(QPainter &painter, Qt::Alignment align)
{
    const int widths[] = {16, 10, 16, 10};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        // Left-aligned lines start at 2, right-aligned lines end 2 pixels from the edge (x = 2 for
        // width 16, 8 for width 10), and centred lines start at (20-w)/2. The lines lie at y 4, 8,
        // 12 and 16.
        const int x = align == Qt::AlignLeft ? 2 : align == Qt::AlignRight ? kSize - 2 - w : (kSize - w) / 2;
        painter.drawLine(x, 4 + i * 4, x + w - 1, 4 + i * 4);
    }
}

// The toolbar's pictures, drawn rather than loaded.
QIcon picture(const QString &key)
{
    QPixmap p = canvas();
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 1));
    QFont f = ui::font(QStringLiteral("Times New Roman"), 9);
    f.setPixelSize(15);
    if (key == QLatin1String("Font")) {
        // A large "A" fills the left 13 pixels and a small "a" sits low at the right.
        letters(painter, QStringLiteral("A"), f, QRect(0, 0, 13, kSize));
        f.setPixelSize(10);
        letters(painter, QStringLiteral("a"), f, QRect(10, 5, 10, 15));
    } else if (key == QLatin1String("Bold")) {
        f.setBold(true);
        letters(painter, QStringLiteral("B"), f);
    } else if (key == QLatin1String("Italic")) {
        f.setItalic(true);
        letters(painter, QStringLiteral("I"), f);
    } else if (key == QLatin1String("Underline")) {
        f.setUnderline(true);
        letters(painter, QStringLiteral("U"), f);
    } else if (key == QLatin1String("Paste")) {
        // A board with a clip at the top, and a white sheet lying over its lower right.
        painter.setBrush(QColor(0xC8, 0xA0, 0x60));
        painter.drawRect(3, 3, 13, 15);
        painter.setBrush(Qt::white);
        painter.drawRect(7, 1, 5, 4);
        painter.drawRect(8, 8, 10, 11);
    } else if (key == QLatin1String("Color")) {
        letters(painter, QStringLiteral("A"), f, QRect(0, 0, kSize, 16));
        // Red, green and blue swatches sit side by side under the letter.
        painter.fillRect(3, 15, 5, 4, Qt::red);
        painter.fillRect(8, 15, 5, 4, Qt::green);
        painter.fillRect(13, 15, 5, 4, Qt::blue);
    } else if (key == QLatin1String("Lowercase")) {
        f.setPixelSize(12);
        letters(painter, QStringLiteral("ab"), f);
    } else if (key == QLatin1String("Uppercase")) {
        f.setPixelSize(12);
        letters(painter, QStringLiteral("AB"), f);
    } else if (key == QLatin1String("AlignLeft")) {
        paragraphLines(painter, Qt::AlignLeft);
    } else if (key == QLatin1String("Center")) {
        paragraphLines(painter, Qt::AlignHCenter);
    } else if (key == QLatin1String("AlignRight")) {
        paragraphLines(painter, Qt::AlignRight);
    } else if (key == QLatin1String("Bullets")) {
        painter.setBrush(Qt::black);
        for (int i = 0; i < 3; ++i) {
            // Three dots with a line beside each, 5 pixels apart.
            painter.drawEllipse(QPointF(4, 5 + i * 5), 1.5, 1.5);
            painter.drawLine(8, 5 + i * 5, 18, 5 + i * 5);
        }
    }
    painter.end();
    return QIcon(p);
}

} // namespace

FormattingToolbar::FormattingToolbar(Ui &ui, RichTextBox &editor, QWidget *parent)
    : QToolBar(parent), m_ui(ui), m_editor(editor)
{
    setObjectName(QStringLiteral("tbrFormatting"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kSize, kSize));
    // The dialog starts from the editor's font; after that it keeps what it was last given.
    const QFont f = editor.document()->defaultFont();
    m_dialog.name = f.family();
    // A font set in pixels reports a point size of -1, so the dialog then starts at 10 points.
    m_dialog.size = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
    for (const ButtonSpec &spec : kButtons) {
        const QString key = QString::fromLatin1(spec.key);
        auto *b = new ToolbarButton(this);
        b->setObjectName(key);
        b->setToolTip(QString::fromLatin1(spec.toolTip));
        b->setIcon(picture(QString::fromLatin1(spec.picture)));
        b->setAutoRaise(true);
        b->setCheckable(spec.toggles);
        b->setFocusPolicy(Qt::NoFocus); // the editor keeps the focus and its selection
        // The key is captured by value; the loop's QString does not outlive the loop.
        connect(b, &QToolButton::clicked, this, [this, key] { ButtonClick(key); });
        addWidget(b);
        // Value and setValue look buttons up here by key.
        m_buttons.insert(key, b);
    }
}

// The keys come straight from the table, so no toolbar has to be built.
QStringList FormattingToolbar::keys()
{
    QStringList out;
    for (const ButtonSpec &spec : kButtons)
        out << QString::fromLatin1(spec.key);
    return out;
}

int FormattingToolbar::Value(const QString &key) const
{
    const QToolButton *b = m_buttons.value(key);
    // Returns 0 both for a button that is not pressed and for an unknown key.
    return b && b->isChecked() ? 1 : 0;
}

void FormattingToolbar::setValue(const QString &key, int value)
{
    // An unknown key is ignored. Any nonzero value presses the button.
    if (QToolButton *b = m_buttons.value(key))
        b->setChecked(value != 0);
}

void FormattingToolbar::ButtonClick(const QString &key)
{
    try {
        // An unknown key matches no branch and does nothing.
        if (key == QLatin1String("Font"))
            Font();
        else if (key == QLatin1String("Bold"))
            toggle(key, &RichTextBox::SelBold, &RichTextBox::setSelBold);
        else if (key == QLatin1String("Italic"))
            toggle(key, &RichTextBox::SelItalic, &RichTextBox::setSelItalic);
        else if (key == QLatin1String("Underline"))
            toggle(key, &RichTextBox::SelUnderline, &RichTextBox::setSelUnderline);
        else if (key == QLatin1String("Color"))
            Color();
        else if (key == QLatin1String("Lowercase"))
            ChangeCase(false);
        else if (key == QLatin1String("Uppercase"))
            ChangeCase(true);
        else if (key == QLatin1String("AlignLeft"))
            SelectAlignLeft();
        else if (key == QLatin1String("AlignCenter"))
            SelectAlignCenter();
        else if (key == QLatin1String("AlignRight"))
            SelectAlignRight();
        else if (key == QLatin1String("Bullets"))
            Bullets();
        // "Image" has no action.
    } catch (...) {
        // A failed action ends the click; the toolbar reports only the dialogs' own errors.
    }
}

void FormattingToolbar::dialogFailed(const DialogError &e, const QString &title)
{
    // The message reads "The following error has occurred:", then after a CRLF "Error # <number> -
    // <description>".
    m_ui.message(QStringLiteral("The following error has occurred:\r\nError # ") + QString::number(e.number) +
                     QStringLiteral(" - ") + e.description,
                 Buttons::OK, Icon::Critical, title);
}

void FormattingToolbar::Font()
{
    // The dialog works on a copy, so cancelling or a dialog error leaves m_dialog as it was.
    FontChoice c = m_dialog;
    try {
        if (!m_ui.chooseFont(c))
            return; // cancelled: nothing changes
    } catch (const DialogError &e) {
        dialogFailed(e, QStringLiteral("Font Error"));
        return;
    }
    m_dialog = c;
    QTextCursor edit = m_editor.textCursor();
    edit.beginEditBlock(); // one undo step
    // Every property of the choice is applied, including those the user left unchanged, so the
    // selection takes the dialog's whole font.
    m_editor.setSelFontName(c.name);
    m_editor.setSelFontSize(c.size);
    m_editor.setSelItalic(c.italic);
    m_editor.setSelBold(c.bold);
    m_editor.setSelUnderline(c.underline);
    m_editor.setSelStrikeThru(c.strikethru);
    m_editor.setSelColor(c.color);
    edit.endEditBlock();
}

// Bold, italic, underline: the selection takes the opposite of what it has, then the button
// shows what it has now.
void FormattingToolbar::toggle(const QString &key, bool (RichTextBox::*get)() const, void (RichTextBox::*set)(bool))
{
    (m_editor.*set)(!(m_editor.*get)());
    // The button is set from the editor's state read back after the change, so it matches even if
    // the change did not take. With bold text selected, setSelBold(false) runs and the button is
    // released.
    setValue(key, (m_editor.*get)() ? 1 : 0);
}

void FormattingToolbar::Color()
{
    // Same copy pattern as Font: only an accepted colour is kept and applied.
    QColor c = m_dialog.color;
    try {
        if (!m_ui.chooseColor(c))
            return;
    } catch (const DialogError &e) {
        dialogFailed(e, QStringLiteral("Color Error"));
        return;
    }
    m_dialog.color = c;
    m_editor.setSelColor(c);
}

void FormattingToolbar::ChangeCase(bool upper)
{
    const QString t = m_editor.SelText();
    // With nothing selected, nothing changes. Otherwise the selection is replaced by its upper or
    // lower case.
    if (!t.isEmpty())
        m_editor.setSelText(upper ? t.toUpper() : t.toLower());
}

void FormattingToolbar::selectAlign(int alignment, const QString &key)
{
    // Each step goes on after a failure of the other.
    try {
        m_editor.setSelAlignment(alignment);
    } catch (...) {
    }
    // The button is pressed whether or not setting the alignment succeeded.
    setValue(key, 1);
}

void FormattingToolbar::SelectAlignLeft() { selectAlign(RichTextBox::rtfLeft, QStringLiteral("AlignLeft")); }
void FormattingToolbar::SelectAlignCenter() { selectAlign(RichTextBox::rtfCenter, QStringLiteral("AlignCenter")); }
void FormattingToolbar::SelectAlignRight() { selectAlign(RichTextBox::rtfRight, QStringLiteral("AlignRight")); }

void FormattingToolbar::Bullets()
{
    try {
        // Bullets are flipped from the editor's current state, and the button is then set from the
        // state read back after the change.
        m_editor.setSelBullet(!m_editor.SelBullet());
    } catch (...) {
    }
    setValue(QStringLiteral("Bullets"), m_editor.SelBullet() ? 1 : 0);
}

} // namespace ui
