#pragma once
// What the pick lists share: a frameless modal window centred on the screen whenever shown, a
// read-only one-row-at-a-time list where Enter or a double-click picks, and the framed
// "Important Message" note under it.

#include <QDialog>

class QGroupBox;
class QTableWidget;

namespace shell {

class AppState;

class PickListDialog : public QDialog {
    Q_OBJECT
protected:
    PickListDialog(AppState &app, const QString &name, const QString &styleSheet, QWidget *parent);

    // The list named `name`: Enter and a double-click on it call pick().
    QTableWidget *addList(const QString &name);
    // The "Important Message" frame holding `text`; `frameStyle` is its style sheet.
    QGroupBox *addMessage(const QString &text, const QString &frameStyle);

    virtual void pick() = 0;

    void showEvent(QShowEvent *event) override; // centres the window on its screen
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppState &m_app;

private:
    QTableWidget *m_list = nullptr;
};

} // namespace shell
