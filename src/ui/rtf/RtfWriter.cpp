/*
 * Turns a QTextDocument into an RTF string, or into plain text with CRLF line breaks. The Writer
 * makes two passes. collectTables first walks every block and fragment to build the font list,
 * with the default font first, and the color list. It also notes whether any block is in a list,
 * which places the Symbol font just past the collected fonts. run then writes those tables and
 * walks the blocks again. switchTo emits only the properties that differ from m_current, so
 * character state carries across paragraphs. m_out accumulates, so each Writer is run once.
 */
#include "ui/rtf/Rtf.h"
#include "ui/rtf/RtfCodePage.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <cmath>
#include <utility>

namespace ui::rtf {

namespace {

// The formatting of a run of text as RTF states it, with the document's defaults filled in.
struct Props {
    bool bold = false, italic = false, underline = false, strike = false;
    QString family;
    int halfPoints = 24;
    QColor color; // invalid: automatic
    bool operator==(const Props &) const = default;
};

// Doubles and rounds the size, so 10.5 points gives 21. A non-positive size, as pointSizeF reports
// for a pixel-sized font, falls back to 24, the RTF default.
int halfPointsOf(double points) { return points > 0 ? int(std::lround(points * 2)) : 24; }

Props propsOf(const QTextCharFormat &f, const QFont &def)
{
    Props p;
    // Any property the format does not set falls back to the document's default font. A weight of
    // DemiBold or heavier counts as bold.
    p.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : def.bold();
    p.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : def.italic();
    p.underline = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                      ? f.fontUnderline()
                      : def.underline();
    p.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : def.strikeOut();
    const QStringList families = f.fontFamilies().toStringList();
    // The first entry of the family list wins, then the single FontFamily property, then the
    // default family.
    p.family = !families.isEmpty() ? families.first()
               : f.hasProperty(QTextFormat::FontFamily) ? f.stringProperty(QTextFormat::FontFamily)
                                                         : def.family();
    p.halfPoints = halfPointsOf(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : def.pointSizeF());
    // rgb() drops alpha, so colors that differ only in transparency share one table entry.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        p.color = QColor(f.foreground().color().rgb());
    return p;
}

class Writer {
public:
    explicit Writer(const QTextDocument &doc) : m_doc(doc), m_default(doc.defaultFont()) {}

    QString run()
    {
        collectTables();
        // The header declares code page 1252 because text() writes non-ASCII characters as
        // toCp1252 bytes.
        m_out += QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
        for (int i = 0; i < m_fonts.size(); ++i) {
            m_out += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
            // The space after fcharset0 already ends the control word, and semicolons are removed
            // because a semicolon ends a font entry.
            m_needDelimiter = false;
            QString name = m_fonts.at(i);
            text(name.remove(u';'));
            m_out += QStringLiteral(";}");
        }
        if (m_symbolFont >= 0)
            m_out += QStringLiteral("{\\f%1\\fnil\\fcharset2 Symbol;}").arg(m_symbolFont);
        m_out += QStringLiteral("}\r\n");
        if (!m_colors.isEmpty()) {
            // The leading semicolon makes entry 0 the automatic color, which is why switchTo
            // writes the color list index plus one.
            m_out += QStringLiteral("{\\colortbl ;");
            for (const QColor &c : std::as_const(m_colors))
                m_out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
            m_out += QStringLiteral("}\r\n");
        }
        m_out += QStringLiteral("\\viewkind4\\uc1");
        m_needDelimiter = true;
        // What a reader assumes before the first word.
        m_current.family = m_fonts.value(0);
        m_current.halfPoints = 24;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
            block(b);
        m_out += u'}';
        return m_out;
    }

private:
    // Every font and color a run can switch to must be listed here, or switchTo's indexOf would
    // return -1.
    void collectTables()
    {
        m_fonts << m_default.family();
        auto note = [this](const QTextCharFormat &f) {
            const Props p = propsOf(f, m_default);
            if (!m_fonts.contains(p.family))
                m_fonts << p.family;
            if (p.color.isValid() && !m_colors.contains(p.color))
                m_colors << p.color;
        };
        bool bullets = false;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
            bullets = bullets || b.textList();
            // The block's own format is noted because an empty block switches to it.
            note(b.charFormat());
            for (auto it = b.begin(); !it.atEnd(); ++it)
                note(it.fragment().charFormat());
        }
        if (bullets)
            m_symbolFont = int(m_fonts.size());
    }

