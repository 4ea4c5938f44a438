#include "ui/agent/Agent.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString characterFile() { return QFINDTESTDATA("../../media/merlin.acs"); }
} // namespace

class TestAgent : public QObject {
    Q_OBJECT
private slots:
    void loadsTheCharacterFile()
    {
        ui::Agent agent;
        QVERIFY(agent.Load("merlin", characterFile()));
        QVERIFY(agent.isLoaded());
        QCOMPARE(agent.characterId(), QString("merlin"));
        QCOMPARE(agent.characterName(), QString("Merlin"));
        QVERIFY(agent.characterWidth() > 0 && agent.characterHeight() > 0);
        QVERIFY(!agent.isVisible()); // loading does not show it
        QVERIFY(agent.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(agent.windowFlags() & Qt::WindowStaysOnTopHint);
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
        ui::Agent agent;
        QVERIFY(!agent.Load("merlin", path));
        QVERIFY(!agent.isLoaded());
        agent.Show(); // an unloaded character stays hidden
        QVERIFY(!agent.isVisible());
    }

    void showsPlaysSpeaksStopsAndHides()
    {
        ui::Agent agent;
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

    void clickNamesTheCharacter()
    {
        ui::Agent agent;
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
        ui::Agent agent;
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.Show();
        agent.Unload();
        QVERIFY(!agent.isLoaded());
        QVERIFY(!agent.isVisible());
    }
};

QTEST_MAIN(TestAgent)
#include "tst_mainwindow_agent.moc"
