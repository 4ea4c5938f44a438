/*
 * Reads RTF in two passes. Reader::run walks the text once, keeping a stack of group states
 * (character properties, alignment, bullet and destination). Along the way it collects paragraphs
 * of formatted runs together with the font and colour tables. Reader::build then writes those
 * paragraphs into the document. Formats are resolved only in build, so table entries and \deff
 * apply wherever they stand in the text. read clears the document and, through isRtf, chooses the
 * reader or plain text; plainText of a string goes through a temporary document.
 */
#include "ui/rtf/Rtf.h"
#include "ui/Fonts.h"
#include "ui/rtf/RtfCodePage.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace ui::rtf {

namespace {

// The depth counts the root group and the document's own group. Braces past it are only counted in
// m_overflow.
constexpr int kMaxDepth = 200;        // deeper groups share their parent's state
constexpr int kDefaultHalfPoints = 24; // RTF's default size, 12 points
constexpr int kMaxHalfPoints = 3276;

// Two adjacent runs merge only when every one of these fields is equal, compared through the
// defaulted ==.
struct CharProps {
    bool bold = false, italic = false, underline = false, strike = false;
    int font = -1;  // font number; -1: the default font
    int color = -1; // colour table index; -1: automatic
    int halfPoints = kDefaultHalfPoints;
    bool operator==(const CharProps &) const = default;
};

// Where a group's content goes: Text into paragraphs, FontTable and ColorTable into the tables.
// Skip and Bullet groups drop both characters and words; a Bullet group only marks its paragraph
// when it closes.
enum class Dest { Text, Skip, FontTable, ColorTable, Bullet };

struct Group {
    CharProps chr;
    Qt::Alignment align = Qt::AlignLeft;
    bool bullet = false;
    Dest dest = Dest::Text;
    int uc = 1;           // characters that stand in for each \u character
    bool starred = false; // \* seen: an unknown destination that follows is skipped
    bool fresh = true;    // nothing read in the group yet: a destination word may start it
};

struct Run {
    QString text;
    CharProps chr;
};

// align and bullet are taken at the paragraph's break, from the state in force then, not from
// where its text began.
struct Paragraph {
    std::vector<Run> runs;
    CharProps mark; // the format of the paragraph mark: what an empty paragraph shows
    Qt::Alignment align = Qt::AlignLeft;
    bool bullet = false;
};

bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// Gives -1 for anything but a hex digit, so a \' with a bad digit decodes nothing.
int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Characters a paragraph may hold: no control characters, and none of the characters the
// document gives a meaning of its own (paragraph and frame marks, embedded objects).
bool isTextCharacter(QChar c)
{
    // Tab is the only control character kept; DEL is dropped too.
    const char16_t u = c.unicode();
    if (u < 0x20)
        return u == u'\t';
    return u != 0x7F && u != QChar::ParagraphSeparator && u != 0xFDD0 && u != 0xFDD1 &&
           u != QChar::ObjectReplacementCharacter;
}

// Destinations whose content is not shown.
bool isSkippedDestination(QStringView w)
{
    // Words are matched whole and case-sensitively, and only where one opens its group (see
    // controlWord).
    static const QStringList words = {
        QStringLiteral("stylesheet"), QStringLiteral("info"),       QStringLiteral("pict"),
        QStringLiteral("object"),     QStringLiteral("header"),     QStringLiteral("headerl"),
        QStringLiteral("headerr"),    QStringLiteral("headerf"),    QStringLiteral("footer"),
        QStringLiteral("footerl"),    QStringLiteral("footerr"),    QStringLiteral("footerf"),
        QStringLiteral("footnote"),   QStringLiteral("annotation"), QStringLiteral("fldinst"),
        QStringLiteral("pntext"),     QStringLiteral("listtext"),   QStringLiteral("listtable"),
        QStringLiteral("listoverridetable"), QStringLiteral("revtbl"), QStringLiteral("rsidtbl"),
        QStringLiteral("generator"),  QStringLiteral("themedata"),  QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"), QStringLiteral("xmlnstbl"),
        QStringLiteral("filetbl"),    QStringLiteral("template"),   QStringLiteral("xe"),
        QStringLiteral("tc"),         QStringLiteral("bkmkstart"),  QStringLiteral("bkmkend"),
        QStringLiteral("nonshppict"), QStringLiteral("shp"),        QStringLiteral("shpinst"),
        QStringLiteral("shptxt"),     QStringLiteral("ftnsep"),     QStringLiteral("ftnsepc"),
        QStringLiteral("ftncn"),      QStringLiteral("aftnsep"),    QStringLiteral("aftnsepc"),
        QStringLiteral("aftncn"),     QStringLiteral("private"),    QStringLiteral("userprops"),
        QStringLiteral("mmathPr"),    QStringLiteral("pgdsctbl"),   QStringLiteral("protusertbl"),
    };
    return words.contains(w);
}

// Underline styles other than the plain one still underline.
bool isUnderlineVariant(QStringView w)
{
    static const QStringList words = {
        QStringLiteral("uld"),      QStringLiteral("uldash"),    QStringLiteral("uldashd"),
        QStringLiteral("uldashdd"), QStringLiteral("uldb"),      QStringLiteral("ulhwave"),
        QStringLiteral("ulldash"),  QStringLiteral("ulth"),      QStringLiteral("ulthd"),
        QStringLiteral("ulthdash"), QStringLiteral("ulthdashd"), QStringLiteral("ulthdashdd"),
        QStringLiteral("ulthldash"), QStringLiteral("ululdbwave"), QStringLiteral("ulw"),
        QStringLiteral("ulwave"),
    };
    return words.contains(w);
}

// Used once: run, then build. It holds a reference to the text, which must outlive it.
class Reader {
public:
    explicit Reader(const QString &s) : m_s(s) {}

