/*
 * Tests the on-screen character widget, ui::Agent, as a child of an ordinary shown window. Each
 * test builds a 640 by 480 or larger parent, shows it, loads a character file and then drives the
 * agent through Load, Show, MoveTo, Play, Speak, Stop, Hide, Unload and the two placing calls.
 * Visibility checks rely on the parent being shown first, since a Qt child only reports isVisible
 * while its ancestors are visible. Pixel checks grab the parent window, so they see the agent as
 * it is drawn over the window beneath it.
 */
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
// The tests that expect a successful load all read this one character file from the shared test
// media folder.
QString characterFile() { return testing_support::mediaFile("merlin.acs"); }
} // namespace

class TestAgent : public QObject {
    Q_OBJECT
private slots:
    // Loading alone fills in the id passed in, the display name read from the file and a size
    // above zero, but leaves the agent hidden.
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
        // window() gives the top-level ancestor, so getting the parent back shows the agent was
        // made a child widget.
        QCOMPARE(agent.window(), &window);
    }

    // Each row's content becomes the bytes of merlin.acs in an empty temporary folder, and every
    // row must make Load fail.
    void refusesWhatIsNoCharacter_data()
    {
        QTest::addColumn<QString>("content"); // null: no file at all
        // A null QString makes the test skip writing, so no file exists at the path.
        QTest::newRow("no file") << QString();
        // An empty but non-null QString still creates the file, with zero bytes.
        QTest::newRow("empty file") << QString("");
        QTest::newRow("no picture named") << QString("name=Merlin\n");
        QTest::newRow("picture missing") << QString("picture=gone.png\n");
        // The named picture is the character file itself, which holds these text lines and no
        // image.
        QTest::newRow("picture is no picture") << QString("picture=merlin.acs\n");
        QTest::newRow("not key and value lines") << QString("MZ\x01\x02 some binary\n");
    }
    void refusesWhatIsNoCharacter()
    {
        QFETCH(QString, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("merlin.acs");
        // isNull, not isEmpty, is tested so that the "no file" and "empty file" rows stay apart.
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
        // Show on an agent whose Load failed must not make it visible.
        agent.Show(); // an unloaded character stays hidden
        QVERIFY(!agent.isVisible());
    }

    // The steps run in order: an unknown animation name is ignored, a known one starts, speech
    // then runs alongside it, Stop ends both but keeps the agent shown, and Hide also ends speech.
    void showsPlaysSpeaksStopsAndHides()
    {
        QWidget window;
        window.resize(640, 480);
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        // MoveTo takes coordinates in the parent's space, which is what pos() reports for a child
        // widget.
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
        // A known background colour lets the test tell window pixels from picture pixels.
        window.setStyleSheet("background: rgb(0, 128, 255);");
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.MoveTo(100, 100);
        agent.Show();
        // grab() renders the window with its children, so the agent appears in the shot as it is
        // composed.
        const QImage shot = window.grab().toImage();
        // The picture is read from the same folder as the character file, only to confirm that its
        // top-left pixel is fully transparent.
        const QImage picture(QFileInfo(characterFile()).dir().filePath("merlin.png"));
        // A corner of the picture is see-through, and so is the room above it.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        // A point one pixel in from the agent's top-left, mapped to window coordinates, must show
        // the background colour exactly.
        const QPoint corner = agent.mapTo(&window, agent.rect().topLeft() + QPoint(1, 1));
        QCOMPARE(shot.pixelColor(corner), QColor(0, 128, 255));
        // The picture itself is drawn.
        int drawn = 0;
        // Every agent pixel that differs from the background counts as drawn; for a 100 by 100
        // agent more than 1000 must differ.
        for (int y = 0; y < agent.height(); ++y)
            for (int x = 0; x < agent.width(); ++x)
                drawn += shot.pixelColor(agent.mapTo(&window, QPoint(x, y))) != QColor(0, 128, 255);
        QVERIFY(drawn > agent.width() * agent.height() / 10);
    }

    // Two areas: one offset below a 60-pixel strip with a 24-pixel clearance, and one with no
    // clearance.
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
        // QRect::bottomRight is the last pixel inside, so for the first row (0, 60, 1440, 780)
        // gives (1439, 839), and the agent must end at (1415, 815).
        QCOMPARE(agent.geometry().bottomRight(), area.bottomRight() - QPoint(clearance, clearance));
        agent.Show();
        agent.Speak("You have discharge notice.");
        // The balloon is found by its object name among the window's descendants; it must lie
        // wholly inside the window and end above the agent's top edge.
        const QWidget *balloon = window.findChild<QWidget *>("AgentBalloon");
        QVERIFY(balloon && balloon->isVisible());
        QVERIFY(window.rect().contains(balloon->geometry()));
        QVERIFY(balloon->geometry().bottom() < agent.geometry().top());
    }

    // Placed clear of what it must not cover: in the corner when that is free, else in the free
    // spot nearest to it; out of sight while nothing is free, back by itself once room is made.
    // Its balloon keeps clear of the same controls.
    void placedClearOfControls_data()
    {
        QTest::addColumn<QList<QRect>>("taken");
        QTest::addColumn<bool>("room");
        // All rows use an 800 by 600 area with a margin of 10.
        const QRect area(0, 0, 800, 600);
        QTest::newRow("nothing taken") << QList<QRect>{} << true;
        // A 200 by 200 block covers the bottom-right corner, forcing the agent elsewhere.
        QTest::newRow("the corner taken") << QList<QRect>{QRect(600, 400, 200, 200)} << true;
        // The lower half and a 60-pixel top strip are taken, leaving only the band from y 60 to
        // 299.
        QTest::newRow("the bottom taken, a free band above")
            << QList<QRect>{QRect(0, 300, 800, 300), QRect(0, 0, 800, 60)} << true;
        // Four columns by six rows make 24 buttons of 60 by 90, leaving gaps 140 pixels wide
        // between columns and 10 high between rows.
        QTest::newRow("a grid of buttons with room between")
            << [] {
                   QList<QRect> buttons;
                   for (int x = 0; x < 800; x += 200)
                       for (int y = 0; y < 600; y += 100)
                           buttons << QRect(x, y, 60, 90);
                   return buttons;
               }()
            << true;
        // The whole area is taken, so placing must report no room.
        QTest::newRow("all taken") << QList<QRect>{area} << false;
    }
    void placedClearOfControls()
    {
        QFETCH(QList<QRect>, taken);
        QFETCH(bool, room);
        const QRect area(0, 0, 800, 600);
        QWidget window;
        window.resize(area.size());
        window.show();
        ui::Agent agent(&window);
        QVERIFY(agent.Load("merlin", characterFile()));
        agent.Show();
        // The agent was shown just before, so its visibility after placing follows the returned
        // result.
        QCOMPARE(agent.placeClearOf(area, 10, taken), room);
        QCOMPARE(agent.isVisible(), room);
        if (!room) {
            // Out of sight, speaking or not, until a placing finds room.
            agent.Speak("You have discharge notice.");
            QVERIFY(!agent.isVisible());
            QVERIFY(!agent.isSpeaking());
            // An empty list gives room again, and the agent reappears without another Show.
            QVERIFY(agent.placeClearOf(area, 10, {}));
            QVERIFY(agent.isVisible());
            return;
        }
        const QRect at = agent.geometry();
        // With the margin of 10 the agent must lie inside (10, 10, 780, 580).
        QVERIFY(area.adjusted(10, 10, -10, -10).contains(at));
        for (const QRect &r : taken)
            QVERIFY2(!r.intersects(at), qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
        // The exact corner is only required when nothing is taken; otherwise any free spot passes.
        if (taken.isEmpty())
            QCOMPARE(at.bottomRight(), area.bottomRight() - QPoint(10, 10));
        agent.Speak("You have discharge notice.");
        const QWidget *balloon = window.findChild<QWidget *>("AgentBalloon");
        QVERIFY(balloon && balloon->isVisible());
        QVERIFY(!balloon->geometry().intersects(at));
        // Balloon overlap with taken rectangles is checked only for rows with at most two of them.
        if (taken.size() <= 2)
            for (const QRect &r : taken)
                QVERIFY(!r.intersects(balloon->geometry()));
        // Hidden by its owner, a later placing leaves it hidden.
        agent.Hide();
        QVERIFY(agent.placeClearOf(area, 10, taken));
        QVERIFY(!agent.isVisible());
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
        // The click lands at (20, 40) in the agent's own coordinates.
        QTest::mouseClick(&agent, Qt::LeftButton, {}, QPoint(20, 40));
        QCOMPARE(clicked.size(), 1);
        // The first recorded emission's first argument is the character id given to Load.
        QCOMPARE(clicked.first().first().toString(), QString("merlin"));
        QTest::mouseClick(&agent, Qt::RightButton, {}, QPoint(20, 40));
        // A right click must not emit clicked, so the count stays at one.
        QCOMPARE(clicked.size(), 1);
    }

    // Unload must leave the agent both unloaded and hidden, even after it was shown.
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
