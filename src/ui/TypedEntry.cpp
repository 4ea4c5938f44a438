#include "ui/TypedEntry.h"

#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {

TypedNumber typedNumber(const QString &text)
{
    const double value = fmt::val(text);
    return {value, fmt::plain(value)};
}

QString beyondBill(std::initializer_list<double> values)
{
    for (const double v : values)
        if (!std::isfinite(v) || std::fabs(v) > kBillLimit)
            return QStringLiteral("The number is too large. A quantity, price or amount may be at most ") +
                   fmt::amount(kBillLimit) + QLatin1Char('.');
    // A number the bill would print as 0.00 is refused like one it cannot hold.
    for (const double v : values)
        if (v != 0 && std::fabs(v) < kBillCent)
            return QStringLiteral("The number is too small. A quantity, price or amount other than 0 must be at "
                                  "least 0.01.");
    return {};
}

bool withinBill(Ui &ui, std::initializer_list<double> values, const QString &title)
{
    const QString refusal = beyondBill(values);
    if (refusal.isEmpty())
        return true;
    ui.info(refusal, title);
    return false;
}

bool holdsPoint(const QLineEdit *box)
{
    QString kept = box->text();
    if (box->hasSelectedText())
        kept.remove(box->selectionStart(), box->selectedText().size());
    return kept.contains(QLatin1Char('.'));
}

namespace {

bool isControl(QChar c, bool multiLine)
{
    const char16_t u = c.unicode();
    if (multiLine && (u == u'\t' || u == u'\n' || u == u'\r'))
        return false;
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// A line box's text without control characters, however it came in: a validator sees every
// change, typed, pasted or set, and its result is what the box keeps and signals.
class ControlFreeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString clean = withoutControlCharacters(input, false);
        if (clean.size() != input.size()) {
            // The caret stays after the same kept character.
            pos = int(withoutControlCharacters(input.left(pos), false).size());
            input = clean;
        }
        return Acceptable;
    }
};

// A multi-line box's document without control characters but the tab and line breaks: each
// change's new text is looked at once the change is done, and what does not belong is removed
// there, the formats around it kept.
void keepDocumentFree(QObject *box, QTextDocument *doc)
{
    struct Range {
        int from = -1, to = -1;
        bool cleaning = false;
    };
    auto added = std::make_shared<Range>();
    QObject::connect(doc, &QTextDocument::contentsChange, box, [added](int from, int, int count) {
        if (added->cleaning || count <= 0)
            return;
        added->from = added->from < 0 ? from : std::min(added->from, from);
        added->to = std::max(added->to, from + count);
    });
    QObject::connect(doc, &QTextDocument::contentsChanged, box, [doc, added] {
        if (added->cleaning || added->from < 0)
            return;
        const int from = added->from;
        const int to = std::min(added->to, doc->characterCount());
        added->from = added->to = -1;
        added->cleaning = true;
        for (int i = to - 1; i >= from; --i) {
            if (!isControl(doc->characterAt(i), true))
                continue;
            QTextCursor cursor(doc);
            cursor.setPosition(i);
            cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        added->cleaning = false;
    });
}

} // namespace

QString withoutControlCharacters(const QString &text, bool multiLine)
{
    qsizetype i = 0;
    while (i < text.size() && !isControl(text.at(i), multiLine))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    for (; i < text.size(); ++i)
        if (!isControl(text.at(i), multiLine))
            out += text.at(i);
    return out;
}

void dropControlCharacters(QWidget *widget)
{
    QList<QWidget *> boxes = widget->findChildren<QWidget *>();
    boxes.prepend(widget);
    static const char *const kDone = "corvaneNoControlCharacters";
    for (QWidget *w : boxes) {
        QTextDocument *doc = nullptr;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
            doc = plain->document();
        else if (auto *rich = qobject_cast<QTextEdit *>(w))
            doc = rich->document();
        auto *line = qobject_cast<QLineEdit *>(w);
        if ((!doc && !line) || w->property(kDone).toBool())
            continue;
        w->setProperty(kDone, true);
        if (doc)
            keepDocumentFree(w, doc);
        else if (!line->validator())
            line->setValidator(new ControlFreeValidator(line));
    }
}

} // namespace ui
