#pragma once
// The pharmacy request chooser between the chart's "&Pharmacy" and the pharmacy request window:
// "Charge Request Entry" opens the window unless the chart patient's account is closed or on
// cash basis for the pharmacy; "Exit" closes the chooser. The transcription button is never
// shown or enabled.

#include "chart/frame/ChartHandOver.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace shell { class AppState; }

namespace pharmacy {

class frmPharmacyRequest : public QDialog {
    Q_OBJECT
public:
    frmPharmacyRequest(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent = nullptr);

    // 0 transcription (never reachable), 1 charge request entry, 2 exit.
    void cmdRequest_Click(int index);

    QLabel *lblPharmacy;
    std::array<QPushButton *, 3> cmdRequest{};

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The chart patient's own admission, or its out-patient visit for a "B" number: true when it
    // may be sent pharmacy requests, after telling the user why not otherwise.
    bool AccountOpenForPharmacy();

    shell::AppState &m_app;
    chart::ChartPatient m_patient;
};

} // namespace pharmacy
