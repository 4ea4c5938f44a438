#include "chart/requests/RequestStatusTab.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/RequestRevoke.h"
#include "components/Brisune/clsRequest.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/UserRights.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace chart {

namespace {

// The old tab control counted its strip into the page; our pages start below it.
constexpr int kStrip = 330;

// The fields read into columns 1 to 11 of the processed and results lists.
const char *const kFields[] = {"ITEM DESCRIPTION", "Qty", "DEPT", "Request Date/Time", "Code", "REQUESTED BY",
                               "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks"};
// The place of "RESULT DATE/TIME" among them.
constexpr qsizetype kResultDate = 8;
const char *const kHeaders[] = {"ITEM DESCRIPTION", "QTY", "DEPT", "REQUEST DATE/TIME", "Code", "REQUESTED BY",
                                "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "REMARKS"};

// A dark blue bold caption, standing for the captions' pictures.
QLabel *captionPicture(const QString &name, const QString &text, QWidget *page, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(name);
    QFont f = ui::arial(9.75, true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::vbColor(0x800000));
    label->setPalette(p);
    placeOnStatusPage(label, left, top, width, height);
    return label;
}

// A failed revoke or reload: "Error While Canceling Request  " and the reason, under the program's title.
ui::FailureNotice revokeFailure()
{
    ui::FailureNotice notice;
    notice.icon = ui::Icon::None;
    notice.title.clear();
    notice.text = [](const QString &reason) { return QStringLiteral("Error While Canceling Request  ") + reason; };
    return notice;
}

// How the tab's controls follow the page's size beyond the design's. Down the page: moved down
// and made taller by sixths of the extra height; the left column's three lists take a third
// each, the right column's two lists a half each, the captions, pictures and buttons under a
// list move with it. Across: moved right and made wider by quarters of the extra width; each
// column takes half, the buttons at the right edge move with it.
struct Stretch {
    const char *name;
    int down, taller; // sixths of the extra height
    int right, wider; // quarters of the extra width
};
constexpr Stretch kStretches[] = {
    {"mshflexProcessed(0)", 0, 2, 0, 2},  {"imgRequest(3)", 2, 0, 0, 0},        {"mshflexProcessed(2)", 2, 2, 0, 2},
    {"fraList", 4, 2, 0, 2},              {"mshflexList", 0, 2, 0, 2},          {"txtMessage", 1, 0, 1, 0},
    {"imgRequest(2)", 0, 0, 2, 0},        {"mshflexProcessed(1)", 0, 3, 2, 2},  {"imgPendingRequest(0)", 3, 0, 2, 0},
    {"imgPendingRequest(1)", 3, 0, 2, 0}, {"lblPendingRequest(0)", 3, 0, 2, 0}, {"lblPendingRequest(1)", 3, 0, 2, 0},
    {"imgRequest(0)", 3, 0, 2, 0},        {"mshflexReports", 3, 3, 2, 2},       {"cmdView(0)", 6, 0, 4, 0},
    {"cmdView(1)", 6, 0, 4, 0},
};

// Keeps the tab's controls at their design places, the lists taking the page's whole size.
class StatusPageLayout : public QObject {
public:
    explicit StatusPageLayout(QWidget *page) : QObject(page), m_page(page)
    {
        // The design places, as the tab's parts laid them out; the design's size is that of
        // its lowest and rightmost controls.
        for (const Stretch &s : kStretches)
            if (auto *w = page->findChild<QWidget *>(QString::fromLatin1(s.name)))
                m_controls.push_back({w, w->geometry(), s});
        for (const QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            m_designHeight = std::max(m_designHeight, w->geometry().bottom() + 1);
            m_designWidth = std::max(m_designWidth, w->geometry().right() + 1);
        }
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && event->type() == QEvent::Resize)
            layOut();
        return false;
    }

private:
    void layOut()
    {
        const int high = std::max(0, m_page->height() - ui::twips(60) - m_designHeight);
        const int wide = std::max(0, m_page->width() - ui::twips(60) - m_designWidth);
        for (const Control &c : m_controls)
            c.widget->setGeometry(c.design.adjusted(wide * c.stretch.right / 4, high * c.stretch.down / 6,
                                                    wide * (c.stretch.right + c.stretch.wider) / 4,
                                                    high * (c.stretch.down + c.stretch.taller) / 6));
    }

    struct Control {
        QWidget *widget;
        QRect design;
        Stretch stretch;
    };
    QWidget *m_page;
    std::vector<Control> m_controls;
    int m_designHeight = 0;
    int m_designWidth = 0;
};

} // namespace

void placeOnStatusPage(QWidget *w, int left, int top, int width, int height)
{
    ui::place(w, left, top - kStrip, width, height);
}