    void run()
    {
        // The root group stands before the first brace; the brace that opens the document pushes a
        // second group, so the document's own group is at stack size 2. One empty paragraph is
        // always open to take text.
        m_stack.push_back(Group{});
        m_paragraphs.emplace_back();
        m_pos = std::max<qsizetype>(0, m_s.indexOf(u'{')); // blanks before the document
        while (m_pos < m_s.size() && !m_done) {
            const QChar c = m_s.at(m_pos++);
            if (c == u'{') {
                openGroup();
            } else if (c == u'}') {
                closeGroup();
            } else if (c == u'\\') {
                controlSequence();
            } else if (c == u'\r' || c == u'\n') {
                // line ends in RTF text carry no meaning
            } else if (c == u'\t') {
                character(QChar(u'\t'));
            } else if (c.unicode() >= 0x20 && c.unicode() != 0x7F) {
                character(c);
            }
        }
        // A text cut off before its closing brace still gets its last paragraph's format from the
        // group that is open.
        if (!m_done)
            finishParagraph(m_paragraphs.back(), m_stack.back());
        // The paragraph after the last \par is the document's end, not a paragraph of its own.
        if (m_paragraphs.size() > 1 && m_paragraphs.back().runs.empty())
            m_paragraphs.pop_back();
    }

    // Expects a cleared document, whose one existing block takes the first paragraph, so no empty
    // paragraph is added before it.
    void build(QTextDocument &doc) const
    {
        QTextCursor c(&doc);
        QTextList *list = nullptr;
        for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
            const Paragraph &p = m_paragraphs[i];
            QTextBlockFormat bf;
            bf.setAlignment(p.align);
            if (i == 0) {
                c.setBlockFormat(bf);
                c.setBlockCharFormat(format(p.mark));
            } else {
                // The block char format is the paragraph mark's, which is what an empty paragraph
                // shows.
                c.insertBlock(bf, format(p.mark));
            }
            // Consecutive bulleted paragraphs share one list. A paragraph without a bullet ends
            // it, and the next bullet starts a new list.
            if (!p.bullet) {
                list = nullptr;
            } else if (list) {
                list->add(c.block());
            } else {
                list = c.createList(QTextListFormat::ListDisc);
            }
            for (const Run &r : p.runs)
                c.insertText(r.text, format(r.chr));
        }
    }

private:
    Group &group() { return m_stack.back(); }

    void openGroup()
    {
        m_ucSkip = 0;
        // Past kMaxDepth nothing is pushed. The count makes the matching closing braces pop
        // nothing, and words inside change the deepest group's state.
        if (int(m_stack.size()) >= kMaxDepth) {
            ++m_overflow;
            return;
        }
        Group g = m_stack.back();
        g.starred = false;
        g.fresh = true;
        m_stack.push_back(g);
    }

