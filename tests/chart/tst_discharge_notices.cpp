// The discharge notice list, the clearance dialog and their road from the main window.

#include "chart/ChartWindows.h"
#include "chart/discharge/frmClearPatient.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/Fit.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace testing_support;

namespace {

// Asks the notice-count procedure for its RecCount. Returns -1 when no row comes back, so a
// missing row never equals a real count.
int pollCount(Fixture &f)
{
    db::RowSet rs = f.db().call("STATION..spKV_LoadDischargeNoticeCount", {});
    return rs.next() ? rs.value("RecCount").toInt() : -1;
}

// Lists each row as its admission number, from column 2, followed by the open or clear mark kept
// in column 0's user data.
QStringList rows(chart::frmDischargeNotice &list)
{
    QStringList out;
    for (int i = 0; i < list.lvwRequest->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list.lvwRequest->topLevelItem(i);
        out << item->text(2) + " " + item->data(0, Qt::UserRole).toString();
    }
    return out;
}

// Counts the rows marked "open", the figure the poll is expected to match.
int openRows(chart::frmDischargeNotice &list)
{
    int n = 0;
    for (int i = 0; i < list.lvwRequest->topLevelItemCount(); ++i)
        n += list.lvwRequest->topLevelItem(i)->data(0, Qt::UserRole).toString() == "open";
    return n;
}

} // namespace

