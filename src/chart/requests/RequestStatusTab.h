#pragma once
// The request status tab (tab 1 of the chart): the processed, pending and resulted requests of
// the chart's admission, read from the nursing activity component, and the admission's
// assessments. Get_RequestStatus rebuilds all four lists from scratch; the chart runs it through
// its RequestStatusLoader after the patient load, after the basket's Save, after the central
// supply and pharmacy windows close, from Refresh and after every revoke attempt. A double click
// on the pending list revokes that request (right "2", the status check, a confirmation and the
// approval in cancellation mode); on the processed or results list it only reloads.
//
// Created by the request tab for its chart.

#include <QObject>
#include <QVariant>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

// Places a control of the status tab at the tab's design position (twips, the old tab control's
// strip counted in the page).
void placeOnStatusPage(QWidget *w, int left, int top, int width, int height);

class RequestStatusTab : public QObject {
    Q_OBJECT
public:
    RequestStatusTab(frmFinal &chart, shell::AppState &app);

    // The load (the chart enables its tabs once it has run to its end). Errors rise to the caller.
    void Get_RequestStatus();
    // The double click on request list 0 (processed), 1 (pending) or 2 (results).
    void mshflexProcessed_DblClick(int index);

    // The design widths of the three request lists, in twips.
    static constexpr std::array<int, 3> kListWidths{5955, 5715, 5955};

    std::array<QLabel *, 4> imgRequest{}; // 0 "Reports", 1 processed, 2 pending, 3 results
    QGroupBox *fraList;
    ui::FlexGrid *mshflexList;
    QLineEdit *txtMessage;

private:
    void layOutRequestList(int index);
    void fillPending();
    // The processed requests, in the fields the processed and results lists show.
    std::vector<QVariantList> readProcessed();
    // Fills the processed (0) or results (2) list with the requests read for it, one row each,
    // and enables it; no request: the short layout, disabled.
    void fillDone(int index, const std::vector<QVariantList> &rows);
    void fillAssessments();

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
