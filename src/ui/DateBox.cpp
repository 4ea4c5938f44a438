#include "ui/DateBox.h"

#include "ui/Ui.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace ui {

namespace {

// A number part of a date box's format: 'M', 'd' or 'y', and the digits it holds.
struct Part {
    char letter;
    int width;
};

// The number parts of a box showing a date only, in the order they stand; none when it shows
// anything else (a time, a month's name).
QList<Part> dateParts(const QDateTimeEdit *box)
{
    const QString format = box->displayFormat();
    QList<Part> parts;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype n = 1;
        while (!quoted && c.isLetter() && i + n < format.size() && format[i + n] == c)
            ++n;
        i += n;
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || !c.isLetter())
            continue;
        if ((c == QLatin1Char('M') || c == QLatin1Char('d')) && n <= 2)
            parts.append({char(c.unicode()), 2});
        else if (c == QLatin1Char('y') && n == 4)
            parts.append({'y', 4});
        else
            return {};
    }
    for (char letter : {'M', 'd', 'y'})
        if (std::count_if(parts.cbegin(), parts.cend(), [&](const Part &p) { return p.letter == letter; }) != 1)
            return {};
    return parts;
}

QDate dateOf(const QList<Part> &parts, const QList<int> &numbers)
{
    int year = 0, month = 0, day = 0;
    for (qsizetype i = 0; i < parts.size(); ++i)
        (parts[i].letter == 'y' ? year : parts[i].letter == 'M' ? month : day) = numbers[i];
    return QDate(year, month, day);
}

// The runs of digits of a date's text, each with where it starts.
QList<std::pair<qsizetype, QString>> digitRuns(const QString &text)
{
    QList<std::pair<qsizetype, QString>> runs;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        runs.append({m.capturedStart(), m.captured()});
    }
    return runs;
}

bool isSeparator(const QString &text) { return text.size() == 1 && !text[0].isLetterOrNumber() && text[0].isPrint(); }

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

QLineEdit *lineOf(const QDateTimeEdit *box) { return box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly); }

// The text a box shows for a date, as the box itself writes it.
QString textOf(const QDateTimeEdit *box, const QDate &date) { return box->locale().toString(date, box->displayFormat()); }

// A line edit masked for a date ("99/99/9999"), its parts month, day and year.
bool isMaskedDate(const QLineEdit *line)
{
    static const QRegularExpression date(QStringLiteral("^[09]{2}/[09]{2}/[09]{4}$"));
    return !qobject_cast<QAbstractSpinBox *>(line->parent()) &&
           date.match(line->inputMask().section(QLatin1Char(';'), 0, 0)).hasMatch();
}

// The keys typed into a masked date box, laid into its parts: digits fill a part up to its width
// and go on into the next; a separator ends a part. Ended parts of one digit are written with a
// leading zero; the part being typed stands as typed.
struct MaskedTyping {
    QStringList parts{QString()};
    bool complete() const { return parts.size() == 3 && parts.last().size() == 4; }
};
MaskedTyping layMasked(const QString &keys)
{
    static constexpr int widths[] = {2, 2, 4};
    MaskedTyping m;
    for (QChar c : keys) {
        if (!c.isDigit()) {
            if (!m.parts.last().isEmpty() && m.parts.size() < 3)
                m.parts.append(QString());
            continue;
        }
        if (m.parts.last().size() == widths[m.parts.size() - 1]) {
            if (m.parts.size() == 3)
                continue; // past the year
            m.parts.append(QString());
        }
        m.parts.last() += c;
    }
    for (qsizetype i = 0; i + 1 < m.parts.size(); ++i)
        if (!m.parts[i].isEmpty())
            m.parts[i] = m.parts[i].rightJustified(widths[i], QLatin1Char('0'));
    return m;
}