RequestStatusTab::RequestStatusTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    QWidget *page = chart.tabSSTab1->widget(1);
    imgRequest[1] = captionPicture(QStringLiteral("imgRequest(1)"), QStringLiteral("List of Processed Requests"), page,
                                   60, 360, 3195, 300);
    imgRequest[2] = captionPicture(QStringLiteral("imgRequest(2)"), QStringLiteral("List of Pending Requests"), page,
                                   6060, 360, 2925, 300);
    imgRequest[3] = captionPicture(QStringLiteral("imgRequest(3)"), QStringLiteral("List of Exams with Results"), page,
                                   60, 2460, 3060, 300);
    imgRequest[0] = captionPicture(QStringLiteral("imgRequest(0)"), QStringLiteral("Reports"), page, 6060, 3060, 1590, 450);
    imgRequest[0]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    const int lefts[] = {60, 6060, 60}, tops[] = {660, 660, 2760}, heights[] = {1755, 2055, 1755};
    for (int i = 0; i < 3; ++i) {
        ui::FlexGrid *list = chart.mshflexProcessed[size_t(i)];
        placeOnStatusPage(list, lefts[i], tops[i], kListWidths[size_t(i)], heights[i]);
        list->setBackColorSel(ui::vbColor(0xEEDCBF));
        list->setForeColorSel(QColor(Qt::black));
        connect(list, &ui::FlexGrid::dblClick, this, [this, i] { mshflexProcessed_DblClick(i); });
        layOutRequestList(i);
    }

    fraList = new QGroupBox(QStringLiteral("List of Assessment Entered"), page);
    fraList->setObjectName(QStringLiteral("fraList"));
    fraList->setFont(ui::arial(9.75, true));
    QPalette framePalette = fraList->palette();
    framePalette.setColor(QPalette::WindowText, ui::vbColor(ui::sys::Highlight));
    fraList->setPalette(framePalette);
    placeOnStatusPage(fraList, 60, 4560, 5955, 1755);
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setFont(ui::arial(8.25));
    mshflexList->setBackColorSel(ui::vbColor(0xEEDCBF));
    mshflexList->setForeColorSel(QColor(Qt::black));
    ui::place(mshflexList, 60, 240, 5835, 1455);
    txtMessage = new QLineEdit(QStringLiteral("No Assessment Entered"), fraList);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setFrame(false);
    txtMessage->setReadOnly(true);
    txtMessage->setFont(ui::arial(14.25, true));
    txtMessage->setAlignment(Qt::AlignCenter);
    QPalette messagePalette = txtMessage->palette();
    messagePalette.setColor(QPalette::Base, ui::vbColor(ui::sys::ButtonFace));
    txtMessage->setPalette(messagePalette);
    ui::place(txtMessage, 1380, 810, 3495, 510);
    txtMessage->hide();
    ui::keepTitleClear(fraList);

    chart.RequestStatusLoader = [this](frmFinal &) { Get_RequestStatus(); };
    // The lists use the page's whole size (the chart is sized to the work area).
    new StatusPageLayout(page);
}

void RequestStatusTab::layOutRequestList(int index)
{
    ui::FlexGrid &g = *m_chart.mshflexProcessed[size_t(index)];
    const bool pending = index == 1;
    const int w = kListWidths[size_t(index)];
    const int narrow = (w + 6) / 13, wide = (w + 2) / 5;
    g.setRedraw(false);
    g.Clear();
    g.setFormatString(QString());
    g.setRows(2);
    g.setCols(pending ? 13 : 12);
    const int widths[] = {1, 3001, narrow, narrow, 2001, narrow, wide, 2001, wide, 2001, wide, 3001};
    for (int c = 0; c < 12; ++c) {
        g.setColWidth(c, widths[c]);
        if (c > 0)
            g.setTextMatrix(0, c, QString::fromLatin1(kHeaders[c - 1]));
    }
    if (pending)
        g.setColWidth(12, 1000);
    g.setRedraw(true);
}

void RequestStatusTab::Get_RequestStatus()
{
    for (int i : {0, 1, 2})
        layOutRequestList(i);
    fillPending();
    // The requests with a result are the processed ones the department returned a result for:
    // one read of the processed requests fills both lists.
    const std::vector<QVariantList> processed = readProcessed();
    fillDone(0, processed);
    std::vector<QVariantList> withResults;
    std::copy_if(processed.begin(), processed.end(), std::back_inserter(withResults),
                 [](const QVariantList &row) { return !row.at(kResultDate).isNull(); });
    fillDone(2, withResults);
    fillAssessments();
}

void RequestStatusTab::fillPending()
{
    ui::FlexGrid &g = *m_chart.mshflexProcessed[1];
    db::RowSet rs = m_app.NurseRequest->GetRequests(m_app.db(), m_chart.txtId->text(),
                                                    QString::fromLatin1(Brisune::clsRequest::Pending));
    const std::vector<QVariantList> rows = rs.readAll();
    if (rows.empty()) {
        g.setEnabled(false);
        return;
    }
    // The fields as they come, after the fixed column: the description first, the request
    // number last (column 12).
    g.fill(rows, 1);
    g.setEnabled(true);
    ui::widenColumnsToValues(&g);
}

