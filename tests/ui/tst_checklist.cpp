// The check-box pick list: a user's click or Space ticks the line once and tells it once;
// ticks set by code and lines added tell nothing; the lines stay sorted; long blank-padded lines
// look as a plain list shows them, wherever it is scrolled, but for a name cut at the right edge.

#include "ui/CheckList.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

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
    // Lines with fields at fixed places, padded with blanks: what the user sees is what a plain
    // list of the same lines shows, scrolled left, half way and right, ticked and current; only a
    // line whose name (its text before the padding) runs past the view's right edge is drawn
    // otherwise (its start and "…"), with the whole name as its tool tip.
    void paddedLinesLookAsAPlainListShowsThem_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scroll"); // percent of the horizontal range
        QTest::addColumn<QStringList>("cutNames"); // the names the view cuts
        const QString wide = "Wide wave WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
        QTest::addRow("180 px, scrolled 0%%") << 180 << 0 << QStringList{"Complete blood count (cbc)", wide, "Ultrasound, whole abdomen"};
        QTest::addRow("180 px, scrolled 50%%") << 180 << 50 << QStringList{wide};
        QTest::addRow("180 px, scrolled 100%%") << 180 << 100 << QStringList{};
        for (int scroll : {0, 50, 100})
            QTest::addRow("900 px, scrolled %d%%", scroll) << 900 << scroll << QStringList{};
    }
    void paddedLinesLookAsAPlainListShowsThem()
    {
        QFETCH(int, width);
        QFETCH(int, scroll);
        QFETCH(QStringList, cutNames);
        const QStringList lines = {
            QString("Complete blood count (cbc)").leftJustified(50) + "LBHEM   1",
            QString("Fbs").leftJustified(50) + "LBCHE  12",
            QString("Cardiology") + QString(100, ' ') + "HS",
            QString("Wide wave WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW").leftJustified(50) + "XR X001",
            "Iliiiliiilii " + QString(60, ' '),
            "Ultrasound, whole abdomen"};
        ui::CheckList list;
        QListWidget plain;
        plain.setSortingEnabled(true);
        plain.setSelectionMode(QAbstractItemView::SingleSelection);
        for (const QString &line : lines) {
            auto *item = new QListWidgetItem(line);
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            plain.addItem(item);
        }
        list.setLines(lines);
        for (QListWidget *l : {static_cast<QListWidget *>(&list), &plain}) {
            l->resize(width, 140);
            l->item(1)->setCheckState(Qt::Checked);
            l->setCurrentRow(3);
            l->show();
            QVERIFY(QTest::qWaitForWindowExposed(l));
            QScrollBar *bar = l->horizontalScrollBar();
            bar->setValue(bar->maximum() * scroll / 100);
        }
        QCOMPARE(list.horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
        const QImage shown = list.grab().toImage();
        const QImage plainShown = plain.grab().toImage();
        for (int row = 0; row < list.count(); ++row) {
            const QRect rect = list.visualItemRect(list.item(row)).intersected(list.viewport()->rect());
            const QRect inList = rect.translated(list.viewport()->pos());
            const QString name = list.line(row).section(QStringLiteral("  "), 0, 0).trimmed();
            const bool cut = cutNames.contains(name);
            QCOMPARE(toolTipAt(list, rect.center()), cut ? name : QString());
            if (cut)
                QVERIFY(shown.copy(inList) != plainShown.copy(inList));
            else
                QCOMPARE(shown.copy(inList), plainShown.copy(inList));
        }
        QCOMPARE(shown.height(), plainShown.height());
    }

private:
    // The tool tip the list shows for a pause of the mouse at `pos` of its viewport, or empty.
    static QString toolTipAt(QListWidget &list, QPoint pos)
    {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("(a tool tip stays)");
        QHelpEvent event(QEvent::ToolTip, pos, list.viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(list.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

QTEST_MAIN(TestCheckList)
#include "tst_checklist.moc"
