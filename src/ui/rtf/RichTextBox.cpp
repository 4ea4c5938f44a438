/*
 * Implements the rich text box on top of QTextEdit. The whole text is read and written through the
 * rtf reader and writer. Each Sel* getter collects the selected fragments' formats through
 * selectionFormats and reduces them with common to one value, or to a "mixed" value when they
 * differ. Each setter builds a format holding one property and merges it in through
 * applyCharFormat. setSelText keeps each character's format when only characters change, not where
 * the line breaks fall. Copied data carries RTF beside plain text and HTML, and pasted rich text
 * goes through RTF, so it keeps only what RTF stores.
 */
#include "ui/rtf/RichTextBox.h"

#include "ui/rtf/Rtf.h"

#include "ui/Fonts.h"
#include "ui/TypedEntry.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>

#include <algorithm>

namespace ui {

namespace {
// RTF is recognised under either MIME type; copying writes only this first one.
const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlt = QStringLiteral("application/rtf");

// Paragraph breaks as the rich text box gives them.
QString withCrLf(QString t)
{
    // selectedText gives a paragraph break as U+2029, and U+2028 marks a line break; both become
    // CR LF.
    t.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    t.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return t;
}

// Any line end becomes one LF. CR LF is replaced first, so "\r\n" gives one LF and not two.
QString withLf(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}
} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    // What is typed, pasted or loaded keeps no control character but the tab and line breaks.
    dropControlCharacters(this);
}

QString RichTextBox::TextRTF() const { return rtf::write(*document()); }

void RichTextBox::setTextRTF(const QString &rtf)
{
    rtf::read(rtf, *document());
    // A cursor made from the document alone stands at position 0, so the caret restarts at the new
    // text's start with nothing selected.
    setTextCursor(QTextCursor(document()));
}

QString RichTextBox::Text() const { return rtf::plainText(*document()); }

// Line ends are made LF first, so CR LF or a lone CR each give exactly one paragraph break.
void RichTextBox::setText(const QString &text) { setPlainText(withLf(text)); }

int RichTextBox::SelStart() const { return textCursor().selectionStart(); }

void RichTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    // characterCount counts the closing paragraph mark, so for "abc" it is 4 and the caret may go
    // from 0 to 3. Setting a position drops any selection.
    c.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    setTextCursor(c);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

// The length counts from the selection's start, not its anchor. The end is clamped like SelStart,
// and a negative length selects backward from the start, down to 0.
void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(std::clamp(start + length, 0, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const { return withCrLf(textCursor().selectedText()); }

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    // Both sides are compared with a paragraph break as one LF: selectedText's U+2029 becomes CR
    // LF, then LF.
    const QString now = withLf(withCrLf(c.selectedText()));
    const QString next = withLf(text);
    // The shapes match when the lengths are equal and the line breaks stand at the same indexes:
    // "Ab\ncd" and "AB\nCD" match, "ab" and "a\nb" do not.
    bool sameShape = now.size() == next.size();
    for (qsizetype i = 0; sameShape && i < now.size(); ++i)
        sameShape = (now.at(i) == u'\n') == (next.at(i) == u'\n');
    if (!sameShape) {
        // Any other replacement goes in as one insertion over the whole selection.
        c.insertText(next);
        setTextCursor(c);
        return;
    }
    // Character by character, each keeping its own format; the selection stays as it was.
    const int start = c.selectionStart(), anchor = c.anchor(), position = c.position();
    // A second cursor does the edits, so c keeps the original anchor and position to restore
    // afterwards. The edit block makes all the replacements one undo step.
    QTextCursor one(document());
    one.beginEditBlock();
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (now.at(i) == next.at(i))
            continue;
        // Index i maps to document position start + i because a paragraph break is one character
        // in the document and one LF in now. Unchanged characters are skipped, and that includes
        // every break.
        one.setPosition(start + int(i));
        one.setPosition(start + int(i) + 1, QTextCursor::KeepAnchor);
        // Replacing the one-character selection with the format read from it keeps the font,
        // weight and colour of a character whose case changed.
        const QTextCharFormat f = one.charFormat();
        one.insertText(QString(next.at(i)), f);
    }
    one.endEditBlock();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

// Each fragment overlapping [start, end) adds its format once, so the same format can appear more
// than once. The list is never empty, which common relies on.
QList<QTextCharFormat> RichTextBox::selectionFormats() const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return {currentCharFormat()};
    const int a = c.selectionStart(), b = c.selectionEnd();
    QList<QTextCharFormat> out;
    for (QTextBlock blk = document()->findBlock(a); blk.isValid() && blk.position() < b; blk = blk.next())
        for (auto it = blk.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() < b && f.position() + f.length() > a)
                out << f.charFormat();
        }
    if (out.isEmpty()) // only paragraph breaks selected
        out << c.charFormat();
    return out;
}

