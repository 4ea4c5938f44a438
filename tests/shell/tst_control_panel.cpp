// The station's control panel: view and edit states, the link grid's entry box, and Save, which
// stores the codes, the links and the log row together or not at all.
#include "components/Anvelo/clsCurrentuser.h"
#include "shell/frmControlPanel.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

using namespace testing_support;

namespace {

// Looks up a named descendant control and stops the whole run with qFatal when it is missing. A
// renamed control therefore fails loudly here instead of handing a null pointer to a QCOMPARE.
template <class T>
T *child(QWidget &w, const QString &name)
{
    T *c = w.findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// The ten revenue code boxes form a control array named "txtRev(i)". These tests use indexes 0 to
// 9, and index 1 is the one whose stored value is CS.
QLineEdit *rev(QWidget &w, int i) { return child<QLineEdit>(w, QStringLiteral("txtRev(%1)").arg(i)); }

// The panel open, in the edit state, on the link tab.
struct OpenPanel {
    // The panel must be shown before cmdSave is clicked. While its caption is still Edit (see
    // opensInTheViewState), that click switches the panel into the edit state. Tab index 1 holds
    // the link grid. The grid and entry pointers belong to the panel and are valid only while this
    // OpenPanel lives.
    explicit OpenPanel(Fixture &f) : panel(*f.app)
    {
        panel.show();
        QTest::mouseClick(child<QPushButton>(panel, QStringLiteral("cmdSave")), Qt::LeftButton);
        child<QTabWidget>(panel, QStringLiteral("tabSettings"))->setCurrentIndex(1);
        grid = child<ui::FlexGrid>(panel, QStringLiteral("grdPackage"));
        entry = child<QLineEdit>(panel, QStringLiteral("txtEntry"));
    }
    // Enters a cell and confirms the typed text with Enter.
    void type(int row, int col, const QString &text)
    {
        // Selecting the cell alone does not open the entry box; the click signal that follows
        // does. Enter then commits the text, so a rejected value leaves the box open with the
        // typed text still in it.
        grid->setRowCol(row, col);
        emit grid->click(); // as the user's click on the cell
        entry->setText(text);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // Declared by value, so every OpenPanel owns one panel, and the panel is destroyed with it at
    // the end of each test function.
    shell::frmControlPanel panel;
    ui::FlexGrid *grid = nullptr;
    QLineEdit *entry = nullptr;
};

QString setupValue(db::Database &d, const QString &field)
{
    // Reads only the active row (status '1') of one setup field. The field name is bound as a
    // parameter rather than pasted into the SQL.
    return d.scalar(QStringLiteral("SELECT value FROM STATION..tbNurseSetup WHERE Field = ? AND status = '1'"), {field})
        .toString();
}

QStringList links(db::Database &d)
{
    QStringList out;
    // IFNULL turns a NULL status into an empty string, so a link with no typed status appears as
    // "PKG-EP01/KV008/". The ORDER BY lets two lists be compared no matter what order the rows
    // were inserted in.
    db::RowSet rs = d.query(QStringLiteral("SELECT PackageCode, NurseItemCode, IFNULL(Status, '') AS Status "
                                           "FROM STATION..tbKVPackage_CodeLink ORDER BY PackageCode, NurseItemCode"));
    while (rs.next())
        out << rs.text(QStringLiteral("PackageCode")) + QLatin1Char('/') + rs.text(QStringLiteral("NurseItemCode")) +
                   QLatin1Char('/') + rs.text(QStringLiteral("Status"));
    return out;
}

int logRows(db::Database &d)
{
    // Counts only rows carrying the remark that Save writes. Zero therefore means Save logged
    // nothing, even if other log rows exist.
    return d.scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'Update Station Settings'"))
        .toInt();
}

// The notice shown after a successful Save. It is used both to expect success and, through its
// absence, to detect a refused Save.
const QString kSaved = QStringLiteral("Some changes may take in effect only after restarting the program.");

} // namespace

class TestControlPanel : public QObject {
    Q_OBJECT
private slots:
    void opensInTheViewState()
    {
        Fixture f;
        shell::frmControlPanel panel(*f.app);
        panel.show();
        QCOMPARE(panel.windowTitle(), QStringLiteral("Station - Control Panel"));
        // In the view state the first tab is selected, and cmdSave reads Edit, not Save.
        QCOMPARE(child<QTabWidget>(panel, QStringLiteral("tabSettings"))->currentIndex(), 0);
        QCOMPARE(child<QPushButton>(panel, QStringLiteral("cmdSave"))->text(), QStringLiteral("Edit"));
        QCOMPARE(child<QPushButton>(panel, QStringLiteral("cmdExit"))->text(), QStringLiteral("Close"));
        const QStringList shown = {rev(panel, 0)->text(), rev(panel, 1)->text(), rev(panel, 2)->text(),
                                   rev(panel, 3)->text(), rev(panel, 4)->text(), rev(panel, 5)->text(),
                                   rev(panel, 6)->text(), rev(panel, 7)->text(), rev(panel, 8)->text(),
                                   rev(panel, 9)->text()};
        // Boxes 5, 8 and 9 have no stored code and show empty text.
        QCOMPARE(shown, (QStringList{"KV", "CS", "PH", "NS", "NM", "", "KS", "KM", "", ""}));
        QVERIFY(!rev(panel, 0)->isEnabled());
        auto *grid = child<ui::FlexGrid>(panel, QStringLiteral("grdPackage"));
        QVERIFY(!grid->isEnabled());
        QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("Nurse Code"));
        // Row 0 is the header (column 1 reads "Nurse Code"). The four stored links occupy rows 1
        // to 4, which is why typing the status of row 4 adds row 5 further on.
        QCOMPARE(grid->Rows(), 5);
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("CORONARY ANGIOGRAM PACKAGE"));
        QCOMPARE(grid->ColWidth(0), 1500);
    }

