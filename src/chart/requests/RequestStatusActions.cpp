#include "chart/requests/RequestStatusActions.h"

#include "chart/frame/frmFinal.h"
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

constexpr int kImageTwips = 480;

} // namespace

RequestStatusActions::RequestStatusActions(frmFinal &chart, shell::AppState &app)
    : QObject(&chart), m_chart(chart), m_app(app)
{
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
        const int top = 4440 + i * 560;
        auto *image = new QToolButton(page);
        image->setObjectName(QStringLiteral("imgPendingRequest(%1)").arg(i));
        image->setToolTip(QString::fromLatin1(images[i].tip));
        image->setAutoRaise(true);
        image->setFocusPolicy(Qt::NoFocus);
        image->setCursor(Qt::PointingHandCursor);
        image->setIcon(QApplication::style()->standardIcon(images[i].picture));
        image->setIconSize(QSize(ui::twips(kImageTwips) - 8, ui::twips(kImageTwips) - 8));
        ui::place(image, 6480, top, kImageTwips, kImageTwips);
        connect(image, &QToolButton::clicked, this, [this, i] { imgPendingRequest_Click(i); });
        imgPendingRequest[size_t(i)] = image;
        lblPendingRequest[size_t(i)] = ui::caption(QString::fromLatin1(images[i].label), page, 7080, top + 120, 3120);
        lblPendingRequest[size_t(i)]->setObjectName(QStringLiteral("lblPendingRequest(%1)").arg(i));
    }
    const char *captions[] = {"Refresh", "&Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdView[size_t(i)] = ui::button(QStringLiteral("cmdView(%1)").arg(i), QString::fromLatin1(captions[i]), page,
                                        10320, 4500 + i * 560, 1395, 375);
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
