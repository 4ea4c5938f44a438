// The code picker and the three code validators over the demo build tables.
#include "shell/frmSearchCodes.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// Finds a control by its object name anywhere under the dialog and aborts the whole test run with
// qFatal when it is absent, so a renamed control fails loudly instead of leaving a null pointer
// for the next call.
template <class T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Reads one grid column from row 1 to the last row, skipping row 0, which holds the headers such
// as "Code" and "Description".
QStringList column(ui::FlexGrid &g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// The kind travels through the data rows as a plain int: Package is 0, Revenue 1, Nurse 2;
// validate sends any value other than 0 or 1 to the nurse validator.
enum Kind { Package, Revenue, Nurse };

QString validate(shell::clsRevenueCode &v, int kind, const QString &code)
{
    switch (kind) {
    case Package: return v.ValidatePackageCode(code);
    case Revenue: return v.ValidateRevenue(code);
    default: return v.ValidateNursePackageCode(code);
    }
}

} // namespace

class TestCodePicker : public QObject {
    Q_OBJECT
private slots:
    void typedCode_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        // An empty expected code always pairs with the one message the validator must raise, and a
        // non-empty one with no message.
        QTest::newRow("active package, as typed") << int(Package) << "PKG-CA01" << "PKG-CA01" << "";
        QTest::newRow("package not active for the department")
            << int(Package) << "PKG-PA01" << "" << "Package code does not exist.";
        QTest::newRow("unknown package") << int(Package) << "NOPE" << "" << "Package code does not exist.";
        // A quoted condition must be looked up as a literal code, so it finds nothing and raises
        // the ordinary not-found message.
        QTest::newRow("quote in a package code is a value, not SQL")
            << int(Package) << "X' OR '1'='1" << "" << "Package code does not exist.";
        QTest::newRow("department code") << int(Revenue) << "KV" << "KV" << "";
        QTest::newRow("unknown department") << int(Revenue) << "ZZ" << "" << "Revenue code does not exist.";
        QTest::newRow("nurse item with an active link") << int(Nurse) << "KV008" << "KV008" << "";
        QTest::newRow("nurse item whose link is inactive")
            << int(Nurse) << "KV010" << "" << "Nurse Package code does not exist.";
        QTest::newRow("nurse item whose link has no status")
            << int(Nurse) << "KV011" << "" << "Nurse Package code does not exist.";
        QTest::newRow("nurse item with no link") << int(Nurse) << "KV001" << ""
                                                 << "Nurse Package code does not exist.";
    }
    void typedCode()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        // A fresh fixture per row, so the demo tables and the recorded messages start unchanged
        // for every case.
        Fixture f;
        shell::clsRevenueCode v(*f.app);
        QCOMPARE(validate(v, kind, code), expected);
        // A typed code, valid or not, never opens the picker.
        QVERIFY(f.ui.dialogsShown.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
        } else {
            // Exactly one message, with the given text, titled Notification, with the exclamation
            // icon and only an OK button.
            QCOMPARE(f.ui.texts(), QStringList{message});
            QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
            QCOMPARE(f.ui.last().buttons, ui::Buttons::OK);
        }
    }

    void emptyCodeOpensThePicker_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("packages") << int(Package) << "Package Codes"
                                  << QStringList{"ACP1", "ACP2", "PKG-CA01", "PKG-PT01", "PKG-EP01"};
        QTest::newRow("nurse packages") << int(Nurse) << "Nurse Package Codes" << QStringList{"KV008", "KV009"};
    }
    void emptyCodeOpensThePicker()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, codes);
        Fixture f;
        // The selected hospital number must reappear in the dialog's lblHospital label.
        f.app->SelectedHospNum = QStringLiteral("000104");
        // The handler is registered before the validator is called, because that call is what
        // shows the dialog, and the handler then inspects and drives it.
        f.ui.onDialog(QStringLiteral("frmSearchCodes"), [&](QDialog &d) {
            QCOMPARE(d.windowTitle(), caption);
            QCOMPARE(child<QLabel>(d, "lblTitle")->text(), caption);
            QCOMPARE(child<QLabel>(d, "lblSTitle")->text(), caption);
            QCOMPARE(child<QLabel>(d, "lblHospital")->text(), QStringLiteral("000104"));
            auto *grid = child<ui::FlexGrid>(d, "grdDispWindow");
            QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("Code"));
            QCOMPARE(grid->TextMatrix(0, 2), QStringLiteral("Description"));
            // The grid lists the codes in this exact order, for example the five package codes
            // from "ACP1" to "PKG-EP01".
            QCOMPARE(column(*grid, 1), codes);
            QCOMPARE(grid->ColWidth(1), 1500);
            QCOMPARE(grid->ColWidth(2), 4000);
            // The first data row starts highlighted.
            QCOMPARE(grid->Row(), 1);
            // Moving to the last row before Select means the validator must return codes.last(),
            // "PKG-EP01" for packages or "KV009" for nurse packages.
            grid->setRow(grid->Rows() - 1);
            QTest::mouseClick(child<QPushButton>(d, "cmdSelect"), Qt::LeftButton);
        });
        shell::clsRevenueCode v(*f.app);
        QCOMPARE(validate(v, kind, QString()), codes.last());
        // The picker opened exactly once, and no message was shown alongside it.
        QCOMPARE(f.ui.dialogsShown, QStringList{QStringLiteral("frmSearchCodes")});
        QVERIFY(f.ui.messages.isEmpty());
    }

    void closingWithoutPickAnswersEmpty_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }
    void closingWithoutPickAnswersEmpty()
    {
        QFETCH(QString, how);
        Fixture f;
        f.ui.onDialog(QStringLiteral("frmSearchCodes"), [&](QDialog &d) {
            // Row 2 is highlighted before closing, so the empty result shows that a highlighted
            // row is discarded when the dialog is closed without Select.
            child<ui::FlexGrid>(d, "grdDispWindow")->setRow(2);
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(child<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
            else if (how == QLatin1String("esc"))
                QTest::keyClick(child<QLineEdit>(d, "txtSearchStr"), Qt::Key_Escape);
            else
                d.close();
        });
        shell::clsRevenueCode v(*f.app);
        QCOMPARE(v.ValidatePackageCode(QString()), QString());
        // The single shown dialog proves that the empty result came from the picker, not from a
        // message path.
        QCOMPARE(f.ui.dialogsShown.size(), 1);
    }

    // Enter in the search box picks the row shown at the top, whatever row was highlighted;
    // typing there leaves the list as it was.
    void searchBoxEnterPicksTheTopRow()
    {
        Fixture f;
        QStringList before, after;
        f.ui.onDialog(QStringLiteral("frmSearchCodes"), [&](QDialog &d) {
            auto *grid = child<ui::FlexGrid>(d, "grdDispWindow");
            auto *box = child<QLineEdit>(d, "txtSearchStr");
            before = column(*grid, 1);
            grid->setRow(3);
            // Highlighting row 3 writes that row's description, column 2, into the search box.
            QCOMPARE(box->text(), grid->TextMatrix(3, 2)); // the list writes the description
            QTest::keyClicks(box, QStringLiteral("pkg"));
            after = column(*grid, 1);
            QCOMPARE(box->text().right(3), QStringLiteral("PKG"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        shell::clsRevenueCode v(*f.app);
        QCOMPARE(v.ValidatePackageCode(QString()), QStringLiteral("ACP1"));
        QCOMPARE(after, before);
    }

    // An empty list of an empty code is refused without a picker.
    void emptyListGivesTheMessage()
    {
        Fixture f;
        // Marks every package inactive so the package list comes back empty; an empty code then
        // yields the not-found message and no picker.
        f.db().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoAdmPackage SET KVActive = 'N'"));
        shell::clsRevenueCode v(*f.app);
        QCOMPARE(v.ValidatePackageCode(QString()), QString());
        QCOMPARE(f.ui.texts(), QStringList{QStringLiteral("Package code does not exist.")});
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }

    // Without its list run, Select stays disabled and a double click picks nothing.
    void disabledSelectIgnoresDoubleClick()
    {
        Fixture f;
        // The dialog is built and shown directly, without its list ever being run, and with
        // DisableSearch set.
        shell::frmSearchCodes d(*f.app);
        d.SearchCaption = QStringLiteral("Package Codes");
        d.DisableSearch = true;
        d.show();
        auto *grid = child<ui::FlexGrid>(d, "grdDispWindow");
        QVERIFY(!child<QPushButton>(d, "cmdSelect")->isEnabled());
        QVERIFY(!child<QLineEdit>(d, "txtSearchStr")->isEnabled());
        // The double click is emitted straight from the grid; the dialog must stay open with Valid
        // still false.
        emit grid->dblClick();
        QVERIFY(d.isVisible());
        QVERIFY(!d.Valid);
    }

    void likePrefixEscapes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("matches");
        QTest::newRow("plain prefix") << "VILLA" << "VILLANUEVA" << true;
        // PickerLikePrefix escapes the wildcard characters so that each matches only itself, and
        // it still matches as a prefix: "50%" fails against "50 MG" but matches "50% DEXTROSE".
        QTest::newRow("percent is a character") << "50%" << "50 MG" << false;
        QTest::newRow("percent matches itself") << "50%" << "50% DEXTROSE" << true;
        QTest::newRow("underscore is a character") << "A_B" << "AXB" << false;
        QTest::newRow("underscore matches itself") << "A_B" << "A_B1" << true;
        QTest::newRow("backslash matches itself") << "A\\" << "A\\B" << true;
    }
    void likePrefixEscapes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QFETCH(bool, matches);
        Fixture f;
        // The value is the first parameter and the built pattern the second, with a backslash as
        // the escape character; the query gives 1 on a match.
        const QVariant hit = f.db().scalar(QStringLiteral("SELECT ? LIKE ? ESCAPE '\\'"),
                                           {value, shell::PickerLikePrefix(typed)});
        QCOMPARE(hit.toInt() == 1, matches);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because this Q_OBJECT class is
// declared inside a .cpp file.
QTEST_MAIN(TestCodePicker)
#include "tst_code_picker.moc"