std::vector<QVariantList> RequestStatusTab::readProcessed()
{
    db::RowSet rs = m_app.NurseRequest->GetRequests(m_app.db(), m_chart.txtId->text(),
                                                    QString::fromLatin1(Brisune::clsRequest::Processed));
    // The place of each of kFields, looked up once rather than by name on every row.
    const QStringList names = rs.columns();
    std::vector<int> at;
    for (const char *field : kFields)
        at.push_back(int(names.indexOf(QString::fromLatin1(field))));
    std::vector<QVariantList> rows;
    while (rs.next()) {
        QVariantList row;
        row.reserve(qsizetype(at.size()));
        for (size_t f = 0; f < at.size(); ++f)
            row << (at[f] >= 0 ? rs.value(at[f]) : rs.value(QString::fromLatin1(kFields[f])));
        rows.push_back(std::move(row));
    }
    return rows;
}

void RequestStatusTab::fillDone(int index, const std::vector<QVariantList> &rows)
{
    ui::FlexGrid &g = *m_chart.mshflexProcessed[size_t(index)];
    // One grid row per request read, a first one without a description too.
    if (rows.empty()) {
        g.setFormatString(QStringLiteral(" |<ITEM DESCRIPTION") + QString(37, QLatin1Char(' ')) +
                          QStringLiteral("|QTY|DEPT|<DATE/TIME") + QString(21, QLatin1Char(' ')) +
                          QStringLiteral("|<Code"));
        g.setRows(2);
        g.setEnabled(false);
        return;
    }
    // The meter ends full; its steps row by row are not drawn (the chart holds the bar's
    // painting during the load), so it is not moved through them.
    QProgressBar *meter = m_chart.ProgressBarMeter;
    meter->setRange(0, 100);
    meter->setValue(100);
    // A list an earlier run found empty (and disabled) is enabled once it has rows.
    g.fill(rows, 1);
    g.setEnabled(true);
    ui::widenColumnsToValues(&g);
}

void RequestStatusTab::fillAssessments()
{
    ui::FlexGrid &g = *mshflexList;
    g.setRedraw(false);
    g.Clear();
    g.setRows(2);
    g.setCols(12);
    const int widths[] = {1, 0, 0, 1000, 0, m_app.IsShowAmount ? 3000 : 0, 0, 0, 2500, 1000, 0, 1000};
    for (int c = 0; c < 12; ++c)
        g.setColWidth(c, widths[c]);
    g.setRedraw(true);
    db::RowSet rs = m_app.db().call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"),
                                    {m_chart.txtId->text()});
    g.bind(rs);
    if (g.Rows() <= 1) {
        g.setRows(2);
        txtMessage->show();
        txtMessage->raise();
    } else {
        txtMessage->hide();
        g.setRow(1);
        ui::widenColumnsToValues(&g);
    }
}

void RequestStatusTab::mshflexProcessed_DblClick(int index)
{
    ui::guardAction(m_app.ui(), revokeFailure(), [this, index] {
        if (index != 1) {
            m_chart.Get_RequestStatus();
            return;
        }
        if (!shell::HasUserRight(m_app, QStringLiteral("2"))) {
            m_app.ui().message(QStringLiteral("Sorry, you don't have access right to revoke requests."),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            return;
        }
        const ui::FlexGrid &pending = *m_chart.mshflexProcessed[1];
        const int row = pending.Row();
        const QString requestNum = pending.TextMatrix(row, pending.Cols() - 1);
        const QString description = pending.TextMatrix(row, 1);
        if (row >= 1 && !requestNum.trimmed().isEmpty() && !shell::CheckRequestStatus(m_app, requestNum) &&
            m_app.ui().askYesNo(QStringLiteral("Are you sure you want to revoke ") + description + QStringLiteral("?"),
                                QStringLiteral("Confirmation"))) {
            for (;;) {
                if (const auto approval = shell::frmTransaction_UserValidation::Validate(m_app, 1, &m_chart)) {
                    m_app.GetServerDate();
                    const RevokeOutcome outcome =
                        RevokePendingRequest(m_app, requestNum, approval->userId, m_app.ValidationRemarks);
                    if (!outcome.refusal.isEmpty())
                        m_app.ui().message(outcome.refusal, ui::Buttons::OK, ui::Icon::Information,
                                           QStringLiteral("Message"));
                    break;
                }
                if (!m_app.ui().askYesNo(QStringLiteral("Request was not cancelled! ") + QStringLiteral("\r\n") +
                                             QStringLiteral("Do you really want to cancel the request?"),
                                         QStringLiteral("Message"), ui::Icon::Information))
                    break;
            }
        }
        m_chart.Get_RequestStatus();
    });
}

} // namespace chart