class TestDischargeNotices : public QObject {
    Q_OBJECT
private slots:
    // The list shows the notices in force, cleared or not; its open ones are what the poll counts.
    void listAgreesWithThePoll_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("demo") << QStringList{} << QStringList{"2026-001204 open", "2026-001206 clear"};
        // A notice with no clearance row counts as open and is listed after the demo rows.
        QTest::newRow("a new notice without a clearance row")
            << QStringList{"INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, "
                           "NoticeDate) VALUES ('2026-001202', '000102', 'W101', 'P', '2026-12-14 09:30:00')"}
            << QStringList{"2026-001204 open", "2026-001206 clear", "2026-001202 open"};
        // A notice whose status is changed to 'C' leaves the list.
        QTest::newRow("a notice no longer in force")
            << QStringList{"UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'C' WHERE IDNum = '2026-001204'"}
            << QStringList{"2026-001206 clear"};
        // Only a clearance under department code 'KV' clears a notice, so a clearance moved to
        // 'XR' leaves it open.
        QTest::newRow("cleared by another department only")
            << QStringList{"UPDATE STATION..tbNurseDischargeClearance SET DepartmentCode = 'XR' WHERE IDNum = "
                           "'2026-001206'"}
            << QStringList{"2026-001204 open", "2026-001206 open"};
    }
    void listAgreesWithThePoll()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, expected);
        Fixture f;
        for (const QString &sql : setup)
            f.db().execute(sql);
        chart::frmDischargeNotice list(*f.app);
        QCOMPARE(rows(list), expected);
        QCOMPARE(openRows(list), pollCount(f));
        QCOMPARE(list.lvwRequest->headerItem()->text(0), QString("Patient"));
        QCOMPARE(list.lvwRequest->headerItem()->text(4), QString("Notice Time"));
        QTreeWidgetItem *first = list.lvwRequest->topLevelItem(0);
        // The column values are checked only when 001204 comes first. In the row that drops that
        // notice, 001206 leads instead.
        if (first->text(2) == "2026-001204") {
            QCOMPARE(first->text(0), QString("DIZON, TERESITA LOPEZ"));
            QCOMPARE(first->text(1), QString("S201"));
            QCOMPARE(first->text(3), QString("ABAD, LIZA M."));
            QCOMPARE(first->text(4), QString("12/14/2026 08:00:00 AM"));
        }
        // Before any selection the list is not valid and holds no admission number.
        QVERIFY(!list.Valid());
        QVERIFY(list.IDNum().isEmpty());
    }

    void noticeWithoutTimeShowsAnEmptyTime()
    {
        Fixture f;
        // A null notice date must give an empty time column rather than any default date.
        f.db().execute("UPDATE STATION..tbNurseDischargeNotice SET NoticeDate = NULL WHERE IDNum = '2026-001206'");
        chart::frmDischargeNotice list(*f.app);
        for (int i = 0; i < list.lvwRequest->topLevelItemCount(); ++i)
            if (list.lvwRequest->topLevelItem(i)->text(2) == "2026-001206")
                QVERIFY(list.lvwRequest->topLevelItem(i)->text(4).isEmpty());
    }

    void selectNeedsASelectedRow()
    {
        Fixture f;
        chart::frmDischargeNotice list(*f.app);
        bool unloaded = false;
        list.Unloaded = [&] { unloaded = true; };
        list.show();
        // Clears both the current item and the selection, so Select has nothing to act on and the
        // list stays open.
        list.lvwRequest->setCurrentItem(nullptr);
        list.lvwRequest->clearSelection();
        QTest::mouseClick(list.cmdSelect, Qt::LeftButton);
        QVERIFY(list.isVisible());
        QVERIFY(!list.Valid());
        // With the first row current, Select closes the list, makes it valid, returns that row's
        // admission and fires the Unloaded hook.
        list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(0));
        QTest::mouseClick(list.cmdSelect, Qt::LeftButton);
        QVERIFY(!list.isVisible());
        QVERIFY(list.Valid());
        QCOMPARE(list.IDNum(), QString("2026-001204"));
        QVERIFY(unloaded);
    }

    void openNoticeOffersSave()
    {
        Fixture f;
        chart::frmClearPatient dialog(*f.app, "2026-001204");
        QVERIFY(dialog.noticeLoaded());
        QCOMPARE(dialog.txtSname->text(), QString("DIZON"));
        QCOMPARE(dialog.txtFname->text(), QString("TERESITA"));
        QCOMPARE(dialog.txtAdmNo->text(), QString("2026-001204"));
        QCOMPARE(dialog.txtHospNo->text(), QString("000104"));
        QCOMPARE(dialog.txtRoomNo->text(), QString("S201"));
        QCOMPARE(dialog.txtNoticeDate->text(), QString("12/14/2026 08:00:00 AM"));
        QCOMPARE(dialog.txtOrderDate->text(), QString("12/14/2026 07:30:00 AM"));
        QCOMPARE(dialog.txtRemarks->toPlainText(), QString("MAY GO HOME TODAY. FOLLOW UP AFTER ONE WEEK."));
        QVERIFY(!dialog.txtDoctor->text().isEmpty());
        // For an open notice the "cleared by" box shows the signed-in user as the code in brackets
        // followed by the name.
        QCOMPARE(dialog.txtClearedBy->text(),
                 "(" + f.app->CurrentUser->EmployeeCode() + ") " + f.app->CurrentUser->EmployeeName());
        // The clear date shows a placeholder until the notice is cleared.
        QCOMPARE(dialog.txtClearDate->text(), QString("For clearing"));
        QVERIFY(dialog.cmdSave->isEnabled());
        QCOMPARE(dialog.cmdIgnore->text(), QString("&Ignore"));
        QVERIFY(!dialog.txtClearRemarks->isReadOnly());
    }

    // Every value of the demo notices shows whole: the list's columns fit them, and each box of
    // the clearance dialog shows its value (a date and time always whole, a long name from its
    // start with the whole of it as the tool tip).
    void valuesFitTheirColumnsAndBoxes_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::newRow("open notice") << "2026-001204";
        QTest::newRow("cleared notice") << "2026-001206";
    }
    void valuesFitTheirColumnsAndBoxes()
    {
        QFETCH(QString, idNum);
        Fixture f;
        chart::frmDischargeNotice list(*f.app);
        list.show();
        // cutValues names every cell whose text is cut off. The joined list becomes the failure
        // message.
        QVERIFY2(ui::cutValues(list.lvwRequest).isEmpty(), qPrintable(ui::cutValues(list.lvwRequest).join("; ")));
        // The header must fit within the viewport width, so the columns need no horizontal
        // scrolling.
        QVERIFY(list.lvwRequest->header()->length() <= list.lvwRequest->viewport()->width()); // no scrolling

        chart::frmClearPatient dialog(*f.app, idNum);
        dialog.show();
        for (QLineEdit *box : dialog.findChildren<QLineEdit *>()) {
            if (box->text().isEmpty())
                continue;
            // Each filled box shows its text from the start.
            QCOMPARE(box->cursorPosition(), 0);
            // A box either shows its value whole, or carries the trimmed value as its tool tip.
            QVERIFY2(ui::showsWhole(box) || box->toolTip() == box->text().trimmed(), qPrintable(box->objectName()));
        }
        for (QLineEdit *date : {dialog.txtAdmDate, dialog.txtNoticeDate, dialog.txtOrderDate, dialog.txtClearDate})
            QVERIFY2(ui::showsWhole(date), qPrintable(date->objectName() + ": " + date->text()));
    }

    void clearedNoticeIsReadOnly()
    {
        Fixture f;
        chart::frmClearPatient dialog(*f.app, "2026-001206");
        // A cleared notice shows who cleared it and when, instead of the signed-in user and the
        // placeholder.
        QCOMPARE(dialog.txtClearedBy->text(), QString("ADMIN"));
        QCOMPARE(dialog.txtClearDate->text(), QString("12/14/2026 09:15:00 AM"));
        QCOMPARE(dialog.txtClearRemarks->toPlainText(), QString("CLEARED"));
        QVERIFY(dialog.txtClearRemarks->isReadOnly());
        QVERIFY(!dialog.cmdSave->isEnabled());
        // With nothing to save, the second button reads "&Close" instead of "&Ignore".
        QCOMPARE(dialog.cmdIgnore->text(), QString("&Close"));
    }

    void withoutANoticeSaveIsDisabled()
    {
        Fixture f;
        // Admission 001201 has no notice, so the dialog loads nothing and offers no save.
        chart::frmClearPatient dialog(*f.app, "2026-001201");
        QVERIFY(!dialog.noticeLoaded());
        QVERIFY(!dialog.cmdSave->isEnabled());
        QVERIFY(dialog.txtAdmNo->text().isEmpty());
    }

    // The clearance goes to the procedure with the notice's admission number, the signed-in
    // user and the remarks, an apostrophe stored as "`".
    void saveClearsThePatient()
    {
        Fixture f;
        QVariantList called;
        f.db().registerProcedure("STATION..spKV_ClearPatientForDischarge", [&](db::Database &, const db::Params &a) {
            called = a;
            return db::RowSet::fromRows({}, {});
        });
        // The leading blank in the admission number is gone by the time the procedure is called.
        chart::frmClearPatient dialog(*f.app, " 2026-001204");
        dialog.show();
        dialog.txtClearRemarks->setPlainText("NO UNPAID ITEMS, O'NEIL");
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        // The apostrophe in the remarks is sent as a backtick.
        QCOMPARE(called, (QVariantList{"2026-001204", f.app->CurrentUser->EmployeeCode(), "NO UNPAID ITEMS, O`NEIL"}));
        QCOMPARE(f.ui.texts(), QStringList{"Patient has been cleared for discharge."});
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QCOMPARE(f.ui.last().title, ui::programTitle());
        QVERIFY(!dialog.isVisible());
    }

    // The procedure records the clearance; the poll then no longer counts the notice.
    void clearanceIsRecorded()
    {
        Fixture f;
        // Before the clearance, only 001204 is counted as open.
        QCOMPARE(pollCount(f), 1);
        f.db().call("STATION..spKV_ClearPatientForDischarge", {"2026-001204", "NURSE1", "OK"});
        db::RowSet rs = f.db().query("SELECT ClearDate, UserID, ClearRemarks FROM STATION..tbNurseDischargeClearance "
                                     "WHERE IDNum = '2026-001204' AND DepartmentCode = 'KV'");
        QVERIFY(rs.next());
        QVERIFY(!rs.text("ClearDate").isEmpty());
        QCOMPARE(rs.text("UserID"), QString("NURSE1"));
        QCOMPARE(rs.text("ClearRemarks"), QString("OK"));
        QCOMPARE(pollCount(f), 0);
        // A clearance already dated is kept; an admission without a notice is refused.
        f.db().call("STATION..spKV_ClearPatientForDischarge", {"2026-001206", "NURSE1", "AGAIN"});
        // The second call does not overwrite the earlier clearance of 001206, which keeps its
        // ADMIN user.
        QCOMPARE(f.db().scalar("SELECT UserID FROM STATION..tbNurseDischargeClearance WHERE IDNum = '2026-001206' "
                               "AND DepartmentCode = 'KV'").toString(),
                 QString("ADMIN"));
        // Clearing an admission that has no notice makes the procedure raise an error.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 f.db().call("STATION..spKV_ClearPatientForDischarge", {"2026-001201", "NURSE1", ""}));
    }

    void remarksAreLimitedAndTakeNoApostrophe()
    {
        Fixture f;
        chart::frmClearPatient dialog(*f.app, "2026-001204");
        dialog.show();
        // The apostrophe typed in the remarks is dropped.
        QTest::keyClicks(dialog.txtClearRemarks, "IT'S FINE");
        QCOMPARE(dialog.txtClearRemarks->toPlainText(), QString("ITS FINE"));
        dialog.txtClearRemarks->clear();
        // Forty characters are typed and only the first thirty are kept.
        QTest::keyClicks(dialog.txtClearRemarks, QString(40, 'X'));
        QCOMPARE(dialog.txtClearRemarks->toPlainText(), QString(30, 'X'));
    }

    // From the main window's menu: the list, the picked notice's clearance, and the notice
    // poll switched on again when the list closes.
    void menuRoadThroughTheInstalledHooks()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        // Installs the chart windows' handlers on the main window's menu actions.
        chart::installChartWindows(*f.app, main);
        // Stops the notice poll first, so finding it active later shows the list's closing
        // restarted it.
        main.tmrNotice->stop();
        bool pollOnWhenListClosed = false;
        // Runs while the list is shown modally. It picks the first row and reads the timer right
        // after Select closes the list.
        f.ui.onDialog("frmDischargeNotice", [&](QDialog &d) {
            auto &list = static_cast<chart::frmDischargeNotice &>(d);
            list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(0));
            QTest::mouseClick(list.cmdSelect, Qt::LeftButton);
            pollOnWhenListClosed = main.tmrNotice->isActive();
        });
        QString clearedId;
        // The clearance dialog opens for the notice picked in the list; the handler saves it.
        f.ui.onDialog("frmClearPatient", [&](QDialog &d) {
            auto &c = static_cast<chart::frmClearPatient &>(d);
            clearedId = c.txtAdmNo->text();
            QTest::mouseClick(c.cmdSave, Qt::LeftButton);
        });
        // One trigger drives the list, the clearance and the save, all within this call.
        main.mnuListDischargeNotice->trigger();
        QVERIFY(pollOnWhenListClosed);
        QCOMPARE(clearedId, QString("2026-001204"));
        QVERIFY(f.ui.texts().contains("Patient has been cleared for discharge."));
        QCOMPARE(pollCount(f), 0);
        QVERIFY(main.tmrNotice->isActive());
    }

    void closingTheListOpensNoClearance()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        chart::installChartWindows(*f.app, main);
        // Closing the list without a selection must not lead to the clearance dialog.
        f.ui.onDialog("frmDischargeNotice", [](QDialog &d) { d.close(); });
        bool clearanceShown = false;
        f.ui.onDialog("frmClearPatient", [&](QDialog &d) {
            clearanceShown = true;
            d.reject();
        });
        main.mnuListDischargeNotice->trigger();
        QVERIFY(!clearanceShown);
        // The notice stays uncleared, so the poll still counts it.
        QCOMPARE(pollCount(f), 1);
    }
};

QTEST_MAIN(TestDischargeNotices)
#include "tst_discharge_notices.moc"
