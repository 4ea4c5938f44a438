#include "ui/DateBox.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace ui {

namespace {

// The properties a date box keeps its typing in: the characters typed since the focus came to
// it, whether it refused one of them, whether the last left its text cut short (which the box
// puts back to its last date when the focus leaves it), and whether it moved on to the next part
// by itself.
constexpr char kTyped[] = "corvaneTyped";
constexpr char kRefused[] = "corvaneTypedRefused";
constexpr char kMovedOn[] = "corvaneMovedOn";
constexpr char kCutShort[] = "corvaneTypedCutShort";
constexpr char kWatched[] = "corvaneTypingWatched";

QLineEdit *lineOf(const QDateTimeEdit *box) { return box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly); }

void forget(QDateTimeEdit *box)
{
    box->setProperty(kTyped, QString());
    box->setProperty(kRefused, false);
    box->setProperty(kCutShort, false);
    box->setProperty(kMovedOn, false);
}

bool isSeparator(const QString &text)
{
    return text.size() == 1 && !text[0].isLetterOrNumber() && text[0].isPrint();
}

// The date `typed` into a box showing dates only, in its format with its separators (each number
// part of one or two digits, "M/d/yyyy") or as its digits alone ("MMddyyyy"); none when it is
// no whole date.
QDate wholeDate(const QDateTimeEdit *box, const QString &typed)
{
    if (box->displayedSections() & QDateTimeEdit::TimeSections_Mask)
        return {};
    const QString format = box->displayFormat();
    QString loose = format;
    loose.replace(QStringLiteral("MM"), QStringLiteral("M")).replace(QStringLiteral("dd"), QStringLiteral("d"));
    QDate date = QDate::fromString(typed.trimmed(), loose);
    if (!date.isValid()) {
        QString digits = format;
        digits.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
        date = QDate::fromString(typed.trimmed(), digits);
    }
    return date;
}

class WholeDates : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_forwarding || (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn))
            return false;
        auto *box = qobject_cast<QDateTimeEdit *>(watched);
        if (!box)
            return false;
        watch(box);
        if (event->type() == QEvent::FocusIn) {
            // The focus coming back after a message keeps what was typed; any other start anew.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
                forget(box);
            return false;
        }
        return keyPress(box, static_cast<QKeyEvent *>(event));
    }

private:
    // Once per box: a date it is given by other means than typing ends what was typed.
    void watch(QDateTimeEdit *box)
    {
        if (box->property(kWatched).toBool())
            return;
        box->setProperty(kWatched, true);
        connect(box, &QDateTimeEdit::dateTimeChanged, this, [this, box] {
            if (!m_forwarding)
                forget(box);
        });
    }

    bool keyPress(QDateTimeEdit *box, QKeyEvent *key)
    {
        const QString text = key->text();
        const bool digit = text.size() == 1 && text[0].isDigit();
        const bool separator = isSeparator(text) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool erase = key->key() == Qt::Key_Backspace;
        if (!digit && !separator && !erase)
            return false;
        QString typed = box->property(kTyped).toString();
        if (separator && box->property(kMovedOn).toBool()) {
            box->setProperty(kMovedOn, false);
            box->setProperty(kTyped, typed + text);
            return true; // the box has moved on already
        }
        QLineEdit *line = lineOf(box);
        if (digit && line && box->sectionCount() > 1 &&
            line->selectedText().size() > box->sectionText(box->currentSection()).size())
            box->setCurrentSectionIndex(0); // typing over the whole text starts at its start
        const QDateTimeEdit::Section section = box->currentSection();
        const QString before = box->text();
        const int cursor = line ? line->cursorPosition() : -1;
        {
            QPointer<QDateTimeEdit> alive(box);
            m_forwarding = true;
            QCoreApplication::sendEvent(box, key);
            m_forwarding = false;
            if (!alive)
                return true;
        }
        if (erase) {
            typed.chop(1);
            box->setProperty(kRefused, false); // what was refused is being typed again
        } else {
            typed += text;
            // A key that changed nothing was refused.
            if (box->text() == before && (!line || line->cursorPosition() == cursor) && box->currentSection() == section)
                box->setProperty(kRefused, true);
        }
        box->setProperty(kTyped, typed);
        box->setProperty(kMovedOn, digit && box->currentSection() != section);
        box->setProperty(kCutShort, !box->hasAcceptableInput());
        // A whole date typed is the box's date, even where the box refused a key on the way
        // (the 17th of December refused while the year still showed was one too late); one it
        // does not allow stays refused.
        const QDate whole = wholeDate(box, typed);
        if (whole.isValid()) {
            const bool allowed = whole >= box->minimumDate() && whole <= box->maximumDate();
            if (allowed && whole != box->date()) {
                m_forwarding = true;
                box->setDate(whole);
                m_forwarding = false;
            }
            box->setProperty(kRefused, !allowed);
            box->setProperty(kCutShort, false);
        }
        return true;
    }

    bool m_forwarding = false;
};

} // namespace

void typeWholeDates()
{
    static WholeDates *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new WholeDates(qApp);
    qApp->installEventFilter(filter);
}

TypedDate typedDate(const QDateTimeEdit *box)
{
    TypedDate out;
    out.typed = box->property(kTyped).toString();
    const bool refused = box->property(kRefused).toBool() || box->property(kCutShort).toBool();
    if (out.typed.isEmpty())
        out.typed = box->text();
    if (!refused && box->hasAcceptableInput()) {
        out.date = box->date();
        return out;
    }
    out.date = wholeDate(box, out.typed);
    if (!out.date.isValid())
        out.state = TypedDate::NotADate;
    else if (out.date > box->maximumDate())
        out.state = TypedDate::PastLatest;
    else if (out.date < box->minimumDate())
        out.state = TypedDate::BeforeEarliest;
    else
        out.state = TypedDate::NotADate; // a date the box could not be brought to as typed
    return out;
}

} // namespace ui
