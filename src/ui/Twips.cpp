/*
 * Converts the twip positions and &HBBGGRR colours the windows are written in into Qt geometry and
 * colours, and colours back again; place rounds each of its four values separately through
 * twips().
 */
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace ui {

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QColor vbColor(quint32 bgr)
{
    // The high bit marks a system colour; only the low byte then picks the palette role, and any
    // index not listed gives the window colour.
    if (bgr & 0x80000000u) {
        const QPalette p = QGuiApplication::palette();
        switch (bgr & 0xFFu) {
        case 0x05: return p.color(QPalette::Base);
        case 0x06: return p.color(QPalette::Dark);            // window frame
        case 0x08: return p.color(QPalette::Text);
        case 0x0D: return p.color(QPalette::Highlight);
        case 0x0E: return p.color(QPalette::HighlightedText);
        case 0x0F: return p.color(QPalette::Button);
        case 0x10: return p.color(QPalette::Mid);             // button shadow
        case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
        case 0x12: return p.color(QPalette::ButtonText);
        case 0x14: return p.color(QPalette::Light);           // button highlight
        case 0x17: return p.color(QPalette::ToolTipText);
        case 0x18: return p.color(QPalette::ToolTipBase);
        case 0x0C: return p.color(QPalette::Window);          // application workspace
        default: return p.color(QPalette::Window);
        }
    }
    // Red sits in the low byte: 0x835936 gives red 0x36, green 0x59, blue 0x83.
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

quint32 toVbColor(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

} // namespace ui
