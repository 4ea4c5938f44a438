#include "ui/agent/Agent.h"
#include "support/Fixture.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString characterFile() { return testing_support::mediaFile("merlin.acs"); }
} // namespace

class TestAgent : public QObject {
    Q_OBJECT
private slots:
    void loadsTheCharacterFile()
    {
        QWidget window;
        window.resize(640, 480);
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        QVERIFY(agent.isLoaded());
        QCOMPARE(agent.characterId(), QString("merlin"));
        QCOMPARE(agent.characterName(), QString("Merlin"));
        QVERIFY(agent.characterWidth() > 0 && agent.characterHeight() > 0);
        QVERIFY(agent.isHidden()); // loading does not show it
        // Drawn inside its window, never as a window of its own (which, without a compositor,
        // would show its see-through parts black).
        QVERIFY(!agent.isWindow());
        QCOMPARE(agent.window(), &window);
    }

    void refusesWhatIsNoCharacter_data()
    {
        QTest::addColumn<QString>("content"); // null: no file at all
        QTest::newRow("no file") << QString();
        QTest::newRow("empty file") << QString("");
        QTest::newRow("no picture named") << QString("name=Merlin\n");
        QTest::newRow("picture missing") << QString("picture=gone.png\n");
        QTest::newRow("picture is no picture") << QString("picture=merlin.acs\n");
        QTest::newRow("not key and value lines") << QString("MZ\x01\x02 some binary\n");
    }
    void refusesWhatIsNoCharacter()
    {
        QFETCH(QString, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("merlin.acs");
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
        }
        QWidget window;
        window.resize(640, 480);
        window.show();
        ui::Agent agent(&window);
        QVERIFY(!agent.Load("merlin", path));
        QVERIFY(!agent.isLoaded());
        agent.Show(); // an unloaded character stays hidden
        QVERIFY(!agent.isVisible());
    }

    void showsPlaysSpeaksStopsAndHides()
    {
        QWidget window;
        window.resize(640, 480);
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.MoveTo(300, 200);
        QCOMPARE(agent.pos(), QPoint(300, 200));
        agent.Show();
        QVERIFY(agent.isVisible());

        agent.Play("wave"); // not one of the character's animations
        QVERIFY(!agent.isAnimating());
        agent.Play("announce");
        QVERIFY(agent.isAnimating());
        agent.Speak("You have discharge notice.");
        QVERIFY(agent.isSpeaking());
        QCOMPARE(agent.lastSpoken(), QString("You have discharge notice."));

        agent.Stop();
        QVERIFY(!agent.isAnimating());
        QVERIFY(!agent.isSpeaking());
        QVERIFY(agent.isVisible());

        agent.Speak("Again.");
        agent.Hide();
        QVERIFY(!agent.isVisible());
        QVERIFY(!agent.isSpeaking());
    }

    // The see-through parts of the picture show the window beneath, not black.
    void seeThroughPartsShowTheWindow()
    {
        QWidget window;
        window.resize(640, 480);
        window.setStyleSheet("background: rgb(0, 128, 255);");
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.MoveTo(100, 100);
        agent.Show();
        const QImage shot = window.grab().toImage();
        const QImage picture(QFileInfo(characterFile()).dir().filePath("merlin.png"));
        // A corner of the picture is see-through, and so is the room above it.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        const QPoint corner = agent.mapTo(&window, agent.rect().topLeft() + QPoint(1, 1));
        QCOMPARE(shot.pixelColor(corner), QColor(0, 128, 255));
        // The picture itself is drawn.
        int drawn = 0;
        for (int y = 0; y < agent.height(); ++y)
            for (int x = 0; x < agent.width(); ++x)
                drawn += shot.pixelColor(agent.mapTo(&window, QPoint(x, y))) != QColor(0, 128, 255);
        QVERIFY(drawn > agent.width() * agent.height() / 10);
    }

    void placedInTheCornerOfAnArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("clearance");
        QTest::newRow("work area under a toolbar") << QRect(0, 60, 1440, 780) << 24;
        QTest::newRow("no clearance") << QRect(10, 10, 400, 300) << 0;
    }
    void placedInTheCornerOfAnArea()
    {
        QFETCH(QRect, area);
        QFETCH(int, clearance);
        QWidget window;
        window.resize(1440, 900);
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.placeInCorner(area, clearance);
        QCOMPARE(agent.geometry().bottomRight(), area.bottomRight() - QPoint(clearance, clearance));
        agent.Show();
        agent.Speak("You have discharge notice.");
        const QWidget *balloon = window.findChild<QWidget *>("AgentBalloon");
        QVERIFY(balloon && balloon->isVisible());
        QVERIFY(window.rect().contains(balloon->geometry()));
        QVERIFY(balloon->geometry().bottom() < agent.geometry().top());
    }

    void clickNamesTheCharacter()
    {
        QWidget window;
        window.resize(640, 480);
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.Show();
        QSignalSpy clicked(&agent, &ui::Agent::clicked);
        QTest::mouseClick(&agent, Qt::LeftButton, {}, QPoint(20, 40));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toString(), QString("merlin"));
        QTest::mouseClick(&agent, Qt::RightButton, {}, QPoint(20, 40));
        QCOMPARE(clicked.size(), 1);
    }

    void unloadForgetsTheCharacter()
    {
        QWidget window;
        window.resize(640, 480);
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.Show();
        agent.Unload();
        QVERIFY(!agent.isLoaded());
        QVERIFY(!agent.isVisible());
    }
};

QTEST_MAIN(TestAgent)
#include "tst_mainwindow_agent.moc"
