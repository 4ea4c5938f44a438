/*
 * Adds the request status page's two pending-request pictures, their captions and the Refresh and
 * Exit buttons. They are placed in twips on the chart tab's second page through placeOnStatusPage,
 * which allows for the tab strip. Each click goes to cmdView_Click or imgPendingRequest_Click by
 * index. Refresh and both reports run inside guardAction, so a failure shows as the chart's
 * failure notice.
 */
#include "chart/requests/RequestStatusActions.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/RequestStatusTab.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace chart {

namespace {

// Twip height of each picture; its icon is the converted height less 8 so it fits inside the
// button.
constexpr int kImageHeight = 375;

} // namespace

RequestStatusActions::RequestStatusActions(frmFinal &chart, shell::AppState &app)
    : QObject(&chart), m_chart(chart), m_app(app)
{
    // Page 1 of tabSSTab1 is the status page these controls join.
    QWidget *page = chart.tabSSTab1->widget(1);
    struct Image {
        const char *tip, *label;
        QStyle::StandardPixmap picture;
    };
    const Image images[] = {
        {"View All Pending Request in current Station", "Pending Requests Current Station", QStyle::SP_FileDialogDetailedView},
        {"View All Pending Request in All Station", "Pending Requests All Station", QStyle::SP_FileDialogListView},
    };
    for (int i = 0; i < 2; ++i) {
        auto *image = new QToolButton(page);
        // The "(0)" and "(1)" names are how the status page's layout finds these controls to move
        // them as the page grows.
        image->setObjectName(QStringLiteral("imgPendingRequest(%1)").arg(i));
        image->setToolTip(QString::fromLatin1(images[i].tip));
        image->setAutoRaise(true);
        image->setFocusPolicy(Qt::NoFocus);
        image->setCursor(Qt::PointingHandCursor);
        image->setIcon(QApplication::style()->standardIcon(images[i].picture));
        image->setIconSize(QSize(ui::twips(kImageHeight) - 8, ui::twips(kImageHeight) - 8));
        placeOnStatusPage(image, i == 0 ? 6060 : 9120, 2730, 405, kImageHeight);
        // i is captured by value, so each picture reports its own index.
        connect(image, &QToolButton::clicked, this, [this, i] { imgPendingRequest_Click(i); });
        imgPendingRequest[size_t(i)] = image;
        QLabel *label = ui::caption(QString::fromLatin1(images[i].label), page);
        label->setObjectName(QStringLiteral("lblPendingRequest(%1)").arg(i));
        placeOnStatusPage(label, i == 0 ? 6540 : 9570, 2820, i == 0 ? 2520 : 2205, 255);
        lblPendingRequest[size_t(i)] = label;
    }
    const char *captions[] = {"Refresh", "&Exit"};
    for (int i = 0; i < 2; ++i) {
        // The buttons are built at 0,0 and moved right after, so placeOnStatusPage's strip offset
        // applies.
        cmdView[size_t(i)] = ui::button(QStringLiteral("cmdView(%1)").arg(i), QString::fromLatin1(captions[i]), page,
                                        0, 0, 975, 375);
        placeOnStatusPage(cmdView[size_t(i)], i == 0 ? 9690 : 10740, 5910, 975, 375);
        connect(cmdView[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdView_Click(i); });
    }
}

void RequestStatusActions::cmdView_Click(int index)
{
    if (index == 0)
        ui::guardAction(m_app.ui(), chartFailure(), [this] { m_chart.Get_RequestStatus(); });
    else
        m_chart.cmdExit_Click();
}

void RequestStatusActions::imgPendingRequest_Click(int index)
{
    ui::guardAction(m_app.ui(), chartFailure(), [this, index] {
        // Both pictures open the same report file: index 0 passes this station's code, index 1 an
        // empty station so all stations are listed.
        const QString station = index == 0 ? m_app.DepartmentCode : QString();
        shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("List_Of_All_PendingRequest_ByAll_Station.Rpt")),
                          {station});
        shell::ShowReport(m_app, false,
                          index == 0 ? QStringLiteral("List of All Pending Requests By Station")
                                     : QStringLiteral("List of All Pending Requests By All Station"),
                          false, false);
    });
}

} // namespace chart