    void block(const QTextBlock &b)
    {
        // \pard resets only paragraph properties, so the character state in m_current stays valid.
        word(QStringLiteral("\\pard"));
        if (b.textList()) {
            // As the old rich text box wrote bullets: the bullet text for readers without
            // bullets, then the bullet definition.
            m_out += QStringLiteral("{\\pntext\\f%1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf%1\\pnindent0{\\pntxtb\\'b7}}")
                         .arg(m_symbolFont);
            // Hanging indent in twips: the bullet sits 360 left of the text's indent.
            word(QStringLiteral("\\fi-360\\li360"));
        }
        // Center is tested first. Left, leading or no alignment writes nothing and keeps \pard's
        // left default.
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            word(QStringLiteral("\\qc"));
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            word(QStringLiteral("\\qr"));
        else if (a & Qt::AlignJustify)
            word(QStringLiteral("\\qj"));
        bool empty = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            switchTo(propsOf(frag.charFormat(), m_default));
            text(frag.text());
            empty = false;
        }
        // An empty paragraph still takes its block's font and size, so its paragraph mark has the
        // right height.
        if (empty)
            switchTo(propsOf(b.charFormat(), m_default));
        word(QStringLiteral("\\par"));
        m_out += QStringLiteral("\r\n");
        m_needDelimiter = false;
    }

    void switchTo(const Props &p)
    {
        if (p.bold != m_current.bold)
            word(p.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0"));
        if (p.italic != m_current.italic)
            word(p.italic ? QStringLiteral("\\i") : QStringLiteral("\\i0"));
        if (p.underline != m_current.underline)
            word(p.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone"));
        if (p.strike != m_current.strike)
            word(p.strike ? QStringLiteral("\\strike") : QStringLiteral("\\strike0"));
        if (p.family != m_current.family)
            word(QStringLiteral("\\f%1").arg(m_fonts.indexOf(p.family)));
        if (p.halfPoints != m_current.halfPoints)
            word(QStringLiteral("\\fs%1").arg(p.halfPoints));
        if (p.color != m_current.color)
            word(QStringLiteral("\\cf%1").arg(p.color.isValid() ? m_colors.indexOf(p.color) + 1 : 0));
        m_current = p;
    }

    void word(const QString &w)
    {
        m_out += w;
        m_needDelimiter = true;
    }

    void text(const QString &t)
    {
        for (QChar c : t) {
            const char16_t u = c.unicode();
            if (u == u'\t') {
                word(QStringLiteral("\\tab"));
            } else if (u == QChar::LineSeparator) {
                word(QStringLiteral("\\line"));
            } else if (u < 0x20 || u == 0x7F || u == QChar::ObjectReplacementCharacter) {
                // control characters and embedded objects have no text to write
            } else if (u < 0x80) {
                // The space ends the preceding control word and the reader consumes it: \b
                // followed by "Hi" becomes "\b Hi".
                if (m_needDelimiter) {
                    m_out += u' ';
                    m_needDelimiter = false;
                }
                // Backslash and braces are RTF syntax, so they are escaped.
                if (u == u'\\' || u == u'{' || u == u'}')
                    m_out += u'\\';
                m_out += c;
            } else if (const int byte = toCp1252(c); byte >= 0) {
                // Written as two hex digits, e.g. byte 233 becomes \'e9. This form needs no
                // delimiter after it.
                m_out += QStringLiteral("\\'") + QString::number(byte, 16).rightJustified(2, u'0');
                m_needDelimiter = false;
            } else {
                // \u takes a signed 16-bit number; "?" stands in for readers without Unicode.
                m_out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
                m_needDelimiter = false;
            }
        }
    }

    const QTextDocument &m_doc;
    const QFont m_default;
    QStringList m_fonts;
    QList<QColor> m_colors;
    int m_symbolFont = -1;
    Props m_current;
    QString m_out;
    bool m_needDelimiter = false;
};

} // namespace

QString write(const QTextDocument &doc) { return Writer(doc).run(); }

// Embedded objects are dropped, and both line separators and block breaks become CRLF.
QString plainText(const QTextDocument &doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString t = b.text();
        t.remove(QChar::ObjectReplacementCharacter);
        t.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        lines << t;
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace ui::rtf
