#pragma once
// The chart's request tabs as far as the order basket goes: the set-up (Form_Initialize) that
// lays the basket and the hidden laboratory profile grid out afresh, fills the laboratory, x-ray,
// ultrasound and "Other Departments" lists and the department check-lists, and lists the
// station's reports on the request status tab; and the ticks of the three pick lists, each of
// which checks the user's right, the billing gate, pending, processed-today and duplicate
// requests and the laboratory profiles, asks the remarks dialog, prices the examination for the
// chart patient's room class and writes one basket row. Save and Delete are BasketSave's.
// The "Other Departments" list and the search buttons are OtherDepartments', the status tab's
// Refresh, Exit and pending-request reports RequestStatusActions'; the tab creates both.
//
// Created by the chart for itself. The set-up runs when the chart is created and at every
// opening of a patient, so nothing of the previous patient stays in the lists or the basket.

#include <QObject>
#include <QPixmap>
#include <QString>

#include <vector>

namespace shell { class AppState; }
namespace ui { class CheckList; class FlexGrid; }

namespace chart {

class frmFinal;
struct RequestGateTexts;

class RequestTab : public QObject {
    Q_OBJECT
public:
    RequestTab(frmFinal &chart, shell::AppState &app);

    // The set-up: every run throws away the basket, the profile rows and every tick, and reads
    // all lists and the station's reports again.
    void Form_Initialize();

    // The ticks and unticks of the chart's three pick lists.
    void lstListLaboratory_Click();
    void lstListXray_Click();
    void lstListUltra_Click();

    // The basket's double click and the Delete button: takes the current row out with its
    // profile rows, and unticks the line it came from in its list (the chart's own lists or a
    // department check-list), found by its text; a list no longer holding the line is left alone.
    void mshflexOrders_DblClick();

    // ExamInBasket := a basket row holds CurrentExamCode in its CODE column (any department).
    void CheckOrderExists();
    // Takes out the first basket row of the department holding CurrentExamCode.
    void RemoveOrderItem(const QString &department);

    // The examination code the last pick is handling, and whether the basket already held it.
    QString CurrentExamCode;
    bool ExamInBasket = false;

    ui::FlexGrid *mshflexProfileList; // hidden, on the request tab
    ui::FlexGrid *mshflexReports;     // the station's reports, on the request status tab
    // The report icons, in order: "Census", "Diet", "Home", "Run", "Cash", "Document",
    // "Medicine", "Orders", "Supplies", "Notice", "lt"; one set for the program, shared by every
    // chart.
    std::vector<QPixmap> imgListReports;
    // The icon each report row shows (by data row, from 1; a null picture for none).
    QPixmap ReportIcon(int row) const;

private:
    struct PickList;
    void pickListClick(const PickList &pick);
    // The list a basket row names in its LIST column: one of the ten source lists, else null.
    ui::CheckList *sourceList(const QString &name) const;
    void loadStationReports();
    void fillLists();

    frmFinal &m_chart;
    shell::AppState &m_app;
    std::vector<QPixmap> m_rowIcons; // by data row, from 1
};

} // namespace chart
