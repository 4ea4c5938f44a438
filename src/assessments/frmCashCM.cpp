/*
 * This modal dialog lists the items paid under one receipt, lets the user tick the free ones, and
 * saves them as a credit memo after an approval and a rights check, then prints the slip. The
 * caller sets the admission, patient and receipt number, then calls LoadList. LoadList binds the
 * items, copies each line key into hidden column 0, and marks column CMPicture by status through
 * colourRows. A click toggles the tick of a free row, or offers the reprint menu on a pending row.
 * SavePrint turns every row into a CreditMemoItem and reloads the list after the save.
 */
#include "assessments/frmCashCM.h"

#include "assessments/AssessmentApproval.h"
#include "assessments/CashCreditMemo.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace assessments {

namespace {

using ui::place;

const QString kMessage = QStringLiteral("Message");
// The marks of column 1: a free item, ticked or not; processed by the cashier; pending there.
const QString kUnchecked = QStringLiteral("[  ]");
const QString kChecked = QStringLiteral("[X]");
const QString kCrossed = QStringLiteral("X");
const QString kPending = QStringLiteral("P");

QColor green() { return ui::vbColor(0x008000); }
QColor red() { return ui::vbColor(0x0000FF); }
QColor olive() { return ui::vbColor(0x00C0C0); }

// The coloured mark and its text sit side by side, 330 twips apart. Both labels belong to the
// parent, and only the text label is returned.
QLabel *legend(const QString &mark, const QColor &colour, const QString &text, QWidget *parent, int left)
{
    QLabel *m = ui::caption(mark, parent, left, 3450, 300, 240);
    QPalette p = m->palette();
    p.setColor(QPalette::WindowText, colour);
    m->setPalette(p);
    return ui::caption(text, parent, left + 330, 3450, 2000, 240);
}

} // namespace

frmCashCM::frmCashCM(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmCashCM"));
    setWindowTitle(QStringLiteral("Cash Credit Memo"));
    // The title bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ui::arial(8.25));
    setFixedSize(ui::twips(7260), ui::twips(4185));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    lblTitle = ui::caption(QStringLiteral("CASH CREDIT MEMO"), this, 0, 0, 7260, 420);
    lblTitle->setObjectName(QStringLiteral("Image1"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(ui::arial(12, true));
    lblTitle->setAutoFillBackground(true);
    QPalette band = lblTitle->palette();
    band.setColor(QPalette::Window, ui::vbColor(0x00804000));
    band.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(band);

    for (int i = 0; i < 2; ++i) {
        // The left label holds the patient and the right one the receipt number; LoadList sets
        // both.
        lblPatient[size_t(i)] = ui::caption(QString(), this, i == 0 ? 120 : 4560, 510, i == 0 ? 4300 : 2580, 285);
        lblPatient[size_t(i)]->setObjectName(QStringLiteral("lblPatient(%1)").arg(i));
        lblPatient[size_t(i)]->setFont(ui::arial(9, true));
    }

    mshFlexCashCM = new ui::FlexGrid(this);
    mshFlexCashCM->setObjectName(QStringLiteral("mshFlexCashCM"));
    place(mshFlexCashCM, 120, 840, 7020, 2280);
    connect(mshFlexCashCM, &ui::FlexGrid::click, this, [this] { mshFlexCashCM_Click(); });

    lblGuideline = ui::caption(QStringLiteral("Guideline: Click on the item to Select/Unselect........."), this, 120,
                               3165, 7020, 240);
    lblGuideline->setObjectName(QStringLiteral("lblGuideline"));
    QLabel *legendCaption = ui::caption(QStringLiteral("LEGEND:"), this, 120, 3450, 700, 240);
    QPalette redText = legendCaption->palette();
    redText.setColor(QPalette::WindowText, red());
    legendCaption->setPalette(redText);
    legend(kChecked, green(), QStringLiteral("Selected Item"), this, 840);
    legend(kCrossed, red(), QStringLiteral("Processed CM by Cashier"), this, 2500);
    legend(kPending, olive(), QStringLiteral("Pending CM"), this, 4900);

    lblExit[1] = ui::button(QStringLiteral("lblExit(1)"), QStringLiteral("Save/Print"), this, 4560, 3720, 1215, 375);
    lblExit[0] = ui::button(QStringLiteral("lblExit(0)"), QStringLiteral("Exit"), this, 5925, 3720, 1215, 375);
    connect(lblExit[1], &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), [this] { SavePrint(); }); });
    // Exit accepts the dialog, and nothing is saved by it.
    connect(lblExit[0], &QPushButton::clicked, this, &QDialog::accept);

    // No menu bar shows this menu; a click on a pending row pops it at the cursor.
    mnuReprint = new QMenu(QStringLiteral("Reprint CM"), this);
    mnuReprint->setObjectName(QStringLiteral("mnuReprint"));
    mnuReprintCM = mnuReprint->addAction(QStringLiteral("Re-print CM"));
    mnuReprintCM->setObjectName(QStringLiteral("mnuReprintCM"));
    connect(mnuReprintCM, &QAction::triggered, this,
            [this] { ui::guardAction(m_app.ui(), [this] { ReprintCM(); }); });
}

