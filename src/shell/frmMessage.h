#pragma once
// The send-request prompt: a yes-or-no window with a large message. YES answers true; NO, the
// close box and Esc answer false. The answer is also left in SendRequestAnswer. Pharmacy request
// entry relabels it into a one-button warning before showing it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

class AppState;

class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(AppState &app, QWidget *parent = nullptr);

    // Shows the prompt modally through the Ui service; true for YES.
    static bool Ask(AppState &app, QWidget *parent = nullptr);
    // The answer of the last showing: true only after YES.
    bool answer() const { return m_answer; }

    // The buttons of cmdOption.
    enum Option { Yes = 0, No = 1 };

    // The window's controls, for callers that change its texts and layout before showing it.
    QLabel *lblMessage() const { return m_lblMessage; }
    QLabel *picture() const { return m_picture; }
    QPushButton *cmdOption(int index) const { return m_cmdOption[index & 1]; }

    // The warning form of pharmacy request entry: only an "OK" button (answering NO), the text
    // centred lower down and the picture at the top.
    void relabelAsWarning(const QString &text);

    void reject() override;

private:
    void answerWith(bool yes);

    AppState &m_app;
    bool m_answer = false;
    QLabel *m_lblMessage;
    QLabel *m_picture;
    QPushButton *m_cmdOption[2];
};

} // namespace shell
