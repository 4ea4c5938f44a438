#pragma once
// The station report list of the request status tab (mshflexReports): a double click shows the
// report of the row's type, "0" to "9", in a new modeless viewer; types "8" and "9" (the income
// reports) first check the user's right, types "3", "8" and "9" ask the date range, and types
// "1" and "2" stage the day's census or discharges on the server first. Any other type does
// nothing.
//
// Created by the request tab for its chart.

#include <QObject>
#include <QString>
#include <QVariantList>

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

class StationReports : public QObject {
    Q_OBJECT
public:
    StationReports(frmFinal &chart, ui::FlexGrid &list, shell::AppState &app);

    void mshflexReports_DblClick();
    // Shows the report of one type (the trimmed type text of a row).
    void ShowStationReport(const QString &type);

private:
    frmFinal &m_chart;
    ui::FlexGrid &m_list;
    shell::AppState &m_app;
};

} // namespace chart