void frmCashCM::LoadList()
{
    ui::FlexGrid &list = *mshFlexCashCM;
    // Redraw is off while the grid is rebuilt. The guard turns it back on for every way out, an
    // exception from the read included.
    list.setRedraw(false);
    struct Redraw {
        ui::FlexGrid &list;
        ~Redraw() { list.setRedraw(true); }
    } redraw{list};
    list.Clear();
    list.setCols(kCreditMemoCols);
    list.setRows(2);
    const int widths[kCreditMemoCols] = {0, 400, 1000, 1000, 4000, 500, 0, 0, 0, 0};
    // These are the items of the admission under the receipt number the caller set.
    db::RowSet items = CreditMemoItems(m_app, m_idNum, m_orNumber);
    list.bind(items);
    // Each row's line key goes to the hidden fixed column: the save credits exactly that line.
    const int keyColumn = list.FixedCols() + kCreditMemoLineKeyField;
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        list.setTextMatrix(r, 0, list.TextMatrix(r, keyColumn));
    // The column count is set to kCreditMemoCols again after the bind, so the width table covers
    // each column.
    list.setCols(kCreditMemoCols);
    for (int c = 0; c < kCreditMemoCols; ++c)
        list.setColWidth(c, widths[c]);
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        list.setRowHeightTwips(r, 280);
    ui::widenColumnsToValues(&list);
    colourRows();
    lblPatient[0]->setText(QStringLiteral(" ") + m_patient);
    lblPatient[1]->setText(QStringLiteral(" ") + m_orNumber);
}

void frmCashCM::colourRows()
{
    ui::FlexGrid &list = *mshFlexCashCM;
    for (int r = list.FixedRows(); r < list.Rows(); ++r) {
        // Example marks: status "0" ticked gives a green "[X]", and "0" unticked gives "[  ]" in
        // the window text colour. "1" gives a red "X", and any other non-empty status, "2" among
        // them, gives an olive "P". An empty status gives no mark.
        const QString status = list.TextMatrix(r, CMStatus).trimmed();
        const bool ticked = !list.TextMatrix(r, CMTick).trimmed().isEmpty();
        QString mark;
        QColor fore;
        if (status == QLatin1String("0")) {
            mark = ticked ? kChecked : kUnchecked;
            fore = ticked ? green() : palette().color(QPalette::WindowText);
        } else if (status == QLatin1String("1")) {
            mark = kCrossed;
            fore = red();
        } else if (!status.isEmpty()) {
            mark = kPending;
            fore = olive();
        }
        list.setTextMatrix(r, CMPicture, mark);
        // When no colour was chosen (an empty status), the row keeps its colours.
        if (fore.isValid())
            list.setRowColors(r, fore, QColor(), CMPicture);
    }
}