// Properties the format leaves unset take the document's default font, so unformatted text reports
// the default family and size.
QFont RichTextBox::effectiveFont(const QTextCharFormat &f) const { return f.font().resolve(document()->defaultFont()); }

QColor RichTextBox::effectiveColor(const QTextCharFormat &f) const
{
    // An explicit, visible foreground is returned as an opaque RGB value; otherwise the palette's
    // text colour is returned.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        return QColor(f.foreground().color().rgb());
    return palette().color(QPalette::Text);
}

template <typename T, typename Of>
T RichTextBox::common(Of of, T mixed) const
{
    const QList<QTextCharFormat> formats = selectionFormats();
    const T first = of(formats.first());
    for (const QTextCharFormat &f : formats)
        if (!(of(f) == first))
            return mixed;
    return first;
}

void RichTextBox::applyCharFormat(const QTextCharFormat &modifier)
{
    // With a selection the selected text takes it; without one, the text typed next.
    mergeCurrentCharFormat(modifier);
}

bool RichTextBox::SelBold() const
{
    return common([this](const QTextCharFormat &f) { return effectiveFont(f).bold(); }, false);
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat m;
    m.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyCharFormat(m);
}

bool RichTextBox::SelItalic() const
{
    return common([this](const QTextCharFormat &f) { return effectiveFont(f).italic(); }, false);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat m;
    m.setFontItalic(on);
    applyCharFormat(m);
}

bool RichTextBox::SelUnderline() const
{
    return common([this](const QTextCharFormat &f) { return effectiveFont(f).underline(); }, false);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat m;
    m.setFontUnderline(on);
    applyCharFormat(m);
}

bool RichTextBox::SelStrikeThru() const
{
    return common([this](const QTextCharFormat &f) { return effectiveFont(f).strikeOut(); }, false);
}

void RichTextBox::setSelStrikeThru(bool on)
{
    QTextCharFormat m;
    m.setFontStrikeOut(on);
    applyCharFormat(m);
}

QString RichTextBox::SelFontName() const
{
    return common([this](const QTextCharFormat &f) { return effectiveFont(f).family(); }, QString());
}

void RichTextBox::setSelFontName(const QString &name)
{
    // Blank names change nothing. setSelFontSize and setSelColor likewise ignore sizes of zero or
    // less and invalid colours, which are the values the getters give for a mixed selection.
    if (name.trimmed().isEmpty())
        return;
    QTextCharFormat m;
    m.setFontFamilies(ui::documentFamilies(name));
    applyCharFormat(m);
}

double RichTextBox::SelFontSize() const
{
    return common([this](const QTextCharFormat &f) { return effectiveFont(f).pointSizeF(); }, 0.0);
}

void RichTextBox::setSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat m;
    m.setFontPointSize(points);
    applyCharFormat(m);
}

QColor RichTextBox::SelColor() const
{
    return common([this](const QTextCharFormat &f) { return effectiveColor(f); }, QColor());
}

