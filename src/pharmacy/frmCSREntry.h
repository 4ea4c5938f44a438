#pragma once
// The central supply request window: the supplies central supply is to send for the chart's
// patient, one grid row each (code, description, quantity, amount, remarks, STAT). It is the
// pharmacy request window with nine columns (the dosage column hidden and never filled, the unit
// price in column 7, STAT in column 8), every look-up at central supply's stock location "21",
// a simpler item step (no free item, generic, unadministered-medicine or high-alert checks, no
// default dosage or remarks), company prices of price code "21" for company admissions and
// visits, and its own texts. Save sends the complete rows as pending "CS" requests. Modal; opened
// by the chart's "&Central Supply" and F7.

#include "pharmacy/frmPHEntry.h"

namespace pharmacy {

class frmCSREntry : public frmPHEntry {
    Q_OBJECT
public:
    // Creating the window runs its load, as the pharmacy window's does.
    frmCSREntry(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent = nullptr);

protected:
    bool ItemStep(int row) override;

private:
    static RequestWindowRules CentralSupplyRules();
};

} // namespace pharmacy