// What is being typed into a date box.
struct Typing {
    bool held = false;  // the box shows what was typed rather than its date
    bool open = false;  // the next key goes on with what was typed
    bool typedHere = false; // keys were typed since the focus came or the last click
    QString keys;       // digits and separators typed
    int part = -1;      // the part typed into; -1 the whole date
    QDate base;         // the box's date when the typing began
    int quiet = 0;      // the box is handling an event passed on to it: not the user's changes
    bool movedOn = false; // a time box moved on to its next part by itself
};

// What the keys typed make of a date.
struct Reading {
    TypedDate::State state = TypedDate::NotADate;
    QDate date;
    QString shown;         // what the box shows for them
    bool complete = false; // as long as a date typed whole: the next key begins another
};

Reading read(const QDateTimeEdit *box, const QList<Part> &parts, const Typing &t)
{
    Reading r;
    const QString &keys = t.keys;
    QList<int> numbers;
    bool numbered = false;
    if (t.part >= 0 && allDigits(keys) && keys.size() <= parts[t.part].width) {
        // Digits into the part the cursor stood in, in its place of the date the box had.
        const QString baseText = textOf(box, t.base);
        const auto runs = digitRuns(baseText);
        r.shown = baseText;
        if (runs.size() == parts.size())
            r.shown.replace(runs[t.part].first, runs[t.part].second.size(), keys);
        for (const Part &p : parts)
            numbers.append(p.letter == 'y' ? t.base.year() : p.letter == 'M' ? t.base.month() : t.base.day());
        numbers[t.part] = keys.toInt();
        numbered = parts[t.part].letter != 'y' || keys.size() == 4;
    } else {
        // A whole date: its parts with a separator between them, or its digits alone.
        r.shown = keys;
        int total = 0;
        for (const Part &p : parts)
            total += p.width;
        const QStringList runs = keys.split(QRegularExpression(QStringLiteral("\\D")));
        if (allDigits(keys)) {
            r.complete = keys.size() >= total;
            numbered = keys.size() == total;
            for (qsizetype i = 0, at = 0; numbered && i < parts.size(); at += parts[i].width, ++i)
                numbers.append(keys.mid(at, parts[i].width).toInt());
        } else if (runs.size() == parts.size()) {
            r.complete = runs.last().size() >= parts.last().width;
            numbered = true;
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const qsizetype n = runs[i].size();
                numbered = numbered && n > 0 && n <= parts[i].width && (parts[i].letter != 'y' || n == 4);
                numbers.append(runs[i].toInt());
            }
        } else {
            r.complete = runs.size() > parts.size();
        }
    }
    const QDate date = numbered ? dateOf(parts, numbers) : QDate();
    if (!date.isValid())
        return r;
    r.date = date;
    r.state = date > box->maximumDate()   ? TypedDate::PastLatest
              : date < box->minimumDate() ? TypedDate::BeforeEarliest
                                          : TypedDate::Whole;
    return r;
}

class WholeDates : public QObject {
public:
    using QObject::QObject;

    // What the box holds as typed; none when it shows its own date.
    std::optional<Reading> reading(const QDateTimeEdit *box) const
    {
        const auto it = m_typings.find(box);
        if (it == m_typings.end() || !it->second.held)
            return std::nullopt;
        const QList<Part> parts = dateParts(box);
        if (parts.isEmpty())
            return std::nullopt;
        return read(box, parts, it->second);
    }

    // A typing the box takes now (the window widened its range since) is its date; true when
    // the box holds no typing of its own any more.
    bool settle(QDateTimeEdit *box)
    {
        auto it = m_typings.find(box);
        if (it == m_typings.end() || !it->second.held)
            return true;
        const QList<Part> parts = dateParts(box);
        if (parts.isEmpty() || read(box, parts, it->second).state != TypedDate::Whole)
            return false;
        Typing &t = it->second;
        hold(box, parts, t);
        const Reading r = read(box, parts, t);
        if (r.state != TypedDate::Whole || r.date != box->date())
            return false;
        forget(t);
        show(box, textOf(box, box->date()));
        return true;
    }