void frmCashCM::mshFlexCashCM_Click()
{
    ui::FlexGrid &list = *mshFlexCashCM;
    const int row = list.Row();
    // Clicks on the header row or beyond the last row do nothing.
    if (row < list.FixedRows() || row >= list.Rows())
        return;
    const QString status = list.TextMatrix(row, CMStatus).trimmed();
    // A pending memo ("2") can only be reprinted, and its tick is not touched.
    if (status == QLatin1String("2")) {
        mnuReprint->popup(QCursor::pos());
        return;
    }
    // Only free rows toggle, between "1" and empty. A click on a processed row just redraws the
    // marks.
    if (status == QLatin1String("0"))
        list.setTextMatrix(row, CMTick, list.TextMatrix(row, CMTick).trimmed().isEmpty() ? QStringLiteral("1") : QString());
    colourRows();
}

void frmCashCM::SavePrint()
{
    ui::Ui &ui = m_app.ui();
    const ui::FlexGrid &list = *mshFlexCashCM;
    std::vector<CreditMemoItem> items;
    // Every row goes in, ticked or not, with its line key from column 0. CreditMemoRefusal judges
    // the whole set, and any refusal text stops the save.
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        items.push_back({list.TextMatrix(r, CMItem), list.TextMatrix(r, CMDepartment), list.TextMatrix(r, CMDescription),
                         list.TextMatrix(r, CMQuantity), list.TextMatrix(r, CMAmount),
                         list.TextMatrix(r, CMTick).trimmed() == QLatin1String("1"), list.TextMatrix(r, 0)});
    const QString refusal = CreditMemoRefusal(items);
    if (!refusal.isEmpty()) {
        ui.info(refusal, kMessage);
        return;
    }
    const std::optional<shell::Approval> approval =
        ApproveRepeatedly(m_app, this, 0,
                          QStringLiteral("Selected item(s) to be Cash CM will not be saved! ") + QStringLiteral("\n") +
                              QStringLiteral("Are you sure you want to save this item(s) for Cash CM?"),
                          kMessage);
    // If the approval is cancelled, nothing is saved.
    if (!approval)
        return;
    // Credit returns cash to the patient: the approving user needs the revoke's right.
    if (!MayRaiseCreditMemo(m_app, approval->userId)) {
        ui.info(NoCreditMemoRightText(), kMessage);
        return;
    }
    QString number;
    try {
        // The new credit memo number is kept for the slip.
        number = SaveCreditMemo(m_app, m_orNumber, m_patient, items, approval->userId);
    } catch (const db::CounterMissing &) {
        // Without a sequence counter, the save is abandoned with this notice.
        ui.info(QStringLiteral("No credit memo sequence number is set."), kMessage);
        return;
    } catch (const CreditedMeanwhile &stale) {
        // Another station credited a ticked line since the list was read: the list shows it now.
        ui.info(CreditedMeanwhileText(stale), kMessage);
        LoadList();
        return;
    }
    ui.info(QStringLiteral("Item(s) Successfully Saved!"), kMessage);
    // The list is reloaded before printing so it already shows the saved lines. A printing failure
    // is reported as such, and the save stands.
    LoadList();
    ui::guardAction(ui, ui::committedFailure(CreditMemoSavedSlipNotPrintedText()), [&] { printSlip(number); });
}

void frmCashCM::ReprintCM()
{
    const ui::FlexGrid &list = *mshFlexCashCM;
    const int row = list.Row();
    // Only a pending row's memo is reprinted, by the number in CMNumberCol.
    if (row < list.FixedRows() || list.TextMatrix(row, CMStatus).trimmed() != QLatin1String("2"))
        return;
    printSlip(list.TextMatrix(row, CMNumberCol).trimmed());
}

void frmCashCM::printSlip(const QString &number)
{
    // The slip is keyed by the trimmed receipt number and the credit memo number.
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("CashCM_Slip.rpt")), {m_orNumber.trimmed(), number});
    shell::ShowReport(m_app, false, QStringLiteral("CASH CREDIT MEMO PRINTING"), true, false);
}

} // namespace assessments
