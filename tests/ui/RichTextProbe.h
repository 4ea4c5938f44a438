#pragma once
// What a user sees of a rich text document, as text the tests compare: per paragraph its
// alignment (L, C, R, J), a "*" when bulleted, and its runs, each with its format:
// "C*|<b i u s Arial 12 #ff0000>text". The document's default font fills what a run leaves unset.

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace probe {

inline QString formatText(const QTextCharFormat &f, const QFont &def)
{
    const QFont font = f.font().resolve(def);
    QStringList parts;
    if (font.bold())
        parts << QStringLiteral("b");
    if (font.italic())
        parts << QStringLiteral("i");
    if (font.underline())
        parts << QStringLiteral("u");
    if (font.strikeOut())
        parts << QStringLiteral("s");
    parts << font.family() << QString::number(font.pointSizeF());
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        parts << f.foreground().color().name();
    return parts.join(u' ');
}

inline QString blockText(const QTextBlock &b, const QFont &def)
{
    const Qt::Alignment a = b.blockFormat().alignment();
    QString out = (a & Qt::AlignHCenter) ? QStringLiteral("C")
                  : (a & Qt::AlignRight) ? QStringLiteral("R")
                  : (a & Qt::AlignJustify) ? QStringLiteral("J")
                                           : QStringLiteral("L");
    if (b.textList())
        out += u'*';
    out += u'|';
    QString lastFormat;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QString f = formatText(it.fragment().charFormat(), def);
        if (f != lastFormat)
            out += u'<' + f + u'>';
        out += it.fragment().text();
        lastFormat = f;
    }
    return out;
}

inline QStringList describe(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << blockText(b, doc.defaultFont());
    return out;
}

// The format of the first character of the first occurrence of `needle`.
inline QString formatAt(const QTextDocument &doc, const QString &needle)
{
    const QTextCursor found = doc.find(needle);
    if (found.isNull())
        return QStringLiteral("(not found)");
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(found.selectionStart() + 1);
    return formatText(c.charFormat(), doc.defaultFont());
}

} // namespace probe
