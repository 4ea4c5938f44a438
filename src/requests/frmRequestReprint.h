#pragma once
// The request form reprint list: the processed requests addressed to the department, found by
// hospital number, admission number or last name; "&Reprint" shows the request form of the
// request in the current row in the modal viewer. The reprint writes nothing.

#include "requests/ReprintListWindow.h"

namespace requests {

class frmRequestReprint : public ReprintListWindow {
    Q_OBJECT
public:
    explicit frmRequestReprint(shell::AppState &app, QWidget *parent = nullptr);

    void cmdPrint_Click() override;

    // Grid column the reprint reads.
    enum Column { ColRequestNum = 11, ColumnCount = 13 };

protected:
    void InitGrid() override;
    ReprintSearch Find(const QString &typeText, const QString &key) override;
    ReprintPages FindPages(const QString &typeText, const QString &key) override;
};

} // namespace requests
