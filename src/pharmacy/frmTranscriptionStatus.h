#pragma once
// The transcription status list: the pharmacy transcription notes of the chart's admission with
// their status, and the revoke of a note the pharmacy has neither processed nor already revoked
// (a double click on it, or Revoke), approved by a user of the department. Modal; shown by the
// transcription notes window.

#include "chart/frame/ChartHandOver.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace pharmacy {

class frmTranscriptionStatus : public QDialog {
    Q_OBJECT
public:
    // Creating the window loads the list.
    frmTranscriptionStatus(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent = nullptr);

    // The admission's notes; the list and Revoke are enabled only when there is one.
    void Form_Load();
    // The note of the current row: refused when revoked or processed; otherwise, after "Are you
    // sure to revoke?" and the approving user, revoked, and the list loaded again.
    void Revoke();
    // 0 "&Revoke", 1 "&Exit".
    void cmdOption_Click(int index);

    ui::FlexGrid *MSHFlexAssess;
    QLabel *Image1, *lblMessage;
    std::array<QPushButton *, 2> cmdOption{};

private:
    shell::AppState &m_app;
    chart::ChartPatient m_patient;
};

} // namespace pharmacy
