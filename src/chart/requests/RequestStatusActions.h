#pragma once
// The small actions of the request status tab: Refresh and Exit (cmdView), and the two
// pending-request images (imgPendingRequest), which show the pending requests sent by this
// station or by all stations in the ordinary report viewer, without blocking the chart.
//
// Created by the request tab for its chart.

#include <QObject>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

class RequestStatusActions : public QObject {
    Q_OBJECT
public:
    RequestStatusActions(frmFinal &chart, shell::AppState &app);

    // 0 "Refresh": reloads the request status grids; 1 "&Exit": the chart's exit.
    void cmdView_Click(int index);
    // 0: the pending requests of this station; 1: of all stations.
    void imgPendingRequest_Click(int index);

    std::array<QPushButton *, 2> cmdView{};
    std::array<QToolButton *, 2> imgPendingRequest{};
    std::array<QLabel *, 2> lblPendingRequest{};

private:
    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
