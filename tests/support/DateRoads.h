#pragma once
// The roads by which a user comes to a date box before typing a date into it: Tab from the box
// before it, Shift+Tab from the box after it, or a mouse click into one part of its text.

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace testing_support {

// "Tab", "Shift+Tab", "click month", "click day", "click year".
inline const QStringList &dateRoads()
{
    static const QStringList roads{"Tab", "Shift+Tab", "click month", "click day", "click year"};
    return roads;
}

// A mouse click into `line` just before the character at `at`.
inline void clickIntoText(QLineEdit *line, int at)
{
    const int y = line->height() / 2;
    int x = 0;
    while (x < line->width() && line->cursorPositionAt(QPoint(x, y)) < at)
        ++x;
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

// Brings the focus to `box` by `road`, as a user does; false when the road does not lead there.
inline bool reachDateBox(QDateTimeEdit *box, const QString &road)
{
    if (road == QLatin1String("Tab") || road == QLatin1String("Shift+Tab")) {
        const bool back = road == QLatin1String("Shift+Tab");
        // The box the key is pressed in: the one before (or after) this one in the tab order.
        QWidget *from = box;
        do
            from = back ? from->nextInFocusChain() : from->previousInFocusChain();
        while (from != box && !(from->isVisible() && from->isEnabled() && (from->focusPolicy() & Qt::TabFocus) &&
                                !from->focusProxy()));
        from->setFocus(Qt::OtherFocusReason);
        // A date box before it is left from its last part (from any other Tab walks its parts).
        if (auto *date = qobject_cast<QDateTimeEdit *>(from))
            date->setCurrentSectionIndex(back ? 0 : date->sectionCount() - 1);
        QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return box->hasFocus();
    }
    // A click into the middle of a part of the date shown.
    auto *line = box->findChild<QLineEdit *>();
    const int part = road == QLatin1String("click month") ? 0 : road == QLatin1String("click day") ? 1 : 2;
    const QString text = line->text();
    int at = 0;
    for (int seen = 0, i = 0; i < text.size(); ++i) {
        if (text[i].isDigit() && (i == 0 || !text[i - 1].isDigit()) && seen++ == part) {
            at = i + 1;
            break;
        }
    }
    clickIntoText(line, at);
    return box->hasFocus() && line->cursorPosition() == at;
}

} // namespace testing_support