    // Locked in the view state, the codes, their labels and the links still read clearly: a
    // contrast of at least 4.5 to 1 between the text and its background.
    void viewStateIsLegible_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("revenue code box") << "box";
        QTest::newRow("its label") << "label";
        QTest::newRow("link grid") << "grid";
    }
    void viewStateIsLegible()
    {
        QFETCH(QString, part);
        Fixture f;
        shell::frmControlPanel panel(*f.app);
        panel.show();
        QWidget *shown = nullptr;
        if (part == "box") {
            shown = rev(panel, 0);
        } else if (part == "label") {
            // The label is found by its caption, and the last match wins. If none matches, shown
            // stays null and the QVERIFY below fails.
            for (QLabel *l : panel.findChildren<QLabel *>())
                if (l->text() == "Corvane Main Revenue")
                    shown = l;
        } else {
            child<QTabWidget>(panel, QStringLiteral("tabSettings"))->setCurrentIndex(1);
            // The viewport is grabbed rather than the grid itself, because the cells are painted
            // there and not on the grid's frame.
            shown = child<ui::FlexGrid>(panel, QStringLiteral("grdPackage"))->viewport();
        }
        QVERIFY(shown && !shown->isEnabled());
        // grab() renders the widget as drawn in its disabled state. The pixel scan below measures
        // that image, not the style settings.
        const QImage image = shown->grab().toImage();
        // WCAG's relative luminance of the darkest (text) and lightest (background) pixels.
        auto luminance = [](QRgb c) {
            // Converts an 8-bit sRGB channel to linear light. For example, 255 gives 1.0 and 0
            // gives 0.0, while the straight s/12.92 branch covers the darkest values.
            auto lin = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
        };
        // The starting values are the opposite extremes, so the first pixel scanned replaces both.
        double dark = 1, light = 0;
        // Skips a two-pixel border so frame lines and focus rings do not count as text or
        // background.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x) {
                const double l = luminance(image.pixel(x, y));
                dark = std::min(dark, l);
                light = std::max(light, l);
            }
        // Uses the darkest and lightest pixels anywhere in the image, so it is a best-case
        // contrast. With pure black on white it is 1.05/0.05 = 21. Text of luminance 0.2 on white
        // gives 1.05/0.25 = 4.2, which fails.
        const double ratio = (light + 0.05) / (dark + 0.05);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    void statusEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower-case a") << "a" << false;
        QTest::newRow("lower-case i") << "i" << false;
        QTest::newRow("other letter") << "X" << false;
        QTest::newRow("A") << "A" << true;
        QTest::newRow("I with blanks, kept as typed") << " I " << true;
    }
    void statusEntry()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Fixture f;
        OpenPanel p(f);
        // Column 3 is the status column.
        p.type(1, 3, typed);
        if (accepted) {
            QVERIFY(f.ui.messages.isEmpty());
            QCOMPARE(p.grid->TextMatrix(1, 3), typed);
            // After an accepted status the cursor moves to column 0 of the next row. The entry box
            // reopens there, preloaded with that cell's text.
            QCOMPARE(p.grid->Row(), 2);
            QCOMPARE(p.grid->Col(), 0);
            QCOMPARE(p.entry->text(), p.grid->TextMatrix(2, 0)); // the next cell is entered
        } else {
            QCOMPARE(f.ui.texts(), QStringList{QStringLiteral("Enter 'A' to set it active and 'I' to inactive.")});
            QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Information);
            // A refused status leaves the stored "A" in the cell. The box stays open with the
            // rejected text so the user can correct it.
            QCOMPARE(p.grid->TextMatrix(1, 3), QStringLiteral("A"));
            QVERIFY(p.entry->isVisible());
            QCOMPARE(p.entry->text(), typed);
        }
    }

    // The last row's status adds an empty row; its status cannot be entered (no package name).
    void lastStatusAddsARow()
    {
        Fixture f;
        OpenPanel p(f);
        // Row 4 is the last data row, so its status adds row 5 and moves the cursor there.
        p.type(4, 3, QStringLiteral("A"));
        QCOMPARE(p.grid->Rows(), 6);
        QCOMPARE(p.grid->Row(), 5);
        p.type(5, 0, QStringLiteral("PKG-CA01"));
        QCOMPARE(p.grid->TextMatrix(5, 0), QStringLiteral("PKG-CA01"));
        QCOMPARE(p.grid->Col(), 1);
        p.type(5, 1, QStringLiteral("KV009"));
        QCOMPARE(p.grid->TextMatrix(5, 1), QStringLiteral("KV009"));
        // Column 2, the package name, is skipped: entry jumps from the nurse code (1) to the
        // status (3). Status entry is then refused on this new row, which has no name.
        QCOMPARE(p.grid->Col(), 3);
        QVERIFY(!p.entry->isVisible());
    }

    void codeEntry_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("message");
        QTest::newRow("package code") << 0 << "PKG-EP01" << "PKG-EP01" << "";
        // A package code must exist and be active. PKG-PA01 is refused as inactive, and the cell
        // keeps its earlier PKG-CA01.
        QTest::newRow("inactive package") << 0 << "PKG-PA01" << "PKG-CA01" << "Package code does not exist.";
        QTest::newRow("nurse code with an active link") << 1 << "KV009" << "KV009" << "";
        // KV010 has no active link and is refused, so the cell keeps KV008.
        QTest::newRow("nurse code without an active link") << 1 << "KV010" << "KV008"
                                                           << "Nurse Package code does not exist.";
    }
    void codeEntry()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(QString, message);
        Fixture f;
        OpenPanel p(f);
        p.grid->setRowCol(1, col);
        emit p.grid->click();
        QVERIFY(p.entry->isVisible());
        p.entry->setText(typed);
        QTest::keyClick(p.entry, Qt::Key_Return);
        QCOMPARE(p.grid->TextMatrix(1, col), cell);
        // The package name column is not rewritten by entry in column 0 or 1, even when a
        // different package code is accepted.
        QCOMPARE(p.grid->TextMatrix(1, 2), QStringLiteral("CORONARY ANGIOGRAM PACKAGE"));
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
            // An accepted code moves the cursor from column 0 to 1, and from 1 to 3 past the name
            // column.
            QCOMPARE(p.grid->Col(), col == 0 ? 1 : 3);
        } else {
            QCOMPARE(f.ui.texts(), QStringList{message});
            QVERIFY(p.entry->isVisible());
            QCOMPARE(p.entry->text(), typed);
        }
    }

    void emptyPackageCodeOpensThePicker()
    {
        Fixture f;
        OpenPanel p(f);
        QString caption;
        // The handler must be registered before the empty entry opens the picker. It records the
        // caption and rejects, and a rejected picker leaves the cell unchanged with the entry box
        // still open.
        f.ui.onDialog(QStringLiteral("frmSearchCodes"), [&](QDialog &d) {
            caption = d.windowTitle();
            d.reject();
        });
        p.type(1, 0, QString());
        QCOMPARE(caption, QStringLiteral("Package Codes"));
        QCOMPARE(p.grid->TextMatrix(1, 0), QStringLiteral("PKG-CA01"));
        QVERIFY(p.entry->isVisible());
    }

    void cancelAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes reloads the stored values") << true;
        QTest::newRow("No keeps editing") << false;
    }
    void cancelAsks()
    {
        QFETCH(bool, yes);
        Fixture f;
        OpenPanel p(f);
        // Edits are made both in a code box and in the grid, so the Yes branch can show that both
        // are reloaded.
        rev(p.panel, 1)->setText(QStringLiteral("ZZ"));
        p.type(1, 3, QStringLiteral("I"));
        // The answer is queued before cmdExit is clicked, because the question is asked inside
        // that click.
        f.ui.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        QTest::mouseClick(child<QPushButton>(p.panel, QStringLiteral("cmdExit")), Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{QStringLiteral("Changes made will not be saved.\n\n"
                                                          "Are you sure to cancel changes?")});
        QCOMPARE(f.ui.last().title, QStringLiteral("Confirmation"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Question);
        QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNo);
        // Yes returns to the view state with Edit/Close captions and reloads CS and A. No keeps
        // the edit state with Save/Cancel captions and the user's edits.
        QCOMPARE(child<QPushButton>(p.panel, QStringLiteral("cmdSave"))->text(), yes ? "Edit" : "Save");
        QCOMPARE(child<QPushButton>(p.panel, QStringLiteral("cmdExit"))->text(), yes ? "Close" : "Cancel");
        QCOMPARE(p.grid->isEnabled(), !yes);
        QCOMPARE(rev(p.panel, 1)->text(), yes ? "CS" : "ZZ");
        QCOMPARE(p.grid->TextMatrix(1, 3), yes ? "A" : "I");
        // Neither answer closes the window; Cancel only leaves the edit state.
        QVERIFY(p.panel.isVisible());
    }

    // An approved Save stores the codes, the links and the log row; they are there after the
    // database is opened again, and the parameters are read again.
    void approvedSaveStoresEverything()
    {
        Fixture f;
        OpenPanel p(f);
        // The approval answer is set before Save is clicked, since Save asks for an approving user
        // before writing anything.
        approveAs(f, QStringLiteral("ADMIN"), QStringLiteral("corvane"));
        rev(p.panel, 1)->setText(QStringLiteral("CS2"));
        rev(p.panel, 0)->setText(QStringLiteral("KV")); // unchanged: stays as stored
        p.type(2, 3, QStringLiteral("I"));
        // The status of the last row adds row 5. Rows 297 and 298 fill it with a new link whose
        // status is never typed, so it is stored with an empty status.
        p.type(4, 3, QStringLiteral("A"));
        p.type(5, 0, QStringLiteral("PKG-EP01"));
        p.type(5, 1, QStringLiteral("KV008"));
        QTest::mouseClick(child<QPushButton>(p.panel, QStringLiteral("cmdSave")), Qt::LeftButton);

        QCOMPARE(f.ui.texts(), QStringList{kSaved});
        QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
        // Save reads the parameters again, so the program's in-memory value follows the stored
        // one.
        QCOMPARE(f.app->Parameters.KVHospitalSuppliesRev(), QStringLiteral("CS2"));
        QCOMPARE(rev(p.panel, 1)->text(), QStringLiteral("CS2"));
        QCOMPARE(child<QPushButton>(p.panel, QStringLiteral("cmdSave"))->text(), QStringLiteral("Edit"));
        QVERIFY(child<QPushButton>(p.panel, QStringLiteral("cmdSave"))->isEnabled());
        QVERIFY(!p.grid->isEnabled());

        // A second connection sees only what Save committed, not uncommitted state in the panel's
        // own connection.
        auto reopened = db::Database::open(f.dbPath(), false);
        QCOMPARE(setupValue(*reopened, QStringLiteral("KVHospitalSuppliesRev")), QStringLiteral("CS2"));
        QCOMPARE(setupValue(*reopened, QStringLiteral("CorvaneMainRevenueID")), QStringLiteral("KV"));
        QCOMPARE(links(*reopened), (QStringList{"PKG-CA01/KV008/A", "PKG-EP01/KV008/", "PKG-EP01/KV011/A",
                                                "PKG-PA01/KV010/I", "PKG-PT01/KV009/I"}));
        db::RowSet log = reopened->query(QStringLiteral(
            "SELECT Idnum, TransDate, UserID, StationID, HostName FROM STATION..tbStationLogs "
            "WHERE Remarks = 'Update Station Settings'"));
        QVERIFY(log.next());
        QCOMPARE(log.text(QStringLiteral("Idnum")), QStringLiteral("System"));
        QCOMPARE(log.text(QStringLiteral("UserID")), QStringLiteral("ADMIN"));
        QCOMPARE(log.text(QStringLiteral("StationID")), QStringLiteral("KV"));
        // TransDate is compared only up to the seconds, which ignores any fractional part stored
        // after them.
        QCOMPARE(log.text(QStringLiteral("TransDate")).left(19), QStringLiteral("2026-12-14 10:00:00"));
        QVERIFY(!log.text(QStringLiteral("HostName")).isEmpty());
        // Exactly one log row is written for the Save.
        QVERIFY(!log.next());
    }

    void refusedApprovalWritesNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << "wrong";
        QTest::newRow("dialog cancelled") << "";
    }
    void refusedApprovalWritesNothing()
    {
        QFETCH(QString, password);
        Fixture f;
        // Captured before the panel opens, so any later write to the link table shows up as a
        // difference.
        const QStringList linksBefore = links(f.db());
        OpenPanel p(f);
        f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &d) {
            // An empty password stands for the user cancelling the approval. Otherwise a wrong
            // password is entered, and a dialog still open after the refused sign-in is rejected
            // so the modal call returns.
            if (password.isEmpty())
                d.reject();
            else
                signIn(d, QStringLiteral("SUP01"), password);
            if (d.isVisible())
                d.reject();
        });
        rev(p.panel, 1)->setText(QStringLiteral("CS2"));
        p.type(1, 3, QStringLiteral("I"));
        QTest::mouseClick(child<QPushButton>(p.panel, QStringLiteral("cmdSave")), Qt::LeftButton);
        QVERIFY(!f.ui.texts().contains(kSaved));
        QCOMPARE(logRows(f.db()), 0);
        QCOMPARE(setupValue(f.db(), QStringLiteral("KVHospitalSuppliesRev")), QStringLiteral("CS"));
        QCOMPARE(links(f.db()), linksBefore);
        // A refused approval sends the panel back to the view state. Save stays enabled so the
        // user can edit again.
        QCOMPARE(child<QPushButton>(p.panel, QStringLiteral("cmdSave"))->text(), QStringLiteral("Edit"));
        QCOMPARE(child<QPushButton>(p.panel, QStringLiteral("cmdExit"))->text(), QStringLiteral("Close"));
        QVERIFY(child<QPushButton>(p.panel, QStringLiteral("cmdSave"))->isEnabled());
        QVERIFY(!p.grid->isEnabled());
    }

    // Edit needs the settings right (20) of the signed-in user, Save that of the approving user;
    // without it the panel says so, stays in (or goes back to) the view state and stores nothing.
    void settingsRightIsRequired_data()
    {
        QTest::addColumn<QString>("signedIn");
        QTest::addColumn<QString>("approver"); // "": refused at Edit
        QTest::newRow("signed-in user without the right") << "SUP01" << "";
        QTest::newRow("approving user without the right") << "ADMIN" << "SUP01";
    }
    void settingsRightIsRequired()
    {
        QFETCH(QString, signedIn);
        QFETCH(QString, approver);
        Fixture f;
        // The signed-in user is set before OpenPanel clicks Edit, because Edit checks that user's
        // right.
        f.app->CurrentUser->SignInAs(signedIn);
        const QStringList linksBefore = links(f.db());
        OpenPanel p(f);
        // In the first row Edit itself is refused, so no edits or Save follow. In the second,
        // ADMIN may edit and only the approver SUP01 is refused at Save.
        if (!approver.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
            approveAs(f, approver, QStringLiteral("super"));
            rev(p.panel, 1)->setText(QStringLiteral("CS2"));
            p.type(1, 3, QStringLiteral("I"));
            QTest::mouseClick(child<QPushButton>(p.panel, QStringLiteral("cmdSave")), Qt::LeftButton);
        }
        // Both paths show the same single message and end in the view state.
        QCOMPARE(f.ui.texts(), QStringList{"Sorry, you don't have access right to edit the Control Panel!"});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(child<QPushButton>(p.panel, QStringLiteral("cmdSave"))->text(), QStringLiteral("Edit"));
        QVERIFY(!p.grid->isEnabled());
        QCOMPARE(logRows(f.db()), 0);
        QCOMPARE(setupValue(f.db(), QStringLiteral("KVHospitalSuppliesRev")), QStringLiteral("CS"));
        QCOMPARE(links(f.db()), linksBefore);
    }

    // A failure after the codes and links were written (the log row cannot be stored) leaves the
    // database as it was, says so, and closes the window.
    void failureInTheMiddleLeavesNothing()
    {
        Fixture f;
        const QStringList linksBefore = links(f.db());
        // The trigger aborts every insert into the log table with the text 'log is full'. Since
        // the log row is written after the codes and links, those earlier writes must be rolled
        // back for the checks below to pass.
        f.db().execute(QStringLiteral("CREATE TRIGGER refuse_log BEFORE INSERT ON ") +
                       db::Database::tableName(QStringLiteral("STATION"), QStringLiteral("tbStationLogs")) +
                       QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'log is full'); END"));
        OpenPanel p(f);
        approveAs(f, QStringLiteral("ADMIN"), QStringLiteral("corvane"));
        rev(p.panel, 1)->setText(QStringLiteral("CS2"));
        p.type(1, 3, QStringLiteral("I"));
        QTest::mouseClick(child<QPushButton>(p.panel, QStringLiteral("cmdSave")), Qt::LeftButton);
        QCOMPARE(f.ui.messages.size(), 1);
        // The message carries the database's own error text, followed by the fixed request to
        // notify IT.
        QVERIFY(f.ui.last().text.contains(QStringLiteral("log is full")));
        QVERIFY(f.ui.last().text.endsWith(QStringLiteral("\n\nPlease notify your IT Department.")));
        QCOMPARE(f.ui.last().title, QStringLiteral("Warning"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
        // The failure path closes the panel instead of leaving it in the edit state.
        QVERIFY(!p.panel.isVisible());
        QCOMPARE(setupValue(f.db(), QStringLiteral("KVHospitalSuppliesRev")), QStringLiteral("CS"));
        QCOMPARE(links(f.db()), linksBefore);
    }
};

// Creates the application object the widgets need and runs every private slot of TestControlPanel.
QTEST_MAIN(TestControlPanel)
#include "tst_control_panel.moc"
