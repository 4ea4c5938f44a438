// The check-box pick list: a user's click or Space ticks the line once and tells it once;
// ticks set by code and lines added tell nothing; the lines stay sorted.

#include "ui/CheckList.h"

#include <QSignalSpy>
#include <QTest>

class TestCheckList : public QObject {
    Q_OBJECT
private slots:
    void aUsersTickIsToldOnce()
    {
        ui::CheckList list;
        list.resize(300, 200);
        list.setLines({"Troponin", "Creatinine", "Bleeding time"});
        QCOMPARE(list.line(0), QString("Bleeding time"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &ui::CheckList::click);
        bool tickedWhenTold = false;
        connect(&list, &ui::CheckList::click, &list,
                [&] { tickedWhenTold = list.isTicked(list.ListIndex()); });

        // A click on the text ticks the line and makes it the current one.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list.ListIndex(), 1);
        QVERIFY(list.isTicked(1));
        QVERIFY(tickedWhenTold);
        // A click on the check box itself ticks once too.
        const QRect box = list.visualItemRect(list.item(2));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 8, box.center().y()));
        QCOMPARE(clicks.size(), 2);
        QVERIFY(list.isTicked(2));
        // Space unticks the current line.
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(clicks.size(), 3);
        QVERIFY(!list.isTicked(2));
        QVERIFY(!tickedWhenTold);

        // Code tells nothing; a line added goes to its sorted place, unticked.
        list.setTicked(0, true);
        list.addLine("Albumin");
        list.addItem("Zinc");
        QCOMPARE(clicks.size(), 3);
        QCOMPARE(list.line(0), QString("Albumin"));
        QVERIFY(!list.isTicked(0));
        QVERIFY(list.isTicked(1));
        QCOMPARE(list.item(4)->checkState(), Qt::Unchecked);
        QVERIFY(!(list.item(4)->flags() & Qt::ItemIsUserCheckable));

        // A disabled list takes no click.
        list.setEnabled(false);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(3)).center());
        QCOMPARE(clicks.size(), 3);
    }
};

QTEST_MAIN(TestCheckList)
#include "tst_checklist.moc"
