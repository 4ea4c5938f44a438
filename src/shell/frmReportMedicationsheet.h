#pragma once
// The second report viewer: a separate modal window (maximised, no minimise or maximise
// button) showing CurrentReport; the caller waits until it is closed.

#include "shell/ReportViewerBase.h"

#include <QDialog>

namespace shell {

class frmReportMedicationsheet : public ReportViewerBase<QDialog> {
    Q_OBJECT
public:
    explicit frmReportMedicationsheet(AppState &app, QWidget *parent = nullptr);
    ~frmReportMedicationsheet() override;

protected:
    void done(int result) override;
};

} // namespace shell
