// The requesting-doctor prompt and the doctor's-fee picker, driven offscreen.
#include "components/Dernival/clsCodeSearch.h"
#include "shell/frmDoctorsFee.h"
#include "shell/frmRequestingDoctor.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace testing_support;

namespace {

const QString kNotExist = QStringLiteral("Doctor Code Not Exist!!");
const QString kEnterName = QStringLiteral("Please Enter the Name of the requesting Doctor!");

// Same lookup as in the control panel tests, taking a Latin-1 C string for the name.
template <class T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Waits until the window is really active, so later key clicks and focus checks reach it.
void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A fixture whose program has the code search component, as start-up gives it.
struct DoctorFixture : Fixture {
    // Start-up installs the code search component; here it is bound to the fixture's database. The
    // OLD code and name let the tests see that opening the prompt clears any earlier requesting
    // doctor.
    DoctorFixture()
    {
        app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(app->componentEnv());
        app->CodeSearch->Connection = &db();
        app->RequestingDoctorCode = QStringLiteral("OLD");
        app->RequestingDoctorName = QStringLiteral("OLD NAME");
    }
};

// Index 1 of the control array is the code box and index 0 the name box.
QLineEdit *codeBox(QWidget &d) { return child<QLineEdit>(d, "txtRequestingDoctor(1)"); }
QLineEdit *nameBox(QWidget &d) { return child<QLineEdit>(d, "txtRequestingDoctor(0)"); }

} // namespace

