#pragma once
// Pick lists and the order basket in a test: a line found by its examination code, ticked or
// unticked as a user's click does, and the codes the basket holds.

#include "chart/requests/OrderBasket.h"
#include "chart/requests/PickListLine.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"

#include <QStringList>
#include <QTest>

namespace picklist_testing {

// The line of the examination code; -1 when the list has none.
inline int indexOf(ui::CheckList &list, const QString &code)
{
    for (int i = 0; i < list.count(); ++i)
        if (chart::ReadPickListLine(list.line(i)).code == code)
            return i;
    return -1;
}

// Ticks or unticks the line of the code as a user's click does (also on a list the chart has
// disabled for a cash-basis account).
inline void click(ui::CheckList &list, const QString &code)
{
    const int i = indexOf(list, code);
    QVERIFY2(i >= 0, qPrintable(code));
    list.setCurrentRow(i);
    list.setTicked(i, !list.isTicked(i));
    emit list.click();
}

inline bool ticked(ui::CheckList &list, const QString &code) { return list.isTicked(indexOf(list, code)); }

// The codes of the basket's rows, top down; an empty basket holds none.
inline QStringList basketCodes(const ui::FlexGrid &basket)
{
    QStringList out;
    for (int r = 1; r < basket.Rows(); ++r)
        if (!basket.TextMatrix(r, chart::basket::Dept).isEmpty())
            out << basket.TextMatrix(r, chart::basket::Code);
    return out;
}

} // namespace picklist_testing
