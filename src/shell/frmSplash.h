#pragma once
// The splash window shown once after start-up: product and family names, "For Windows" and
// the logo. It closes itself one second after it is shown.

#include <QDialog>
#include <QPixmap>

class QTimer;

namespace shell {

// The program's logo (a heart crossed by a heart trace), drawn at the given size.
QPixmap corvaneLogo(int size);

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    QTimer *timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTimer *m_timer;
};

} // namespace shell