class TestDoctorPrompts : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("attending");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("attending doctor found") << "1001" << "1001" << "REYES ,ANTONIO" << QStringList{};
        QTest::newRow("no attending doctor") << "" << "" << "" << QStringList{};
        // An unknown attending code stays in the code box, the name stays empty, and one not-exist
        // message is shown.
        QTest::newRow("attending doctor unknown") << "9999" << "9999" << "" << QStringList{kNotExist};
    }
    void opening()
    {
        QFETCH(QString, attending);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        DoctorFixture f;
        f.app->AttendingDoctor = attending;
        shell::frmRequestingDoctor d(*f.app);
        showActive(d);
        QCOMPARE(codeBox(d)->text(), code);
        QCOMPARE(nameBox(d)->text(), name);
        QVERIFY(!nameBox(d)->isEnabled());
        QCOMPARE(f.ui.texts(), messages);
        if (!messages.isEmpty()) {
            // The not-exist message uses the program title and no icon.
            QCOMPARE(f.ui.last().title, ui::programTitle());
            QCOMPARE(f.ui.last().icon, ui::Icon::None);
        }
        // Opening the prompt clears the program's previous requesting doctor, which DoctorFixture
        // set to OLD.
        QCOMPARE(f.app->RequestingDoctorCode, QString());
        QCOMPARE(f.app->RequestingDoctorName, QString());
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }

    // Code typed, Enter in the code box, then OK.
    void enterAndOk_data()
    {
        QTest::addColumn<QString>("typedCode");
        QTest::addColumn<QString>("typedName"); // typed into the name box after Enter
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("doctorCode"); // empty: OK does nothing
        QTest::addColumn<QString>("doctorName");
        QTest::newRow("coded doctor") << "1002" << "" << QStringList{} << "1002" << "TAN ,GRACE";
        QTest::newRow("unknown code") << "8888" << "" << QStringList{kNotExist} << "" << "";
        QTest::newRow("code 0 without a name") << "0" << "" << QStringList{kEnterName} << "" << "";
        // Code 0 stands for a doctor without a code. The typed name is upper-cased and its
        // apostrophe dropped, so "dr. o'hara" becomes "DR. OHARA".
        QTest::newRow("code 0 with a typed name, upper-cased") << "0" << "dr. o'hara" << QStringList{kEnterName} << "0"
                                                               << "DR. OHARA";
        // The code is stored as typed, blanks included, while still being treated as code 0.
        QTest::newRow("code 0 with blanks keeps them") << " 0 " << "DR. SANTOS" << QStringList{kEnterName} << " 0 "
                                                       << "DR. SANTOS";
    }
    void enterAndOk()
    {
        QFETCH(QString, typedCode);
        QFETCH(QString, typedName);
        QFETCH(QStringList, messages);
        QFETCH(QString, doctorCode);
        QFETCH(QString, doctorName);
        DoctorFixture f;
        shell::frmRequestingDoctor d(*f.app);
        showActive(d);
        QTest::keyClicks(codeBox(d), typedCode);
        QTest::keyClick(codeBox(d), Qt::Key_Return);
        // Trimmed, because " 0 " also enables the name box.
        if (typedCode.trimmed() == QLatin1String("0")) {
            QVERIFY(nameBox(d)->isEnabled());
            QCOMPARE(QApplication::focusWidget(), nameBox(d));
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
        }
        if (!typedName.isEmpty())
            QTest::keyClicks(nameBox(d), typedName);
        child<QPushButton>(d, "cmdOption")->click();
        QCOMPARE(f.ui.texts(), messages);
        // The dialog closes only when a doctor was set; otherwise OK leaves it open and the
        // program's values empty.
        QCOMPARE(d.isVisible(), doctorCode.isEmpty());
        QCOMPARE(d.doctor().code, doctorCode);
        QCOMPARE(d.doctor().name, doctorName);
        QCOMPARE(f.app->RequestingDoctorCode, doctorCode);
        QCOMPARE(f.app->RequestingDoctorName, doctorName);
    }

    void leavingTheCodeBoxRunsTheCheck()
    {
        DoctorFixture f;
        shell::frmRequestingDoctor d(*f.app);
        showActive(d);
        QTest::keyClicks(codeBox(d), QStringLiteral("8888"));
        // Leaving the code box with Tab runs the same check as Enter. An unknown code keeps focus
        // in the box.
        QTest::keyClick(codeBox(d), Qt::Key_Tab);
        QCOMPARE(f.ui.texts(), QStringList{kNotExist});
        QCOMPARE(QApplication::focusWidget(), codeBox(d));

        codeBox(d)->clear();
        QTest::keyClicks(codeBox(d), QStringLiteral("1003"));
        QTest::keyClick(codeBox(d), Qt::Key_Tab);
        // The valid code adds no message, so the count stays at the earlier one.
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(nameBox(d)->text(), QStringLiteral("MENDOZA ,CARLOS"));
        QVERIFY(QApplication::focusWidget() != codeBox(d));
    }

    void nameBoxEnterMovesOnAndOkCloses()
    {
        DoctorFixture f;
        shell::frmRequestingDoctor d(*f.app);
        showActive(d);
        QTest::keyClicks(codeBox(d), QStringLiteral("0"));
        QTest::keyClick(codeBox(d), Qt::Key_Return);
        QTest::keyClicks(nameBox(d), QStringLiteral("DR. LOPEZ"));
        // Enter in the name box moves focus to OK, and Space on the focused button presses it.
        QTest::keyClick(nameBox(d), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(d, "cmdOption"));
        QCOMPARE(f.ui.messages.size(), 1);
        QTest::keyClick(child<QPushButton>(d, "cmdOption"), Qt::Key_Space);
        QVERIFY(!d.isVisible());
        QCOMPARE(f.app->RequestingDoctorCode, QStringLiteral("0"));
        QCOMPARE(f.app->RequestingDoctorName, QStringLiteral("DR. LOPEZ"));
    }

    void cannotBeLeftWithoutADoctor()
    {
        DoctorFixture f;
        shell::frmRequestingDoctor d(*f.app);
        showActive(d);
        // Neither Escape nor close() dismisses the prompt while no doctor is set.
        QTest::keyClick(codeBox(d), Qt::Key_Escape);
        QVERIFY(d.isVisible());
        d.close();
        QVERIFY(d.isVisible());
        QCOMPARE(f.app->RequestingDoctorCode, QString());
    }

    void searchButtonPicksFromTheList()
    {
        DoctorFixture f;
        // Both handlers are registered before Ask, because Ask shows the prompt modally and
        // cmdReqDoc opens the list from inside it. dialogsShown records them in that nested order.
        f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [](QDialog &d) {
            QVERIFY(static_cast<Dernival::frmCodeSearchList &>(d).pickCode(QStringLiteral("1004")));
        });
        f.ui.onDialog(QStringLiteral("frmRequestingDoctor"), [](QDialog &d) {
            child<QPushButton>(d, "cmdReqDoc")->click();
            child<QPushButton>(d, "cmdOption")->click();
        });
        const shell::RequestingDoctor doctor = shell::frmRequestingDoctor::Ask(*f.app);
        QCOMPARE(f.ui.dialogsShown, (QStringList{"frmRequestingDoctor", "frmCodeSearchList"}));
        QCOMPARE(doctor.code, QStringLiteral("1004"));
        QCOMPARE(doctor.name, QStringLiteral("NAVARRO ,ELENA"));
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(f.app->RequestingDoctorCode, QStringLiteral("1004"));
        QCOMPARE(f.app->RequestingDoctorName, QStringLiteral("NAVARRO ,ELENA"));
    }

    void searchButtonWithAClosedListOrCodeZero_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("list closed without a pick") << "" << QStringList{"frmCodeSearchList"};
        QTest::newRow("code 0") << "0" << QStringList{};
    }
    // A rejected list leaves the code empty, which is then reported as not existing. Code 0 skips
    // the list but gets the same message, and the name box stays disabled.
    void searchButtonWithAClosedListOrCodeZero()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, dialogs);
        DoctorFixture f;
        f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [](QDialog &d) { d.reject(); });
        shell::frmRequestingDoctor d(*f.app);
        showActive(d);
        QTest::keyClicks(codeBox(d), code);
        child<QPushButton>(d, "cmdReqDoc")->click();
        QCOMPARE(f.ui.dialogsShown, dialogs);
        QCOMPARE(f.ui.texts(), QStringList{kNotExist});
        QVERIFY(!nameBox(d)->isEnabled());
    }

    void feeSearchRecord_data()
    {
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<bool>("has");
        // Blanks around the code still find the doctor's fees.
        QTest::newRow("doctor with fees") << " 1001 " << true;
        QTest::newRow("doctor without fees") << "1004" << false;
        // A code containing quotes and an OR clause must still find no fees. It would match every
        // row only if it were spliced into the SQL text.
        QTest::newRow("unknown doctor") << "X' OR '1'='1" << false;
    }
    void feeSearchRecord()
    {
        QFETCH(QString, doctor);
        QFETCH(bool, has);
        Fixture f;
        shell::frmDoctorsFee picker(*f.app);
        picker.setDoctorCode(doctor);
        QCOMPARE(picker.SearchRecord(), has);
    }

    void feePickerListsCountingFeesAndReturnsThePick()
    {
        Fixture f;
        shell::frmDoctorsFee picker(*f.app);
        // Before any pick the selected fee is 0.
        QCOMPARE(picker.SelectedDoctorFee(), 0.0);
        picker.setDoctorCode(QStringLiteral("1001"));
        picker.setDoctorName(QStringLiteral("REYES, ANTONIO"));
        f.ui.onDialog(QStringLiteral("frmDoctorsFee"), [](QDialog &d) {
            auto *grid = child<QTableWidget>(d, "mshFlexDoctorsFee");
            QStringList descriptions;
            for (int r = 0; r < grid->rowCount(); ++r)
                descriptions << grid->item(r, 1)->text();
            QCOMPARE(descriptions, (QStringList{"ANGIOPLASTY (PTCA)", "CARDIAC CATHETERIZATION",
                                                "CORONARY ANGIOGRAPHY - READING"}));
            // Amounts are shown with a thousands separator and two decimals.
            QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("35,000.00"));
            QCOMPARE(child<QLabel>(d, "lblDoctor")->text(), QStringLiteral("List of Professional Fees of REYES, ANTONIO"));
            // No cancel while there is a fee to pick.
            QTest::keyClick(grid, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            // Down moves to the second row and Return picks it, giving 15000.
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QCOMPARE(f.app->ui().exec(picker), int(QDialog::Accepted));
        QCOMPARE(picker.SelectedDoctorFee(), 15000.0);

        // The values live on; the next showing reloads the list for the current code.
        picker.setDoctorCode(QStringLiteral("1003"));
        f.ui.onDialog(QStringLiteral("frmDoctorsFee"), [](QDialog &d) {
            auto *grid = child<QTableWidget>(d, "mshFlexDoctorsFee");
            QCOMPARE(grid->rowCount(), 1);
            emit grid->cellDoubleClicked(0, 1);
        });
        f.app->ui().exec(picker);
        QCOMPARE(picker.SelectedDoctorFee(), 1000.0);
        QCOMPARE(picker.DoctorName(), QStringLiteral("REYES, ANTONIO"));
    }

    void feePickerWithoutFeesCanBeClosed()
    {
        Fixture f;
        shell::frmDoctorsFee picker(*f.app);
        picker.setDoctorCode(QStringLiteral("1004"));
        picker.setSelectedDoctorFee(500);
        showActive(picker);
        auto *grid = child<QTableWidget>(picker, "mshFlexDoctorsFee");
        // A doctor without fees still gets one row in a disabled grid. Escape then closes the
        // picker and leaves the earlier fee of 500 untouched.
        QCOMPARE(grid->rowCount(), 1);
        QVERIFY(!grid->isEnabled());
        QTest::keyClick(&picker, Qt::Key_Escape);
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.SelectedDoctorFee(), 500.0);
    }
};

// Runs every private slot of TestDoctorPrompts under its own application object.
QTEST_MAIN(TestDoctorPrompts)
#include "tst_doctor_prompts.moc"
