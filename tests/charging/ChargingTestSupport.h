#pragma once
// Opening the charging window in a test as the chart opens it: the chargeable departments listed,
// the posting department and the patient's numbers copied in, the window shown and activated.

#include "charging/frmCharge.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace charging_testing {

inline std::unique_ptr<charging::frmCharge> openCharge(testing_support::Fixture &f, const QString &hospNum,
                                                        const QString &idNum)
{
    auto w = std::make_unique<charging::frmCharge>(*f.app);
    QList<std::pair<QString, QString>> departments;
    db::RowSet rs = f.db().call(QStringLiteral("STATION..sp_KV_ChargingCodes"), {QString()});
    while (rs.next())
        departments.append({rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName"))});
    w->ListDepartments(departments);
    w->lblDeptCode->setText(QStringLiteral("KV"));
    w->setWindowTitle(QStringLiteral("CHARGING ENTRY"));
    w->txtPno->setText(hospNum);
    w->txtId->setText(idNum);
    w->show();
    w->Form_Activate();
    return w;
}

// Writes a row of the entry grid: "dept|code|description|quantity|price|amount", then any of
// columns 7 to 18 as "col=text".
inline void writeRow(charging::frmCharge &w, int row, const QString &rowText, const QStringList &more = {})
{
    ui::EntryGrid &grid = *w.mshflexEntry;
    if (grid.Rows() <= row)
        grid.setRows(row + 1);
    const QStringList cells = rowText.split(QLatin1Char('|'));
    for (int c = 0; c < cells.size(); ++c)
        grid.setTextMatrix(row, c + 1, cells[c]);
    for (const QString &m : more)
        grid.setTextMatrix(row, m.section(QLatin1Char('='), 0, 0).toInt(), m.section(QLatin1Char('='), 1));
}

} // namespace charging_testing
