#pragma once
// The second report viewer: a separate modal window (maximised, no minimise or maximise
// button) showing CurrentReport; the caller waits until it is closed.

#include <QDialog>

namespace ui::report { class ReportView; }

namespace shell {

class AppState;

class frmReportMedicationsheet : public QDialog {
    Q_OBJECT
public:
    explicit frmReportMedicationsheet(AppState &app, QWidget *parent = nullptr);
    ~frmReportMedicationsheet() override;

    // Set before the window is shown.
    void setShowGroupTree(bool show) { m_showGroupTree = show; }
    void setDirectPrint(bool print) { m_directPrint = print; }

    ui::report::ReportView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void Form_Load();

    AppState &m_app;
    ui::report::ReportView *m_view;
    bool m_showGroupTree = false;
    bool m_directPrint = false;
    bool m_loaded = false;
};

} // namespace shell
