/*
 * Lists one doctor's professional fees in a picker built on PickListDialog and keeps the chosen
 * amount. Each showing reloads the list for the doctor code set beforehand and puts the doctor's
 * name in the heading. pick reads the amount back from the third column and accepts. While the
 * list is enabled the dialog cannot be cancelled, so it closes only through a pick unless there
 * were no fees to list.
 */
#include "shell/frmDoctorsFee.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PickerLookups.h"
#include "ui/ActionGuard.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {

namespace {
constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 5400;
} // namespace

frmDoctorsFee::frmDoctorsFee(AppState &app, QWidget *parent)
    // In place of the background picture: a soft gradient behind a framed window.
    : PickListDialog(app, QStringLiteral("frmDoctorsFee"),
                     QStringLiteral("QDialog#frmDoctorsFee { border: 2px solid #404040; background: "
                                    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #DDE8F6, stop:1 #F8FBFF); }"),
                     parent)
{
    lblDoctor = new QLabel(this);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    lblDoctor->setWordWrap(true);
    lblDoctor->setFont(ui::arial(11, true));
    lblDoctor->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));

    mshFlexDoctorsFee = addList(QStringLiteral("mshFlexDoctorsFee"));
    QGroupBox *frame =
        addMessage(QStringLiteral("Double click the list to select the professional fee of the doctor or Use "
                                  "the arrow keys Up/Down to choose then press Enter Key....."),
                   QStringLiteral("QGroupBox { font-weight: bold; background: transparent; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(lblDoctor);
    layout->addWidget(mshFlexDoctorsFee, 1);
    layout->addWidget(frame);
    setFixedSize(ui::twips(kWidthTwips), ui::twips(kHeightTwips));
}

bool frmDoctorsFee::SearchRecord()
{
    // Checks for fees without touching the list, so it can run before the dialog is ever shown.
    return HasDoctorFees(m_app.db(), m_doctorCode);
}

void frmDoctorsFee::showEvent(QShowEvent *event)
{
    PickListDialog::showEvent(event);
    // The list is rebuilt on every showing, so a doctor code changed between showings takes
    // effect.
    loadList();
    lblDoctor->setText(QStringLiteral("List of Professional Fees of ") + m_doctorName);
}

void frmDoctorsFee::loadList()
{
    QTableWidget *g = mshFlexDoctorsFee;
    // The grid starts as one blank row under blank headers, and that is what stays when there are
    // no fees or the lookup fails.
    g->clear();
    g->setColumnCount(3);
    g->setRowCount(1);
    g->setHorizontalHeaderLabels({QString(), QString(), QString()});
    std::vector<QVariantList> rows;
    // If DoctorFees fails, the assignment never happens and rows stays empty, which gives the
    // disabled blank grid.
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical}, [&] { rows = DoctorFees(m_app.db(), m_doctorCode); });
    if (!rows.empty()) {
        g->setHorizontalHeaderLabels({QString(), QStringLiteral("Description"), QStringLiteral("Amount")});
        g->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            // In each row the first value is the description and the second is the amount,
            // formatted for display; column 0 gets no items.
            g->setItem(r, 1, new QTableWidgetItem(rows[size_t(r)].at(0).toString()));
            auto *amount = new QTableWidgetItem(ui::fmt::amount(rows[size_t(r)].at(1).toDouble()));
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(r, 2, amount);
        }
    }
    // A disabled grid is what pick and reject test to tell that there is nothing to choose.
    g->setEnabled(!rows.empty());
    g->setColumnWidth(0, 0);
    g->setColumnHidden(0, true);
    g->setColumnWidth(1, ui::twips(4000));
    g->setColumnWidth(2, ui::twips(1000));
    if (!rows.empty()) {
        g->setCurrentCell(0, 1);
        g->setFocus();
    }
}

void frmDoctorsFee::pick()
{
    const int row = mshFlexDoctorsFee->currentRow();
    // Nothing happens without an enabled list, a current row and an amount cell, so Enter or a
    // double click on the empty grid never closes the picker.
    if (!mshFlexDoctorsFee->isEnabled() || row < 0 || !mshFlexDoctorsFee->item(row, 2))
        return;
    // The amount is parsed back from its displayed text, so it is the value read from what
    // ui::fmt::amount produced.
    m_selectedDoctorFee = ui::fmt::amountValue(mshFlexDoctorsFee->item(row, 2)->text());
    accept();
}

void frmDoctorsFee::reject()
{
    // Without a fee to pick the picker could never close: Esc then closes it.
    if (!mshFlexDoctorsFee->isEnabled())
        QDialog::reject();
}

} // namespace shell