    // What is typed next into the box begins another typing.
    void close(const QDateTimeEdit *box)
    {
        if (auto it = m_typings.find(box); it != m_typings.end()) {
            it->second.open = false;
            it->second.typedHere = false;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!mouse && type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut &&
            type != QEvent::Show)
            return false;
        auto *box = qobject_cast<QDateTimeEdit *>(watched);
        if (!box && mouse && qobject_cast<QLineEdit *>(watched))
            box = qobject_cast<QDateTimeEdit *>(watched->parent()); // a click into the box's text
        if (!box) {
            auto *line = qobject_cast<QLineEdit *>(watched);
            return line && (mouse || type == QEvent::KeyPress || type == QEvent::FocusIn) && isMaskedDate(line) &&
                   maskedEvent(line, event);
        }
        Typing &t = typing(box);
        if (t.quiet)
            return false;
        const QList<Part> parts = dateParts(box);
        if (parts.isEmpty())
            return type == QEvent::KeyPress && timeKey(box, t, static_cast<QKeyEvent *>(event));
        if (type == QEvent::KeyPress)
            return key(box, parts, t, static_cast<QKeyEvent *>(event));
        // A click, the focus or the window coming or going ends the typing; what the box cannot
        // take stays shown as typed.
        t.open = false;
        t.movedOn = false;
        t.typedHere = false;
        if (!t.held)
            return false;
        const QDate date = box->date();
        pass(watched, box, event);
        if (!m_typings.count(box))
            return true;
        if (box->date() != date) {
            // The box read the text shown as its date: it keeps the one it had.
            ++t.quiet;
            box->setDate(date);
            --t.quiet;
        }
        if (type == QEvent::FocusOut && settle(box)) // taken: the box writes it its own way
            return true;
        show(box, read(box, parts, t).shown);
        if (type == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
            if (QLineEdit *line = lineOf(box))
                line->selectAll(); // what is typed next replaces it
        return true;
    }

private:
    Typing &typing(QDateTimeEdit *box)
    {
        auto it = m_typings.find(box);
        if (it != m_typings.end())
            return it->second;
        connect(box, &QObject::destroyed, this, [this, box] { m_typings.erase(box); });
        // A date or a text the box is given by other means than typing ends what was typed.
        auto given = [this, box] {
            if (auto it = m_typings.find(box); it != m_typings.end() && !it->second.quiet)
                forget(it->second);
        };
        connect(box, &QDateTimeEdit::dateTimeChanged, this, given);
        if (QLineEdit *line = lineOf(box))
            connect(line, &QLineEdit::textChanged, this, given);
        return m_typings[box];
    }

    static void forget(Typing &t)
    {
        t.held = false;
        t.open = false;
        t.keys.clear();
    }

    // Passes the event on to the box (or its text), whose changes meanwhile are not the user's.
    void pass(QObject *to, QDateTimeEdit *box, QEvent *event)
    {
        QPointer<QDateTimeEdit> alive(box);
        ++typing(box).quiet;
        QCoreApplication::sendEvent(to, event);
        if (alive)
            --typing(box).quiet;
    }

    // Shows `text` in the box verbatim: neither checked by the box's validator (which makes
    // 02/30 the 28th) nor read by the box, which would put back its own date.
    static void show(QDateTimeEdit *box, const QString &text)
    {
        QLineEdit *line = lineOf(box);
        if (!line)
            return;
        const QValidator *validator = line->validator();
        const QSignalBlocker unread(line);
        line->setValidator(nullptr);
        if (line->text() != text)
            line->setText(text);
        line->setCursorPosition(int(text.size()));
        line->setValidator(validator);
    }

    // A new typing: into the part the cursor stands in, or over the whole date when the whole
    // text is selected or the box shows a typing it could not take.
    void begin(QDateTimeEdit *box, const QList<Part> &parts, Typing &t)
    {
        QLineEdit *line = lineOf(box);
        const bool whole = t.held || !line || line->selectedText() == line->text();
        t.held = true;
        t.open = true;
        t.keys.clear();
        t.base = box->date();
        t.part = -1;
        if (whole)
            return;
        const auto runs = digitRuns(textOf(box, t.base));
        if (runs.size() != parts.size())
            return;
        t.part = 0;
        for (qsizetype i = 0; i < runs.size(); ++i)
            if (runs[i].first <= line->cursorPosition())
                t.part = int(i);
    }

    // The box holds the date typed when it takes it, else the date it had before the typing. The
    // window may move the box's range as its date changes: what is typed is then read again.
    void hold(QDateTimeEdit *box, const QList<Part> &parts, Typing &t)
    {
        for (int i = 0; i < 3; ++i) {
            const Reading r = read(box, parts, t);
            const QDate held = r.state == TypedDate::Whole ? r.date : t.base;
            if (held == box->date())
                return;
            ++t.quiet;
            box->setDate(held);
            --t.quiet;
        }
    }

    // The keys typed so far: the box's date when they make one it takes, shown as typed.
    void typed(QDateTimeEdit *box, const QList<Part> &parts, Typing &t)
    {
        hold(box, parts, t);
        const Reading r = read(box, parts, t);
        if (r.state == TypedDate::Whole && r.complete && box->date() == r.date) {
            forget(t);
            show(box, textOf(box, r.date));
            return;
        }
        show(box, r.shown);
    }

    bool key(QDateTimeEdit *box, const QList<Part> &parts, Typing &t, QKeyEvent *key)
    {
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        QLineEdit *line = lineOf(box);
        const bool allSelected = line && !line->text().isEmpty() && line->selectedText() == line->text();
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete: {
            // Erasing goes back over the text shown; a part is never emptied by itself.
            if (key->key() == Qt::Key_Delete && !allSelected)
                return true;
            if (!t.open) {
                const QString shown = line ? line->text() : box->text();
                begin(box, parts, t);
                t.part = -1;
                t.keys = shown;
            }
            t.typedHere = true;
            if (allSelected)
                t.keys.clear();
            else
                t.keys.chop(1);
            if (t.keys.isEmpty() && t.part >= 0) {
                // Nothing left of a part typed: the date as it was.
                ++t.quiet;
                box->setDate(t.base);
                --t.quiet;
                forget(t);
                show(box, textOf(box, t.base));
                return true;
            }
            typed(box, parts, t);
            return true;
        }
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // After a typing the box is left, not walked part by part.
            if (plain && (t.held || t.typedHere) && box->parentWidget()) {
                t.open = false;
                QCoreApplication::sendEvent(box->parentWidget(), key);
                return true;
            }
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            t.open = false;
            if (t.held && read(box, parts, t).state != TypedDate::Whole && box->parentWidget()) {
                // Not taken: the window refuses it, the box keeps it as typed.
                QCoreApplication::sendEvent(box->parentWidget(), key);
                return true;
            }
            forget(t);
            return false;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The arrows step the box's own date.
            if (t.held) {
                forget(t);
                show(box, textOf(box, box->date()));
            }
            return false;
        default:
            break;
        }
        if (!plain || (!(text.size() == 1 && text[0].isDigit()) && !isSeparator(text))) {
            t.open = false;
            return false;
        }
        if (!t.open || read(box, parts, t).complete)
            begin(box, parts, t);
        t.typedHere = true;
        t.keys += text;
        typed(box, parts, t);
        return true;
    }

