#pragma once
// Opening the charging window in a test as the chart opens it: the chargeable departments listed,
// the posting department and the patient's numbers copied in, the window shown and activated.

#include "charging/ChargeSave.h"
#include "charging/frmCharge.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "db/demo/DemoData.h"
#include "support/EntryDriver.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "support/Together.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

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

using testing_support::loadEntryComponents;

// The charging window of an admission (the in-patient of room W101 unless told), with the
// components start-up gives the program.
struct ChargeEntry : testing_support::EntryDriver<charging::frmCharge> {
    explicit ChargeEntry(const QString &idNum = QStringLiteral("2026-001202"),
                         const QString &room = QStringLiteral("W101"), bool showAmount = true)
    {
        if (!showAmount)
            testing_support::hideAmounts(f);
        loadEntryComponents(f);
        w = openCharge(f, QStringLiteral("000102"), idNum);
        w->txtRoom->setText(room);
        f.ui.clear();
    }
};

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

// Makes the program ready for a save as start-up does (the code search and drug components),
// with the approval signed by the demo administrator and the requesting doctor picked by code.
inline void prepareSave(testing_support::Fixture &f, const QString &doctor = QStringLiteral("1001"))
{
    f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
    f.app->CodeSearch->Connection = &f.db();
    f.app->DrugComponent = std::make_unique<Farvique::clsDrug>(f.app->componentEnv());
    f.app->DrugComponent->InitConnect(f.db());
    testing_support::approveAs(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
    f.ui.onDialog(QStringLiteral("frmRequestingDoctor"), [doctor](QDialog &d) {
        auto *code = d.findChild<QLineEdit *>(QStringLiteral("txtRequestingDoctor(1)"));
        code->setText(doctor);
        QTest::keyClick(code, Qt::Key_Return);
        d.findChild<QPushButton *>(QStringLiteral("cmdOption"))->click();
    });
}

// What a save of the admission or visit posts besides its lines: room W101, department KV,
// the demo administrator's approval and Dr. Reyes as the requesting doctor, rate "R", the
// fixture's server time.
inline charging::ChargeSlipEntry slipEntry(const QString &hospNum, const QString &idNum)
{
    charging::ChargeSlipEntry e;
    e.hospNum = hospNum;
    e.idNum = idNum;
    e.room = QStringLiteral("W101");
    e.patientType = charging::PatientTypeOf(idNum);
    e.postingDepartment = QStringLiteral("KV");
    e.userId = QStringLiteral("ADMIN");
    e.doctorCode = QStringLiteral("1001");
    e.doctorName = QStringLiteral("REYES ,ANTONIO");
    e.rateLetter = QStringLiteral("R");
    e.serverDate = testing_support::defaultServerTime();
    return e;
}

// A complete row of quantity 1 at `amount`.
inline charging::ChargeLine completeLine(const QString &department, const QString &itemCode, const QString &description,
                                         const QString &amount)
{
    charging::ChargeLine l;
    l.department = department;
    l.itemCode = itemCode;
    l.description = description;
    l.quantity = QStringLiteral("1");
    l.amount = amount;
    l.complete = true;
    return l;
}

// Slips saved by copies of the test program at once (its "--save-child" mode, each copy saving
// `each` slips of two lines described "<word> <its process id>"): every copy ends well, the
// counter moves on by every slip, each slip has its own reference and its own two logbook lines.
inline void checkStationsSaveAtOnce(testing_support::Fixture &f, const QString &word, int stations, int each)
{
    const int first = f.db().scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt();
    QCOMPARE(testing_support::runTogether({"--save-child", f.dbPath(), QString::number(each)}, stations,
                                          f.dir.filePath("go")),
             QString());
    db::Database &d = f.db();
    const QString described = word + QStringLiteral(" %");
    QCOMPARE(d.scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt(), first + stations * each);
    QCOMPARE(d.scalar("SELECT COUNT(DISTINCT ReferenceNum) FROM STATION..tbNurseLogBook WHERE Description LIKE ?",
                      {described})
                 .toInt(),
             stations * each);
    QCOMPARE(d.scalar("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE Description LIKE ?", {described}).toInt(),
             2 * stations * each);
}

// The first row a query returns, its values "|"-joined; "<none>" when it returns none.
inline QString firstRow(db::Database &d, const QString &sql, const QVariantList &params)
{
    db::RowSet rs = d.query(sql, params);
    if (!rs.next())
        return QStringLiteral("<none>");
    QStringList values;
    for (int i = 0; i < rs.columns().size(); ++i)
        values << rs.value(i).toString();
    return values.join(QLatin1Char('|'));
}

} // namespace charging_testing
