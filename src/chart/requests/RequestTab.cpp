#include "chart/requests/RequestTab.h"

#include "chart/frame/BillingGate.h"
#include "chart/requests/BasketSave.h"
#include "chart/frame/frmFinal.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/OtherDepartments.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestGate.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestLists.h"
#include "chart/requests/RequestStatusActions.h"
#include "chart/requests/RequestStatusTab.h"
#include "chart/requests/StationReports.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/UserRights.h"
#include "shell/modProfiles.h"
#include "ui/ActionGuard.h"
#include "ui/CheckList.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace chart {

namespace {

// Rows shorter than the icons would cut them.
constexpr int kReportRowHeight = 280;
constexpr int kIconPixels = 16;

QPixmap styleIcon(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(kIconPixels, kIconPixels);
}

// The top picture drawn over the base one, its white taken as transparent.
QPixmap drawnOver(const QPixmap &base, const QPixmap &top)
{
    QImage overlay = top.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < overlay.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(overlay.scanLine(y));
        for (int x = 0; x < overlay.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = 0;
    }
    QPixmap out = base;
    QPainter p(&out);
    p.drawImage(0, 0, overlay);
    return out;
}

// The report pictures, drawn from the style once for the program (it costs more than the rest
// of a chart's set-up) and shared by every chart. Kept by the application, so they go with it.
class ReportPictures : public QObject {
public:
    explicit ReportPictures(QObject *application) : QObject(application)
    {
        setObjectName(QStringLiteral("chartReportPictures"));
        list = {styleIcon(QStyle::SP_FileDialogDetailedView), styleIcon(QStyle::SP_DialogApplyButton),
                styleIcon(QStyle::SP_DirHomeIcon),            styleIcon(QStyle::SP_MediaPlay),
                styleIcon(QStyle::SP_DialogSaveButton),       styleIcon(QStyle::SP_FileIcon),
                styleIcon(QStyle::SP_DialogHelpButton),       styleIcon(QStyle::SP_FileDialogListView),
                styleIcon(QStyle::SP_DriveHDIcon),            styleIcon(QStyle::SP_MessageBoxInformation),
                styleIcon(QStyle::SP_ArrowLeft)};
        homeRun = drawnOver(list[2], list[3]);
        documentCash = drawnOver(list[5], list[4]);
    }

    static const ReportPictures &shared()
    {
        QObject *app = QCoreApplication::instance();
        const auto *made = dynamic_cast<const ReportPictures *>(
            app->findChild<QObject *>(QStringLiteral("chartReportPictures"), Qt::FindDirectChildrenOnly));
        return made ? *made : *new ReportPictures(app);
    }

    std::vector<QPixmap> list;
    QPixmap homeRun;      // "Run" over "Home"
    QPixmap documentCash; // "Cash" over "Document"
};

// Draws each report row's icon in the icon column, over the cell's usual background.
class ReportIconDelegate : public QStyledItemDelegate {
public:
    ReportIconDelegate(const RequestTab &tab, QObject *parent) : QStyledItemDelegate(parent), m_tab(tab) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // The grid's header row is the table's header: table row 0 is data row 1.
        const QPixmap icon = m_tab.ReportIcon(index.row() + 1);
        if (!icon.isNull())
            painter->drawPixmap(option.rect.left() + 2, option.rect.center().y() - icon.height() / 2, icon);
    }

private:
    const RequestTab &m_tab;
};

} // namespace

// The settings of one of the chart's pick lists.
struct RequestTab::PickList {
    ui::CheckList *list;
    QString name;
    QString rightRefusal;
    RequestGateTexts gate;
    bool laboratory;
};

RequestTab::RequestTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    mshflexProfileList = new ui::FlexGrid(chart.frame2);
    mshflexProfileList->setObjectName(QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();

    QWidget *statusPage = chart.tabSSTab1->widget(1);
    mshflexReports = new ui::FlexGrid(statusPage);
    mshflexReports->setObjectName(QStringLiteral("mshflexReports"));
    placeOnStatusPage(mshflexReports, 6060, 3480, 5715, 2355);
    mshflexReports->setBackColorSel(ui::vbColor(0xEEDCBF));
    mshflexReports->setForeColorSel(QColor(Qt::black));
    mshflexReports->setItemDelegateForColumn(2, new ReportIconDelegate(*this, mshflexReports));

    imgListReports = ReportPictures::shared().list;

    connect(chart.lstListLaboratory, &ui::CheckList::click, this, &RequestTab::lstListLaboratory_Click);
    connect(chart.lstListXray, &ui::CheckList::click, this, &RequestTab::lstListXray_Click);
    connect(chart.lstListUltra, &ui::CheckList::click, this, &RequestTab::lstListUltra_Click);
    connect(chart.mshflexOrders, &ui::FlexGrid::dblClick, this, &RequestTab::mshflexOrders_DblClick);
    // Leaving the chart unloads its check-lists.
    chart.UnloadCheckLists = [&app](frmFinal &c) { app.hooks().call(hooks::UnloadCheckLists, c); };
    // The "Other Departments" list and the search buttons; the status tab's actions.
    new OtherDepartments(chart, app);
    new RequestStatusActions(chart, app);
    // The status tab's lists, its revoke and the station reports.
    new RequestStatusTab(chart, app);
    new StationReports(chart, *mshflexReports, app);
    // Save and Delete under the basket.
    new BasketSave(chart, *this, app);
    // Every opening of a patient starts the request tab over; a chart is always opened on a
    // patient after it is made, so the set-up runs there, once per opening.
    connect(&chart, &frmFinal::patientOpening, this, &RequestTab::Form_Initialize);
}

