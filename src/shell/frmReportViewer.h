#pragma once
// The ordinary report viewer: a modeless child window of the main window (maximised) showing
// CurrentReport at the page's width, closed by its Close button, Escape or Ctrl+F4. It keeps its
// report while other reports are opened.

#include "shell/ReportViewerBase.h"

#include <QWidget>

namespace shell {

class frmReportViewer : public ReportViewerBase<QWidget> {
    Q_OBJECT
public:
    explicit frmReportViewer(AppState &app, QWidget *parent = nullptr);
    ~frmReportViewer() override;

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace shell
