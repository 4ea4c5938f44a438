#pragma once
// What both report viewers share: the report view filling the window, printing from its
// toolbar, the show-group-tree and direct-print options, and loading CurrentReport on the
// first showing. Window is QWidget for the modeless viewer, QDialog for the modal one.

#include "shell/ReportRunner.h"
#include "ui/report/ReportView.h"

#include <QVBoxLayout>

namespace shell {

class AppState;

// What both viewers do at load and unload.
namespace viewer {
// Shows CurrentReport in the view; prints it instead when directPrint is set.
void load(AppState &app, ui::report::ReportView &view, bool showGroupTree, bool directPrint);
// Releases CurrentReport when it is still the report this view shows.
void unload(AppState &app, ui::report::ReportView &view);
// Prints the view's report (PrintReport) and tells on the view where a PDF file went.
void print(AppState &app, ui::report::ReportView &view);
} // namespace viewer

template <class Window>
class ReportViewerBase : public Window {
public:
    // Set before the window is shown.
    void setShowGroupTree(bool show) { m_showGroupTree = show; }
    void setDirectPrint(bool print) { m_directPrint = print; }

    ui::report::ReportView *view() const { return m_view; }

protected:
    ReportViewerBase(AppState &app, QWidget *parent) : Window(parent), m_app(app), m_view(new ui::report::ReportView(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        this->resize(900, 650);
        QObject::connect(m_view, &ui::report::ReportView::printRequested, this, [this] { viewer::print(m_app, *m_view); });
    }

    void showEvent(QShowEvent *event) override
    {
        Window::showEvent(event);
        if (!m_loaded) {
            m_loaded = true;
            viewer::load(m_app, *m_view, m_showGroupTree, m_directPrint);
        }
    }

    AppState &m_app;
    ui::report::ReportView *m_view;

private:
    bool m_showGroupTree = false;
    bool m_directPrint = false;
    bool m_loaded = false;
};

} // namespace shell
