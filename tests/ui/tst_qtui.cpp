// The program's message boxes: Enter answers with the box's default button.

#include "ui/Ui.h"

#include <QApplication>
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
};

QTEST_MAIN(TestQtUi)
#include "tst_qtui.moc"
