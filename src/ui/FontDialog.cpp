/*
 * Embeds a non-native QFontDialog page, without its buttons, in this dialog and adds a colour list
 * and OK/Cancel buttons below it. The constructor turns a FontChoice into a QFont and preselects
 * its colour. After the dialog closes, choice() reads the page's current font and the selected
 * colour back into a FontChoice.
 */
#include "ui/FontDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace ui {

namespace {
// The sixteen colours of the font dialog's colour list.
struct NamedColor {
    const char *name;
    QRgb rgb;
};
// Each entry becomes one list item whose data is the QColor, so selectColor can find it with
// findData.
constexpr NamedColor kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000}, {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080}, {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},    {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF}, {"White", 0xFFFFFF},
};

QIcon swatch(const QColor &c)
{
    // A 24 by 12 pixel icon framed in dark grey, so light colours such as white stay visible in
    // the list.
    QPixmap p(24, 12);
    p.fill(c);
    QPainter painter(&p);
    painter.setPen(Qt::darkGray);
    painter.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return QIcon(p);
}
} // namespace

FontDialog::FontDialog(const FontChoice &start, QWidget *parent)
    : QDialog(parent), m_font(new QFontDialog(this)), m_color(new QComboBox(this))
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    // The font dialog's own page, without its buttons, inside this one.
    m_font->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Clearing the window flags makes the dialog page lay out as a child widget, so the vertical
    // layout can hold it.
    m_font->setWindowFlags(Qt::Widget);
    m_font->setSizeGripEnabled(false);
    connect(m_font, &QDialog::finished, this, &QDialog::done); // Esc inside it
    QFont f(start.name);
    // A size of zero or less leaves QFont's default point size.
    if (start.size > 0)
        f.setPointSizeF(start.size);
    f.setBold(start.bold);
    f.setItalic(start.italic);
    f.setUnderline(start.underline);
    f.setStrikeOut(start.strikethru);
    m_font->setCurrentFont(f);

    m_color->setObjectName(QStringLiteral("cboColor"));
    for (const NamedColor &n : kColors)
        m_color->addItem(swatch(QColor(n.rgb)), QString::fromLatin1(n.name), QColor(n.rgb));
    // This runs after the sixteen items are added, because it searches them.
    selectColor(start.color);

    auto *colorRow = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Color:"), this);
    label->setBuddy(m_color);
    colorRow->addWidget(label);
    colorRow->addWidget(m_color);
    colorRow->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_font);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

void FontDialog::selectColor(const QColor &color)
{
    // An invalid colour selects black. A colour not in the list is appended as a "Custom" item and
    // selected.
    const QColor c = color.isValid() ? color : QColor(Qt::black);
    int i = m_color->findData(c);
    if (i < 0) {
        m_color->addItem(swatch(c), QStringLiteral("Custom"), c);
        i = m_color->count() - 1;
    }
    m_color->setCurrentIndex(i);
}

FontChoice FontDialog::choice() const
{
    const QFont f = m_font->currentFont();
    FontChoice c;
    c.name = f.family();
    c.size = f.pointSizeF();
    c.bold = f.bold();
    c.italic = f.italic();
    c.underline = f.underline();
    c.strikethru = f.strikeOut();
    // The colour comes from the selected item's data, so a custom colour comes back exactly as it
    // was given.
    c.color = m_color->currentData().value<QColor>();
    return c;
}

} // namespace ui