void RichTextBox::setSelColor(const QColor &color)
{
    if (!color.isValid())
        return;
    QTextCharFormat m;
    m.setForeground(color);
    applyCharFormat(m);
}

int RichTextBox::SelAlignment() const
{
    // Only the paragraph holding the selection's start is read. Justified and any other alignment
    // report rtfLeft, and trailing alignment counts as right.
    const Qt::Alignment a = document()->findBlock(textCursor().selectionStart()).blockFormat().alignment();
    if (a & Qt::AlignHCenter)
        return rtfCenter;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return rtfRight;
    return rtfLeft;
}

void RichTextBox::setSelAlignment(int alignment)
{
    // Values other than the three enumerators are ignored. QTextEdit::setAlignment sets every
    // paragraph the selection touches.
    switch (alignment) {
    case rtfLeft: setAlignment(Qt::AlignLeft); break;
    case rtfRight: setAlignment(Qt::AlignRight); break;
    case rtfCenter: setAlignment(Qt::AlignHCenter); break;
    default: break;
    }
}

bool RichTextBox::SelBullet() const
{
    const QTextCursor c = textCursor();
    // Walks the paragraphs from the one holding the start. It returns false at the first one
    // without a list and stops after the one that holds the selection's end.
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        if (!b.textList())
            return false;
        if (b.position() + b.length() > c.selectionEnd())
            break;
    }
    return true;
}

void RichTextBox::setSelBullet(bool on)
{
    QTextCursor c = textCursor();
    // One edit block, so turning bullets on or off is a single undo step.
    c.beginEditBlock();
    if (on) {
        // The selected paragraphs go into one new disc list.
        c.createList(QTextListFormat::ListDisc);
    } else {
        const int end = c.selectionEnd();
        // Using <= includes a paragraph that starts exactly at the selection's end.
        for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid() && b.position() <= end;
             b = b.next()) {
            if (QTextList *list = b.textList()) {
                list->remove(b);
                // Out of the list the paragraph goes back to the margin.
                QTextBlockFormat f = b.blockFormat();
                f.setIndent(0);
                QTextCursor(b).setBlockFormat(f);
            }
        }
    }
    c.endEditBlock();
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    // QTextEdit's own mime data lists only its own formats; this one carries RTF beside them.
    const QTextDocumentFragment fragment = textCursor().selection();
    // The caller takes ownership of the returned data, as QTextEdit's override requires.
    auto *data = new QMimeData;
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml());
    // The fragment is written from a document of its own with the same default font, so properties
    // left to the default resolve as they do in the box.
    QTextDocument selection;
    selection.setDefaultFont(document()->defaultFont());
    QTextCursor(&selection).insertFragment(fragment);
    // toLatin1 loses nothing: the writer gives only printable ASCII and escapes every other
    // character.
    data->setData(kRtfMime, rtf::write(selection).toLatin1());
    return data;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(kRtfMime) || source->hasFormat(kRtfMimeAlt) || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    if (source->hasFormat(kRtfMime) || source->hasFormat(kRtfMimeAlt)) {
        // text/rtf wins when both RTF types are present; each byte becomes one character.
        const QByteArray bytes = source->data(source->hasFormat(kRtfMime) ? kRtfMime : kRtfMimeAlt);
        rtf::read(QString::fromLatin1(bytes), pasted);
    } else if (source->hasHtml()) {
        // Through RTF, so that only what is stored comes in.
        QTextDocument html;
        html.setDefaultFont(document()->defaultFont());
        html.setHtml(source->html());
        rtf::read(rtf::write(html), pasted);
    } else {
        // Plain text and every other format are left to QTextEdit.
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor c = textCursor();
    // The pasted document replaces the selection at the caret. The caret is then set after it and
    // scrolled into view.
    c.insertFragment(QTextDocumentFragment(&pasted));
    setTextCursor(c);
    ensureCursorVisible();
}

} // namespace ui