QPixmap RequestTab::ReportIcon(int row) const
{
    return row >= 1 && row < int(m_rowIcons.size()) ? m_rowIcons[size_t(row)] : QPixmap();
}

void RequestTab::Form_Initialize()
{
    loadStationReports();

    m_app.SpecimenCode = QStringLiteral("0");

    m_app.LoadHospitalSettings();
    LayOutOrderBasket(*m_chart.mshflexOrders, m_app.IsShowAmount);
    LayOutProfileGrid(*mshflexProfileList);
    CurrentExamCode.clear();
    ExamInBasket = false;

    m_app.ExamPendingMsgHead = QStringLiteral("The same exam had been requested at...");
    m_app.ExamPendingMsgTail = QStringLiteral("   and it is Pending...");

    fillLists();
}

void RequestTab::loadStationReports()
{
    ui::FlexGrid &grid = *mshflexReports;
    grid.Clear();
    grid.setRows(2);
    grid.setCols(4);
    grid.setTextMatrix(0, 3, QStringLiteral("Report Name"));
    const int widths[] = {0, 0, 350, 4800};
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, widths[c]);
    std::vector<QVariantList> rows;
    // A failed read is told; the list then stays empty and disabled, and the set-up goes on.
    ui::guardAction(m_app.ui(), chartFailure(), [&] { rows = ReadStationReports(m_app.db()); });
    if (!rows.empty())
        grid.fill(rows, 1);
    grid.setEnabled(!rows.empty());
    ui::widenColumnsToValues(&grid);

    // The icon of each row goes by its place in the list, not by its report.
    const ReportPictures &pictures = ReportPictures::shared();
    const auto image = [&pictures](int n) { return pictures.list[size_t(n - 1)]; };
    m_rowIcons.assign(size_t(grid.Rows()), QPixmap());
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setRowHeightTwips(row, kReportRowHeight);
        QPixmap icon;
        if (row == 1 || row == 2 || row == 5)
            icon = image(row);
        else if (row == 3)
            icon = pictures.homeRun;
        else if (row == 4)
            icon = pictures.documentCash;
        else if (row <= 10)
            icon = image(row + 1);
        m_rowIcons[size_t(row)] = icon;
    }
    grid.viewport()->update();
}

void RequestTab::fillLists()
{
    RequestTabLines lines;
    // A source that cannot be read is told once; the lists then stay empty.
    ui::guardAction(m_app.ui(), chartFailure(),
                    [&] { lines = ReadRequestTabLines(m_app.db(), m_app.Parameters.MainRevenueID()); });
    m_chart.lstListLaboratory->setLines(lines.laboratory);
    m_chart.lstListXray->setLines(lines.xray);
    m_chart.lstListUltra->setLines(lines.ultra);
    m_chart.lstListOthers->setLines(lines.others);
    m_app.hooks().call(hooks::FillCheckLists, m_chart, lines.checkLists);
}

void RequestTab::CheckOrderExists()
{
    ExamInBasket = FindBasketRow(*m_chart.mshflexOrders, CurrentExamCode) > 0;
}

void RequestTab::RemoveOrderItem(const QString &department)
{
    ui::FlexGrid &basket = *m_chart.mshflexOrders;
    if (const int row = FindBasketRow(basket, CurrentExamCode, department))
        RemoveBasketRow(basket, row);
}

ui::CheckList *RequestTab::sourceList(const QString &name) const
{
    for (ui::CheckList *own : {m_chart.lstListUltra, m_chart.lstListXray, m_chart.lstListLaboratory})
        if (own->objectName() == name)
            return own;
    for (const CheckListSource &source : CheckListSources())
        if (name == QLatin1String(source.list))
            return m_app.hooks().call(hooks::CheckListNamed, m_chart, name);
    return nullptr;
}

void RequestTab::mshflexOrders_DblClick()
{
    ui::FlexGrid &basket = *m_chart.mshflexOrders;
    const int row = basket.Row();
    if (row < 1 || row >= basket.Rows())
        return;
    if (ui::CheckList *list = sourceList(basket.TextMatrix(row, basket::List))) {
        const QString line = basket.TextMatrix(row, basket::ListLine);
        for (int i = 0; i < list->count(); ++i)
            if (list->line(i) == line)
                list->setTicked(i, false);
    }
    shell::RemoveProfileRows(basket.TextMatrix(row, basket::Code).trimmed(), *mshflexProfileList);
    RemoveBasketRow(basket, row);
}

