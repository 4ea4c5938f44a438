/*
 * Builds the viewer: a toolbar, then a splitter with the group tree and a QPrintPreviewWidget. The
 * preview draws through paint() on the view's own high-resolution printer. setReport prepares that
 * printer, refills the tree and asks the preview to redraw, which comes back as paintRequested.
 * Page and zoom labels are refreshed by updateStatus after every page, zoom or preview change.
 * Tree items carry heading anchors that pageOfAnchor turns into pages on the same printer, so they
 * match the preview. m_holdTop pins the scroll bars at their start during refits until the user
 * scrolls or turns a page.
 */
#include "ui/report/ReportView.h"

#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"

#include <QAction>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ui::report {

// The printer is made in the initializer so that it exists when the preview is built on it below.
ReportView::ReportView(QWidget *parent) : QWidget(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbrReport"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle *st = style();
    QAction *print = bar->addAction(QIcon::fromTheme(QStringLiteral("document-print")), tr("Print"));
    print->setObjectName(QStringLiteral("actPrint"));
    print->setShortcut(QKeySequence::Print);
    bar->addSeparator();
    // The paging buttons show only an icon, so their tooltips are their only text.
    QAction *first = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipBackward), QString());
    first->setToolTip(tr("First page"));
    QAction *prev = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekBackward), QString());
    prev->setToolTip(tr("Previous page"));
    prev->setShortcut(QKeySequence::MoveToPreviousPage);
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(m_pageLabel);
    QAction *next = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekForward), QString());
    next->setToolTip(tr("Next page"));
    next->setShortcut(QKeySequence::MoveToNextPage);
    QAction *last = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipForward), QString());
    last->setToolTip(tr("Last page"));
    bar->addSeparator();
    QAction *zoomOut = bar->addAction(tr("Zoom -"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    m_zoomLabel = new QLabel(bar);
    m_zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    m_zoomLabel->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(m_zoomLabel);
    QAction *zoomIn = bar->addAction(tr("Zoom +"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    bar->addSeparator();
    m_close = bar->addAction(st->standardIcon(QStyle::SP_DialogCloseButton), tr("Close"));
    m_close->setObjectName(QStringLiteral("actClose"));
    // Escape closes every viewer that shows the button, wherever its focus is; Ctrl+F4 too
    // (taken in event(), before the shortcuts of a frame around the viewer).
    m_close->setShortcutContext(Qt::WindowShortcut);
    m_close->setShortcut(QKeySequence(Qt::Key_Escape));
    m_close->setVisible(false);
    bar->addSeparator();
    m_notice = new QLabel(bar);
    m_notice->setObjectName(QStringLiteral("lblNotice"));
    m_notice->setContentsMargins(6, 0, 6, 0);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar->addWidget(m_notice);
    layout->addWidget(bar);

    auto *split = new QSplitter(this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("tvwGroupTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setVisible(false);
    m_preview = new QPrintPreviewWidget(m_printer.get(), split);
    m_preview->setObjectName(QStringLiteral("crViewer"));
    split->addWidget(m_tree);
    split->addWidget(m_preview);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 800});
    layout->addWidget(split, 1);

    // The preview hands back its own printer, which is m_printer. With no report set, the
    // preview's pages stay blank.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (m_report)
            paint(*m_report, *printer);
    });
    // The preview changes after layout and zoom changes of its own, such as fitting to a new
    // width, so the labels follow them here too.
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportView::updateStatus);
    // The internal graphics view is found by type. If there is none, holding the top is not wired
    // up and scrollToTop only sets the flag.
    if (auto *pages = m_preview->findChild<QGraphicsView *>()) {
        // Fitting the page to a new width moves the view (it keeps the page's centre): back to the
        // top while it is held there. The user's own scrolling comes as a scroll bar action first.
        for (QScrollBar *bar : {pages->verticalScrollBar(), pages->horizontalScrollBar()}) {
            auto toTop = [this, bar] {
                if (m_holdTop)
                    bar->setValue(bar->minimum());
            };
            connect(bar, &QScrollBar::rangeChanged, this, toTop);
            connect(bar, &QScrollBar::valueChanged, this, toTop);
            connect(bar, &QScrollBar::actionTriggered, this, [this] { m_holdTop = false; });
        }
    }
    connect(print, &QAction::triggered, this, &ReportView::printRequested);
    connect(m_close, &QAction::triggered, this, &ReportView::closeRequested);
    connect(first, &QAction::triggered, this, [this] { goToPage(1); });
    // goToPage clamps, so Previous on page 1 and Next on the last page stay where they are.
    connect(prev, &QAction::triggered, this, [this] { goToPage(currentPage() - 1); });
    connect(next, &QAction::triggered, this, [this] { goToPage(currentPage() + 1); });
    connect(last, &QAction::triggered, this, [this] { goToPage(pageCount()); });
    connect(zoomIn, &QAction::triggered, this, [this] { setZoomPercent(zoomPercent() + 25); });
    // Zoom out stops at 25 per cent: from 40 it goes to 25, not 15. Zoom in has no upper limit
    // here.
    connect(zoomOut, &QAction::triggered, this, [this] { setZoomPercent(std::max(25, zoomPercent() - 25)); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { treeClicked(item); });
    // Keyboard moves in the tree also jump. A click on a new item sends both signals, and both go
    // to the same page.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { treeClicked(item); });
    // Before any report, the labels read "Page 0 of 0" and the preview's zoom.
    updateStatus();
}

ReportView::~ReportView() = default;

void ReportView::setReport(std::shared_ptr<ReportDocument> report)
{
    // The printer gets the report's orientation before updatePreview, so the preview lays out the
    // pages the printer will print. A null report empties the tree and leaves the preview blank.
    m_report = std::move(report);
    if (m_report)
        preparePrinter(*m_report, *m_printer);
    fillTree();
    m_preview->updatePreview();
    updateStatus();
}

void ReportView::setGroupTreeVisible(bool visible) { m_tree->setVisible(visible); }

void ReportView::setCloseButtonVisible(bool visible) { m_close->setVisible(visible); }

bool ReportView::event(QEvent *event)
{
    // Ctrl+F4 is the Close button's key in a window of its own and in a frame of the main
    // window's work area alike, whatever key the frame closes with (Ctrl+W under X11's key
    // scheme): claimed as the shortcut override, then taken as a key press.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && m_close->isVisible() &&
        static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_F4)) {
        // Accepting the override keeps the frame's own shortcuts from taking Ctrl+F4. Only the key
        // press that follows triggers Close, so one press closes once.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_close->trigger();
        return true;
    }
    return QWidget::event(event);
}

