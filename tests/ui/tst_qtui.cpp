// The program's message boxes: Enter answers with the box's default button; the box stands over
// the window the user was in and gives it the keys back once answered.

#include "ui/FontDialog.h"
#include "ui/MessageCount.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestQtUi : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheDefaultButton_data()
    {
        QTest::addColumn<ui::Buttons>("buttons");
        QTest::addColumn<ui::DefaultButton>("defaultButton");
        QTest::addColumn<ui::Answer>("answer");
        QTest::newRow("Yes/No, first") << ui::Buttons::YesNo << ui::DefaultButton::First << ui::Answer::Yes;
        QTest::newRow("Yes/No, second") << ui::Buttons::YesNo << ui::DefaultButton::Second << ui::Answer::No;
        QTest::newRow("Yes/No/Cancel, third")
            << ui::Buttons::YesNoCancel << ui::DefaultButton::Third << ui::Answer::Cancel;
        QTest::newRow("OK alone, second falls back to OK") << ui::Buttons::OK << ui::DefaultButton::Second << ui::Answer::OK;
        QTest::newRow("Abort/Retry/Ignore, second")
            << ui::Buttons::AbortRetryIgnore << ui::DefaultButton::Second << ui::Answer::Retry;
    }
    void enterPressesTheDefaultButton()
    {
        QFETCH(ui::Buttons, buttons);
        QFETCH(ui::DefaultButton, defaultButton);
        QFETCH(ui::Answer, answer);
        ui::QtUi service;
        bool pressed = false;
        QTimer::singleShot(0, [&pressed] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                QTest::keyClick(box, Qt::Key_Return);
                pressed = true;
            }
        });
        QCOMPARE(service.message("Send it?", buttons, ui::Icon::Question, "Notification!", defaultButton), answer);
        QVERIFY(pressed);
    }

    // The box stands over the window the user was in, whichever window owns the service; once it
    // is answered that window is active again with the focus on the control that had it (a
    // control hidden meanwhile leaves the focus to the window).
    void boxGivesTheKeysBack_data()
    {
        QTest::addColumn<bool>("besideMain");  // the user's window is not the service's main window
        QTest::addColumn<bool>("hideControl"); // the control is hidden while the box is up
        QTest::newRow("a window beside the main window") << true << false;
        QTest::newRow("the main window") << false << false;
        QTest::newRow("the control hidden meanwhile") << true << true;
    }
    void boxGivesTheKeysBack()
    {
        QFETCH(bool, besideMain);
        QFETCH(bool, hideControl);
        QWidget main, beside;
        QWidget &window = besideMain ? beside : main;
        auto *first = new QLineEdit(&window);
        auto *second = new QLineEdit(&window);
        second->move(0, 40);
        main.show();
        beside.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        ui::QtUi service(&main);
        const int shownBefore = ui::messagesShown();
        QWidget *owner = nullptr;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                owner = box->parentWidget();
                if (hideControl)
                    second->hide();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        service.message("Quantity should be > 0 and <= 1!", ui::Buttons::OK, ui::Icon::Information, "Notification",
                        ui::DefaultButton::First);
        QCOMPARE(ui::messagesShown(), shownBefore + 1);
        QCOMPARE(owner, &window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), hideControl ? first : second);
        // What is typed next lands there.
        QTest::keyClick(QGuiApplication::focusWindow(), '7');
        QCOMPARE((hideControl ? first : second)->text(), QStringLiteral("7"));
    }

    // A box with a short text is still as wide as its title, so the window manager's title bar
    // shows it whole beside the frame's buttons.
    void titleFitsAShortBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("confirmation") << "Confirmation";
        QTest::newRow("long title") << "Corvane - Patient's account has already been closed";
    }
    void titleFitsAShortBox()
    {
        QFETCH(QString, title);
        ui::QtUi service;
        int width = -1;
        QTimer::singleShot(0, [&width] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                width = box->width();
                box->accept();
            }
        });
        service.message("OK?", ui::Buttons::YesNo, ui::Icon::None, title, ui::DefaultButton::First);
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // The title and the frame's icon and three buttons, each about a line high and wide.
        QVERIFY2(width >= fm.horizontalAdvance(title) + 4 * fm.height(), qPrintable(QString::number(width)));
    }

    // The font dialog opens with the values it is given and returns them as the user leaves
    // them; a cancel leaves the choice as it was.
    void fontDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("colorPicked"); // "" keeps the given colour
        QTest::newRow("chosen as given") << true << "";
        QTest::newRow("colour picked from the list") << true << "Red";
        QTest::newRow("cancelled") << false << "Red";
    }
    void fontDialog()
    {
        QFETCH(bool, accept);
        QFETCH(QString, colorPicked);
        const ui::FontChoice start{"DejaVu Serif", 14, true, false, true, true, QColor(0x12, 0x34, 0x56)};
        ui::FontChoice choice = start;
        ui::QtUi service;
        bool played = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ui::FontDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!colorPicked.isEmpty()) {
                auto *colors = dialog->findChild<QComboBox *>("cboColor");
                colors->setCurrentIndex(colors->findText(colorPicked));
            }
            played = true;
            accept ? dialog->accept() : dialog->reject();
        });
        QCOMPARE(service.chooseFont(choice), accept);
        QVERIFY(played);
        ui::FontChoice expected = start;
        if (accept && !colorPicked.isEmpty())
            expected.color = QColor(Qt::red);
        QCOMPARE(choice.name, expected.name);
        QCOMPARE(choice.size, expected.size);
        QCOMPARE((QList<bool>{choice.bold, choice.italic, choice.underline, choice.strikethru}),
                 (QList<bool>{expected.bold, expected.italic, expected.underline, expected.strikethru}));
        QCOMPARE(choice.color, expected.color);
    }

    void colorDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void colorDialog()
    {
        QFETCH(bool, accept);
        QColor color(0x12, 0x34, 0x56);
        ui::QtUi service;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
                dialog->setCurrentColor(QColor(Qt::blue));
                accept ? dialog->accept() : dialog->reject();
            }
        });
        QCOMPARE(service.chooseColor(color), accept);
        QCOMPARE(color, accept ? QColor(Qt::blue) : QColor(0x12, 0x34, 0x56));
    }
};

QTEST_MAIN(TestQtUi)
#include "tst_qtui.moc"