    // A masked date box: the keys typed after the focus came to it or a click in it are a whole
    // date from its start, wherever the cursor stood.
    bool maskedEvent(QLineEdit *line, QEvent *event)
    {
        if (!m_typings.count(line))
            connect(line, &QObject::destroyed, this, [this, line] { m_typings.erase(line); });
        Typing &t = m_typings[line];
        if (event->type() != QEvent::KeyPress) {
            t.open = false;
            return false;
        }
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool typedKey = plain && ((text.size() == 1 && text[0].isDigit()) || isSeparator(text));
        if (key->key() == Qt::Key_Backspace && t.open) {
            t.keys.chop(1);
        } else if (typedKey && !line->isReadOnly()) {
            if (!t.open || layMasked(t.keys).complete()) {
                t.open = true;
                t.keys.clear();
            }
            t.keys += text;
        } else {
            t.open = false;
            return false;
        }
        const MaskedTyping m = layMasked(t.keys);
        const QString shown = m.parts.value(0).leftJustified(2, QLatin1Char(' ')) + QLatin1Char('/') +
                              m.parts.value(1).leftJustified(2, QLatin1Char(' ')) + QLatin1Char('/') +
                              m.parts.value(2).leftJustified(4, QLatin1Char(' '));
        static constexpr int starts[] = {0, 3, 6};
        line->setText(shown);
        line->setCursorPosition(starts[m.parts.size() - 1] + int(m.parts.last().size()));
        return true;
    }

