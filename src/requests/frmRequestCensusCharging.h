#pragma once
// The census charging reprint list: the department's cases found by hospital number, admission
// number or last name; "&Reprint" shows the census charging report of the case in the current
// row in the modal viewer. The window stays open for further reprints.

#include "requests/ReprintListWindow.h"

namespace requests {

class frmRequestCensusCharging : public ReprintListWindow {
    Q_OBJECT
public:
    explicit frmRequestCensusCharging(shell::AppState &app, QWidget *parent = nullptr);

    void cmdPrint_Click() override;

    // Grid columns the reprint reads.
    enum Column { ColHospNum = 2, ColIdNum = 3, ColRefNum = 6, ColumnCount = 7 };

protected:
    void InitGrid() override;
    ReprintSearch Find(const QString &typeText, const QString &key) override;
    ReprintPages FindPages(const QString &typeText, const QString &key) override;
};

} // namespace requests
