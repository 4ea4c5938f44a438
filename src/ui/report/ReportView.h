#pragma once
// The inside of a report viewer window: a toolbar (print, pages, zoom), the optional group
// tree and the page preview. What "print" does is the owner's business (printRequested).

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui::report {

class ReportDocument;

class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget *parent = nullptr);
    ~ReportView() override;

    // Shows a rendered report. The view keeps it alive as long as it shows it.
    void setReport(std::shared_ptr<ReportDocument> report);
    std::shared_ptr<ReportDocument> report() const { return m_report; }

    // The group tree at the left, listing the report's group headings; a click goes to the page.
    void setGroupTreeVisible(bool visible);
    // A Close button on the toolbar, with Escape and Ctrl+F4.
    void setCloseButtonVisible(bool visible);
    // A line of news at the toolbar's right end ("Report saved as ..."); empty hides it.
    void showNotice(const QString &text);
    QString notice() const;

    // Zoom in per cent of the printed size.
    void setZoomPercent(int percent);
    // The page as wide as the view, whatever the view's width (the zoom follows it).
    void fitToWidth();
    int zoomPercent() const;
    // Shows the top of the first page, and keeps it in view while the view is resized (the page
    // fitted to the new width), until the user scrolls or turns a page.
    void scrollToTop();
    int pageCount() const;
    int currentPage() const; // from 1
    void goToPage(int page);

    QPrintPreviewWidget *preview() const { return m_preview; }
    QTreeWidget *groupTree() const { return m_tree; }

signals:
    void printRequested();
    void closeRequested();

protected:
    bool event(QEvent *event) override;

private:
    void updateStatus();
    void fillTree();
    void treeClicked(QTreeWidgetItem *item);

    std::shared_ptr<ReportDocument> m_report;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QLabel *m_notice = nullptr;
    QAction *m_close = nullptr;
    // The view stays at the top of the first page while the preview is laid out and fitted
    // again, until the user scrolls or turns a page.
    bool m_holdTop = false;
};

} // namespace ui::report
