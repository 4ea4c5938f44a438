// Line edits whose panels, and tab widgets whose frames, are copied from pictures look exactly as
// those the style draws: in a window of their own or in the work area, focused, disabled,
// read-only, in colours of their own, and where no picture can stand in (over a frame's border,
// on a patterned background).

#include "ui/PanelPictures.h"

#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace ui;

namespace {

// A header frame of three boxes in a window of its own or in a work area's child.
struct Header {
    std::unique_ptr<QWidget> window;
    QWidget *host = nullptr;
    QFrame *frame = nullptr;
    QLineEdit *name = nullptr, *blank = nullptr, *locked = nullptr;
    QTabWidget *tabs = nullptr;

    Header(const QString &setting, bool pictures)
    {
        if (setting == "work area") {
            auto *area = new QMdiArea;
            window.reset(area);
            host = new QWidget;
            area->addSubWindow(host)->showMaximized();
        } else {
            window = std::make_unique<QWidget>();
            host = window.get();
        }
        window->resize(360, 300);
        frame = new QFrame(host);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setGeometry(4, 4, 320, 120);
        name = new QLineEdit(QStringLiteral("CASTILLO ,ERNESTO GOMEZ"), frame);
        name->setReadOnly(true);
        name->setGeometry(setting == "over the border" ? 0 : 10, 8, 184, 19);
        blank = new QLineEdit(frame);
        blank->setGeometry(10, 40, 89, 19);
        locked = new QLineEdit(QStringLiteral("2026-001203"), frame);
        locked->setEnabled(false);
        locked->setGeometry(10, 70, 160, 22);
        if (setting == "colours of their own") {
            QPalette p = name->palette();
            p.setColor(QPalette::Base, QColor(255, 255, 192));
            p.setColor(QPalette::Window, QColor(200, 220, 240));
            name->setPalette(p);
            frame->setPalette(p);
            frame->setAutoFillBackground(true);
        }
        if (setting == "patterned background") {
            QPalette p = frame->palette();
            p.setBrush(QPalette::Window, QBrush(Qt::darkGray, Qt::Dense5Pattern));
            frame->setPalette(p);
            frame->setAutoFillBackground(true);
        }
        tabs = new QTabWidget(host);
        tabs->setGeometry(4, 130, 320, 150);
        for (const char *caption : {"&Send Requests", "Nurses Activity Request"})
            tabs->addTab(new QWidget, QString::fromLatin1(caption));
        if (pictures) {
            drawPanelsFromPictures(frame);
            drawFrameFromPicture(tabs);
        }
        window->show();
        if (setting == "focused") {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            blank->setFocus();
            QTRY_VERIFY(blank->hasFocus());
        } else {
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
    }
};

} // namespace

class TestPanelPictures : public QObject {
    Q_OBJECT
private slots:
    void panelsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("setting");
        for (const char *s : {"window of its own", "work area", "focused", "colours of their own", "over the border",
                              "patterned background"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void panelsLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, setting);
        // One header at a time: the window on the screen is the active one.
        const auto looks = [&setting](bool pictures) {
            QList<QImage> images;
            Header h(setting, pictures);
            images << h.window->grab().toImage();
            // Again: a first paint draws the pictures, the next ones copy them.
            images << h.window->grab().toImage();
            // A new text and a new look (enabled again) on the same panels; the tabs disabled,
            // then another one chosen.
            h.name->setText(QStringLiteral("AQUINO ,RAMON"));
            h.locked->setEnabled(true);
            h.tabs->setEnabled(false);
            images << h.window->grab().toImage();
            h.tabs->setEnabled(true);
            h.tabs->setCurrentIndex(1);
            images << h.window->grab().toImage();
            return images;
        };
        const QList<QImage> drawn = looks(false);
        if (QTest::currentTestFailed())
            return;
        const QList<QImage> copied = looks(true);
        QCOMPARE(copied.size(), drawn.size());
        for (int i = 0; i < drawn.size(); ++i)
            QVERIFY2(copied[i] == drawn[i], qPrintable(QStringLiteral("grab %1 differs").arg(i)));
    }
};

QTEST_MAIN(TestPanelPictures)
#include "tst_panel_pictures.moc"
