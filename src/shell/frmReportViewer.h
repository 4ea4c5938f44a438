#pragma once
// The ordinary report viewer: a modeless child window of the main window (maximised) showing
// CurrentReport at 125 %. It keeps its report while other reports are opened.

#include <QWidget>

#include <memory>

namespace ui::report { class ReportDocument; class ReportView; }

namespace shell {

class AppState;

class frmReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmReportViewer(AppState &app, QWidget *parent = nullptr);
    ~frmReportViewer() override;

    // Set before the window is shown.
    void setShowGroupTree(bool show) { m_showGroupTree = show; }
    void setDirectPrint(bool print) { m_directPrint = print; }

    ui::report::ReportView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();

    AppState &m_app;
    ui::report::ReportView *m_view;
    bool m_showGroupTree = false;
    bool m_directPrint = false;
    bool m_loaded = false;
};

// What both viewers do at load and unload.
namespace viewer {
// Shows CurrentReport in the view; prints it instead when directPrint is set.
void load(AppState &app, ui::report::ReportView &view, bool showGroupTree, bool directPrint);
// Releases CurrentReport when it is still the report this view shows.
void unload(AppState &app, ui::report::ReportView &view);
} // namespace viewer

} // namespace shell
