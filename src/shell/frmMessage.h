#pragma once
// The send-request prompt: a yes-or-no window with a large message. YES leaves SendRequestAnswer
// true; NO, the close box and Esc leave it false. Pharmacy request entry relabels it into a
// one-button warning before showing it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

class AppState;

class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(AppState &app, QWidget *parent = nullptr);

    // The window's controls, for callers that change its texts and layout before showing it.
    QLabel *lblMessage() const { return m_lblMessage; }
    QLabel *picture() const { return m_picture; }
    QPushButton *cmdOption(int index) const { return m_cmdOption[index & 1]; }

    // The warning form of pharmacy request entry: only an "OK" button (answering NO), the text
    // centred lower down and the picture at the top.
    void relabelAsWarning(const QString &text);

    void reject() override;

private:
    void answer(bool yes);

    AppState &m_app;
    QLabel *m_lblMessage;
    QLabel *m_picture;
    QPushButton *m_cmdOption[2];
};

} // namespace shell