void RequestTab::lstListLaboratory_Click()
{
    pickListClick({m_chart.lstListLaboratory, QStringLiteral("lstListLaboratory"),
                   QStringLiteral("Sorry, you don't have access right to Request Laboratory Exams!"),
                   CommonExamGate(QStringLiteral("LB"), gate::ShortTail()),
                   true});
}

void RequestTab::lstListXray_Click()
{
    pickListClick({m_chart.lstListXray, QStringLiteral("lstListXray"),
                   QStringLiteral("Sorry you don't have access right to Request Xray Exams!"),
                   CommonExamGate(QStringLiteral("XR"), gate::LongTail()),
                   false});
}

void RequestTab::lstListUltra_Click()
{
    pickListClick({m_chart.lstListUltra, QStringLiteral("lstListUltra"),
                   QStringLiteral("Sorry you don't have access right to Request Ultrasound Exams!"),
                   CommonExamGate(QStringLiteral("US"), gate::LongTail()),
                   false});
}

void RequestTab::pickListClick(const PickList &pick)
{
    ui::CheckList &list = *pick.list;
    const int index = list.ListIndex();
    if (index < 0)
        return;
    CurrentExamCode.clear();
    const QString line = list.line(index);
    const bool ticking = list.isTicked(index);
    const QString department = pick.gate.department;
    ui::FlexGrid &basket = *m_chart.mshflexOrders;
    ui::FlexGrid &profiles = *mshflexProfileList;
    // A refusal unticks the line again when it is ticked; a refused untick leaves it unticked.
    auto putBack = [&list, index] {
        if (list.isTicked(index))
            list.setTicked(index, false);
    };
    bool rowWritten = false;

    const bool ran = ui::guardAction(m_app.ui(), chartFailure(), [&] {
        if (!shell::HasUserRight(m_app, QStringLiteral("1"))) {
            m_app.ui().message(pick.rightRefusal, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            putBack();
            return;
        }
        const QString idNum = m_chart.txtId->text();
        switch (RunRequestGate(m_app, idNum, m_chart.txtPno->text(), pick.gate)) {
        case GateRefusal::None:
            break;
        case GateRefusal::Closed:
            return; // the line stays as the click left it, and no row is written
        case GateRefusal::Cleared:
        case GateRefusal::CashBasis:
            putBack();
            return;
        }

        const PickListEntry entry = ReadPickListLine(line);
        CurrentExamCode = entry.code;
        if (!ticking) {
            if (pick.laboratory)
                shell::RemoveProfileRows(CurrentExamCode, profiles);
            RemoveOrderItem(department);
            return;
        }

        CheckOrderExists();
        if (shell::CheckExamPending(m_app, idNum, CurrentExamCode, department) ||
            shell::CheckRequestProcessedToday(m_app, idNum, CurrentExamCode, department)) {
            putBack();
            return;
        }
        if (ExamInBasket) {
            m_app.ui().message(QStringLiteral("Examination is already in the Orders List!"), ui::Buttons::OK,
                               ui::Icon::Exclamation, QStringLiteral("Message"));
            putBack();
            return;
        }
        // The price is read before the profile rules change the basket, so that a failing read
        // leaves the basket and the profile grid as they were.
        const QString amount = shell::GetExamAmount(m_app, entry.department, m_chart.ChartRoomClass(), entry.code);

        bool profileAdded = false;
        if (pick.laboratory) {
            if (shell::LoadProfileExams(m_app, CurrentExamCode, profiles)) {
                profileAdded = true;
                if (shell::CheckProfileAgainstOrders(m_app, profiles, basket, basket::Code))
                    shell::RemoveOrdersInProfile(profiles, basket, basket::Code, m_chart.lstListLaboratory);
            } else if (shell::CheckExamInProfile(m_app, CurrentExamCode, profiles)) {
                putBack();
                return;
            }
        }

        RemarksRequest question;
        question.DeptID = department;
        if (pick.laboratory)
            question.ExamID = entry.code;
        else
            question.specimenEnabled = false;
        const std::optional<RemarksAnswers> answers = m_app.hooks().call(hooks::AskRemarks, m_chart, question);
        if (!answers) {
            if (profileAdded)
                shell::RemoveProfileRows(CurrentExamCode, profiles);
            putBack();
            return;
        }

        m_app.ExamAmount = amount;
        BasketRow row = PickedRow(pick.name, line, index, amount, *answers);
        if (department == QLatin1String("XR"))
            row.portable = answers->UsePortableMachine ? QStringLiteral("1") : QStringLiteral("0");
        AddBasketRow(basket, row);
        rowWritten = true;
    });
    // A failure leaves no ticked line without its row.
    if (!ran && ticking && !rowWritten)
        putBack();
}

} // namespace chart