    void closeGroup()
    {
        m_ucSkip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.size() <= 1)
            return; // a closing brace with nothing open
        const Group closing = m_stack.back();
        // The last font entry may lack its ';', so it is committed when the table closes.
        if (closing.dest == Dest::FontTable)
            commitFont();
        // Size 2 is the document group. It is not popped, so its state formats the last paragraph.
        if (m_stack.size() == 2) {
            // The document's own group ends: whatever follows it is not part of the text.
            finishParagraph(m_paragraphs.back(), closing);
            m_done = true;
            return;
        }
        m_stack.pop_back();
        // A \pn group gives bullets to the paragraph it stands in.
        if (closing.dest == Dest::Bullet && group().dest == Dest::Text)
            group().bullet = true;
    }

    void controlSequence()
    {
        if (m_pos >= m_s.size())
            return; // a backslash at the very end
        const QChar c = m_s.at(m_pos);
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_s.size() && isLetter(m_s.at(m_pos)))
            ++m_pos;
        // Words longer than 32 letters are cut to 32. That is longer than any word recognised
        // here, so they match nothing.
        const QStringView word = QStringView(m_s).mid(start, std::min<qsizetype>(m_pos - start, 32));
        bool hasParam = false;
        int param = 0;
        bool negative = false;
        // A minus counts only when a digit follows; otherwise it stays in the text.
        if (m_pos + 1 < m_s.size() && m_s.at(m_pos) == u'-' && isDigit(m_s.at(m_pos + 1))) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_s.size() && isDigit(m_s.at(m_pos))) {
            hasParam = true;
            // Digits stop adding once param reaches 100000000, so it stays at most 999999999 and
            // never overflows an int.
            if (param < 100000000) // larger numbers mean nothing here; keep reading the digits
                param = param * 10 + (m_s.at(m_pos).unicode() - u'0');
            ++m_pos;
        }
        if (negative)
            param = -param;
        if (m_pos < m_s.size() && m_s.at(m_pos) == u' ')
            ++m_pos; // the delimiter belongs to the word
        controlWord(word, hasParam, param);
    }

    void controlSymbol(QChar c)
    {
        // \'hh needs two hex digits. With fewer, only the quote is consumed, and what follows is
        // read as text.
        if (c == u'\'') {
            int byte = -1;
            if (m_pos + 1 < m_s.size()) {
                const int hi = hexValue(m_s.at(m_pos)), lo = hexValue(m_s.at(m_pos + 1));
                if (hi >= 0 && lo >= 0) {
                    byte = hi * 16 + lo;
                    m_pos += 2;
                }
            }
            if (byte >= 0) {
                const QChar decoded = fromCp1252(quint8(byte));
                if (!decoded.isNull())
                    character(decoded);
                else if (m_ucSkip > 0)
                    --m_ucSkip;
            }
            return;
        }
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}': character(c); return;
        case u'~': character(QChar(0x00A0)); return;
        case u'_': character(QChar(0x2011)); return;
        case u'*': group().starred = true; return;
        case u'\r':
        // A backslash before a line end is a paragraph break.
        case u'\n': paragraphBreak(); return;
        // Other ASCII symbols, such as \- or \|, show nothing.
        default: break;
        }
        // A backslash before a character beyond ASCII stands for that character (a stored "\`ba"
        // whose "`ba" was turned back into "º").
        if (c.unicode() >= 0x80)
            character(c);
    }

    void controlWord(QStringView w, bool hasParam, int param)
    {
        // \bin is handled before the fallback count: its param characters are skipped, cut at the
        // text's end, and never read as RTF.
        if (w == u"bin") {
            // Binary data: skipped, whatever group it is in.
            if (hasParam && param > 0)
                m_pos += std::min<qsizetype>(param, m_s.size() - m_pos);
            return;
        }
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        Group &g = group();
        // A destination word counts only where it opens its group; elsewhere it cannot take the
        // rest of the text with it.
        const bool atStart = g.fresh;
        // For example, in "{\b \fonttbl x}" \fonttbl is not first, so it is ignored and x is text.
        g.fresh = false;
        if (g.starred) {
            g.starred = false;
            // At a group's start, \*\pn makes a bullet group and any other starred word skips the
            // group, known or not. A star elsewhere is cleared, and the word is read as usual.
            if (atStart && g.dest != Dest::Skip) {
                g.dest = w == u"pn" ? Dest::Bullet : Dest::Skip;
                return;
            }
        }
        // Inside a skipped or \pn group every word is ignored, such as \pnlvlblt in a bullet
        // group.
        if (g.dest == Dest::Skip || g.dest == Dest::Bullet)
            return;
        if (w == u"pn") {
            // A \pn that opens a text group makes it a bullet group; a \pn later in a text group
            // marks the paragraph at once.
            if (atStart && g.dest == Dest::Text)
                g.dest = Dest::Bullet;
            else if (g.dest == Dest::Text)
                g.bullet = true;
            return;
        }
        if (atStart) {
            if (w == u"fonttbl") {
                g.dest = Dest::FontTable;
                return;
            }
            if (w == u"colortbl") {
                g.dest = Dest::ColorTable;
                // The pending colour starts empty. An entry with no \red, \green or \blue becomes
                // an invalid colour, which format treats as automatic.
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
                return;
            }
            if (isSkippedDestination(w)) {
                g.dest = Dest::Skip;
                return;
            }
        }
        if (g.dest == Dest::FontTable) {
            if (w == u"f") {
                commitFont();
                m_fontNumber = param;
            } else if (w == u"u") {
                unicodeCharacter(param);
            }
            return;
        }
        if (g.dest == Dest::ColorTable) {
            // Components are clamped to 0..255; a word without a number gives 0.
            const int v = std::clamp(param, 0, 255);
            if (w == u"red")
                m_red = v, m_colorSet = true;
            else if (w == u"green")
                m_green = v, m_colorSet = true;
            else if (w == u"blue")
                m_blue = v, m_colorSet = true;
            return;
        }
        textWord(g, w, hasParam, param);
    }

    void textWord(Group &g, QStringView w, bool hasParam, int param)
    {
        // A word alone or with a nonzero number turns its property on: \b and \b1 set bold, \b0
        // clears it.
        const bool on = !hasParam || param != 0;
        CharProps &chr = g.chr;
        if (w == u"b")
            chr.bold = on;
        else if (w == u"i")
            chr.italic = on;
        else if (w == u"ul")
            chr.underline = on;
        else if (w == u"ulnone")
            chr.underline = false;
        else if (isUnderlineVariant(w))
            chr.underline = on;
        else if (w == u"strike" || w == u"strikedl")
            chr.strike = on;
        else if (w == u"f")
            chr.font = param;
        else if (w == u"fs") {
            // Sizes without a number, or of zero or less, are ignored; larger ones are capped at
            // kMaxHalfPoints.
            if (hasParam && param > 0)
                chr.halfPoints = std::min(param, kMaxHalfPoints);
        } else if (w == u"cf")
            chr.color = param;
        else if (w == u"plain")
            chr = CharProps{};
        else if (w == u"pard") {
            // Resets paragraph properties but not character ones.
            g.align = Qt::AlignLeft;
            g.bullet = false;
        } else if (w == u"ql")
            g.align = Qt::AlignLeft;
        else if (w == u"qc")
            g.align = Qt::AlignHCenter;
        else if (w == u"qr")
            g.align = Qt::AlignRight;
        else if (w == u"qj")
            g.align = Qt::AlignJustify;
        else if (w == u"ls")
            g.bullet = hasParam && param > 0; // a list paragraph of other writers
        else if (w == u"par" || w == u"page" || w == u"sect")
            paragraphBreak();
        else if (w == u"line")
            character(QChar(QChar::LineSeparator));
        else if (w == u"tab")
            character(QChar(u'\t'));
        else if (w == u"u")
            unicodeCharacter(param);
        else if (w == u"uc")
            g.uc = std::clamp(param, 0, 10);
        else if (w == u"deff")
            m_defaultFont = param;
        else if (w == u"emdash")
            character(QChar(0x2014));
        else if (w == u"endash")
            character(QChar(0x2013));
        else if (w == u"bullet")
            character(QChar(0x2022));
        else if (w == u"lquote")
            character(QChar(0x2018));
        else if (w == u"rquote")
            character(QChar(0x2019));
        else if (w == u"ldblquote")
            character(QChar(0x201C));
        else if (w == u"rdblquote")
            character(QChar(0x201D));
        else if (w == u"emspace" || w == u"enspace" || w == u"qmspace")
            character(QChar(u' '));
        // every other word is one this reader does not show
    }

    void unicodeCharacter(int param)
    {
        const int code = param < 0 ? param + 65536 : param;
        if (code > 0 && code <= 0xFFFF)
            character(QChar(char16_t(code)));
        m_ucSkip = group().uc;
    }

    void character(QChar c)
    {
        // Fallback characters are consumed here, before any destination sees them.
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        Group &g = group();
        g.fresh = false;
        switch (g.dest) {
        case Dest::Text: {
            if (!isTextCharacter(c))
                return;
            Paragraph &p = m_paragraphs.back();
            // A new run starts whenever the group's properties differ from the last run's: "a{\b
            // b}c" gives three runs, "a", "b" and "c".
            if (p.runs.empty() || !(p.runs.back().chr == g.chr))
                p.runs.push_back(Run{QString(), g.chr});
            p.runs.back().text += c;
            return;
        }
        case Dest::FontTable:
            // In the font table ';' ends an entry, and other text builds the name.
            if (c == u';')
                commitFont();
            else if (isTextCharacter(c) && c != u'\t')
                m_fontName += c;
            return;
        case Dest::ColorTable:
            if (c == u';') {
                // ';' ends a colour entry. A leading ';' gives index 0 an invalid colour, so \cf0
                // leaves the colour automatic.
                m_colors << (m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
            return;
        case Dest::Skip:
        case Dest::Bullet: return;
        }
    }

    void commitFont()
    {
        const QString name = m_fontName.trimmed();
        // The first name given to a number is kept; unnumbered entries and blank names are
        // dropped.
        if (m_fontNumber >= 0 && !name.isEmpty() && !m_fonts.contains(m_fontNumber))
            m_fonts.insert(m_fontNumber, name);
        m_fontName.clear();
    }

    void paragraphBreak()
    {
        Group &g = group();
        // Breaks inside tables, skipped groups and bullet groups do not split the text.
        if (g.dest != Dest::Text)
            return;
        finishParagraph(m_paragraphs.back(), g);
        m_paragraphs.emplace_back();
    }

    static void finishParagraph(Paragraph &p, const Group &g)
    {
        // The state at the break formats the whole paragraph: in "a\qc\par" the \qc after "a"
        // still centres it.
        p.mark = g.chr;
        p.align = g.align;
        p.bullet = g.bullet;
    }

    QTextCharFormat format(const CharProps &p) const
    {
        QTextCharFormat f;
        f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(p.italic);
        f.setFontUnderline(p.underline);
        f.setFontStrikeOut(p.strike);
        // Uses the run's font, else the \deff font, else no family, which leaves the document's
        // default. Both lookups happen after the whole text is read.
        const QString family = m_fonts.value(p.font, m_fonts.value(m_defaultFont));
        if (!family.isEmpty())
            f.setFontFamilies(ui::documentFamilies(family));
        // \fs24, the default, gives 12 points.
        f.setFontPointSize(p.halfPoints / 2.0);
        // Indexes past the table and invalid entries leave the colour automatic.
        if (p.color >= 0 && p.color < m_colors.size() && m_colors.at(p.color).isValid())
            f.setForeground(m_colors.at(p.color));
        return f;
    }

    const QString &m_s;
    qsizetype m_pos = 0;
    bool m_done = false;
    std::vector<Group> m_stack;
    // Groups opened past kMaxDepth and not yet closed.
    int m_overflow = 0;
    int m_ucSkip = 0;
    std::vector<Paragraph> m_paragraphs;
    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    // -1 until a \f appears in the font table.
    int m_fontNumber = -1;
    QString m_fontName;
    QList<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
};

// Paragraph breaks of plain text, whichever line ends it uses.
QString normalisedLines(const QString &text)
{
    QString t = text;
    // CR LF first, so it gives one break and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

} // namespace

bool isRtf(const QString &text)
{
    qsizetype i = 0;
    // Leading whitespace is skipped; the check is case-sensitive.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return QStringView(text).mid(i).startsWith(QLatin1String("{\\rtf"));
}

void read(const QString &text, QTextDocument &doc)
{
    // Undo is off while clearing and loading, so neither records undo steps; the earlier setting
    // is restored afterwards.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    if (isRtf(text)) {
        Reader r(text);
        r.run();
        r.build(doc);
    } else {
        // Plain text goes in with LF line ends, each of which makes a paragraph.
        QTextCursor(&doc).insertText(normalisedLines(text));
    }
    doc.setUndoRedoEnabled(undo);
}

QString plainText(const QString &text)
{
    QTextDocument doc;
    // RTF and plain text both pass through a document, so they give the same kind of output.
    read(text, doc);
    return plainText(doc);
}

QString restoreDegreeSigns(const QString &stored)
{
    QString t = stored;
    // Every "`ba" is replaced, with or without a backslash before it. "\º" is then read by
    // controlSymbol as the character itself.
    return t.replace(QStringLiteral("`ba"), QString(QChar(0x00BA)));
}

} // namespace ui::rtf