void ReportView::showNotice(const QString &text)
{
    m_notice->setText(text);
    // The label can be cut short in a narrow toolbar; the tooltip holds the whole text.
    m_notice->setToolTip(text);
}

QString ReportView::notice() const { return m_notice->text(); }

void ReportView::setZoomPercent(int percent)
{
    // Custom zoom ends fit-to-width, which would otherwise change the zoom again on the next
    // resize. 125 gives a factor of 1.25.
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(percent / 100.0);
    updateStatus();
}

void ReportView::fitToWidth()
{
    m_preview->fitToWidth();
    updateStatus();
}

void ReportView::scrollToTop()
{
    // The flag is set first, so refits that arrive after this call keep snapping the bars back.
    m_holdTop = true;
    if (auto *view = m_preview->findChild<QGraphicsView *>()) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    }
}

// The factor is rounded: 0.8333 shows as 83.
int ReportView::zoomPercent() const { return int(std::lround(m_preview->zoomFactor() * 100)); }

int ReportView::pageCount() const { return m_preview->pageCount(); }

int ReportView::currentPage() const { return m_preview->currentPage(); }

void ReportView::goToPage(int page)
{
    if (pageCount() == 0)
        return;
    m_holdTop = false;
    // The page is clamped: 0 becomes 1, and 99 on a 12-page report becomes 12. The hold is cleared
    // first, so a page turn is not pulled back to the top.
    m_preview->setCurrentPage(std::clamp(page, 1, pageCount()));
    updateStatus();
}

void ReportView::updateStatus()
{
    // With no pages, the current page shows as 0 rather than the preview's own value.
    m_pageLabel->setText(tr("Page %1 of %2").arg(pageCount() ? currentPage() : 0).arg(pageCount()));
    m_zoomLabel->setText(QStringLiteral("%1 %").arg(zoomPercent()));
}

void ReportView::fillTree()
{
    m_tree->clear();
    if (!m_report)
        return;
    // parents holds the open item at each level. Popping down to the mark's level makes a new item
    // the child of the item one level up. Levels 0,1,1,0 give A, then B and C under A, then D at
    // the top. A level that skips ahead hangs under the deepest open item.
    QList<QTreeWidgetItem *> parents;
    for (const GroupMark &m : m_report->groupMarks()) {
        while (parents.size() > m.level)
            parents.removeLast();
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.last());
        item->setText(0, m.text);
        item->setToolTip(0, m.text); // the tree is narrow: a long heading is elided
        // treeClicked reads the anchor back from here.
        item->setData(0, Qt::UserRole, m.anchor);
        parents.append(item);
    }
    // A report without group headings (no rows) lists its title, so the tree is never blank.
    if (m_tree->topLevelItemCount() == 0) {
        // This title item has no anchor, so clicking it goes to the first page.
        auto *item = new QTreeWidgetItem(m_tree);
        item->setText(0, m_report->title());
        item->setToolTip(0, m_report->title());
    }
    m_tree->expandAll();
}

void ReportView::treeClicked(QTreeWidgetItem *item)
{
    if (!m_report || !item)
        return;
    const QString anchor = item->data(0, Qt::UserRole).toString();
    // An empty anchor means page 0, the first page. An anchor that is not found gives -1, and the
    // view stays where it is.
    const int page = anchor.isEmpty() ? 0 : pageOfAnchor(*m_report, *m_printer, anchor);
    if (page >= 0)
        goToPage(page + 1);
}

} // namespace ui::report