    // A time box: a separator typed right after the box moved on by itself is that move.
    bool timeKey(QDateTimeEdit *box, Typing &t, QKeyEvent *key)
    {
        const QString text = key->text();
        if (isSeparator(text) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && t.movedOn) {
            t.movedOn = false;
            return true;
        }
        if (!(text.size() == 1 && text[0].isDigit())) {
            t.movedOn = false;
            return false;
        }
        const QDateTimeEdit::Section section = box->currentSection();
        QPointer<QDateTimeEdit> alive(box);
        pass(box, box, key);
        if (alive)
            t.movedOn = box->currentSection() != section;
        return true;
    }

    // Node-based: a box's typing stays where it is while other boxes come and go.
    std::unordered_map<const QObject *, Typing> m_typings;
};

WholeDates *g_wholeDates = nullptr;

} // namespace

void typeWholeDates()
{
    if (g_wholeDates || !qApp)
        return;
    g_wholeDates = new WholeDates(qApp);
    qApp->installEventFilter(g_wholeDates);
}

TypedDate typedDate(const QDateTimeEdit *box)
{
    TypedDate out;
    if (g_wholeDates)
        g_wholeDates->settle(const_cast<QDateTimeEdit *>(box));
    const std::optional<Reading> r = g_wholeDates ? g_wholeDates->reading(box) : std::nullopt;
    if (!r) {
        out.typed = box->text();
        out.date = box->date();
        return out;
    }
    out.state = r->state;
    out.typed = r->shown;
    out.date = r->date;
    return out;
}

QString typedDateRefusal(const NamedBox &named, const QString &kind)
{
    const TypedDate t = typedDate(named.box);
    switch (t.state) {
    case TypedDate::Whole:
        return {};
    case TypedDate::PastLatest:
        return QStringLiteral("The %1 %2 in %3 is later than %4.")
            .arg(kind, textOf(named.box, t.date), named.caption, textOf(named.box, named.box->maximumDate()));
    case TypedDate::BeforeEarliest:
        return QStringLiteral("The %1 %2 in %3 is earlier than %4.")
            .arg(kind, textOf(named.box, t.date), named.caption, textOf(named.box, named.box->minimumDate()));
    case TypedDate::NotADate:
        break;
    }
    if (t.typed.trimmed().isEmpty())
        return QStringLiteral("No date was typed in %1.").arg(named.caption);
    return QStringLiteral("%1 in %2 is not a valid date.").arg(t.typed.trimmed(), named.caption);
}

void focusAllSelected(QDateTimeEdit *box)
{
    if (g_wholeDates)
        g_wholeDates->close(box);
    box->setFocus(Qt::OtherFocusReason);
    if (QLineEdit *line = lineOf(box))
        line->selectAll();
}

bool refuseTypedDate(Ui &ui, std::initializer_list<NamedBox> boxes, const QString &title, const QString &kind)
{
    for (const NamedBox &named : boxes) {
        const QString refusal = typedDateRefusal(named, kind);
        if (refusal.isEmpty())
            continue;
        ui.message(refusal, Buttons::OK, Icon::Information, title);
        focusAllSelected(named.box);
        return true;
    }
    return false;
}

} // namespace ui
