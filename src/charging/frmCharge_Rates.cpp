// The charging window's rate choice, stat step and mark-up box, and the pricing of the grid as a
// whole that they call.

#include "charging/frmCharge.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace charging {

void frmCharge::Option1_Click(int index)
{
    static const char *letters[] = {"A", "B", "C"};
    if (index < 0 || index > 2)
        return;
    ApplyRate(QString::fromLatin1(letters[index]));
    ComputeTotal();
}

QString frmCharge::RateLetter() const
{
    if (Option1[0]->isChecked())
        return QStringLiteral("R");
    if (Option1[1]->isChecked())
        return QStringLiteral("V");
    if (Option1[2]->isChecked())
        return QStringLiteral("O");
    return QString();
}

void frmCharge::optStat_Click(int index)
{
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        if (!mshflexEntry->CompleteRow(r))
            continue;
        if (ui::fmt::val(mshflexEntry->TextMatrix(r, 6)) > 0)
            continue;
        double amount = ui::fmt::val(mshflexEntry->TextMatrix(r, 4)) * ui::fmt::val(mshflexEntry->TextMatrix(r, 5));
        if (index == 0 && mshflexEntry->TextMatrix(r, 9) == QLatin1String("P"))
            amount += amount / 4;
        mshflexEntry->setTextMatrix(r, 6, ui::fmt::plain(amount));
    }
}

void frmCharge::grdMarkup_DblClick()
{
    // A failure is told by its own description; the box stays open and the window locked.
    try {
        const double amount = ui::fmt::val(mshflexEntry->TextMatrix(MarkUpRow, 6));
        const double factor = ui::fmt::val(grdMarkup->TextMatrix(grdMarkup->Row(), 3));
        mshflexEntry->setTextMatrix(MarkUpRow, 6, ui::fmt::plain(factor * amount));
        ComputeTotal();
        pctMarkup->hide();
        txtEntry->show();
        if (mshflexEntry->editorShown())
            txtEntry->setFocus();
        EnableEntry(true);
    } catch (const db::DbError &e) {
        m_app.ui().message(e.text(), ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
    } catch (const std::exception &e) {
        m_app.ui().message(QString::fromLocal8Bit(e.what()), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    }
}

void frmCharge::cmdHideMarkUp_Click()
{
    pctMarkup->hide();
    txtEntry->show();
    if (mshflexEntry->editorShown())
        txtEntry->setFocus();
    EnableEntry(true);
}

void frmCharge::EnableEntry(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{fraList, fraCharges, Command1[0], Command1[2], Command1[4],
                                                       Command1[5], cmdRefresh, cmdOption[0], cmdOption[1],
                                                       mshflexEntry})
        w->setEnabled(enabled);
    txtEntry->setVisible(enabled);
}

// Not built yet: re-pricing of the rows at the regular, over-time or on-call rate; the rows keep
// their prices.
void frmCharge::ApplyRate(const QString &) {}

// Not built yet: the grid's total; the total box keeps what it shows.
void frmCharge::ComputeTotal() {}

// Not built yet: the mark-up choices; the box keeps what it lists.
void frmCharge::LoadMarkUpList() {}

} // namespace charging
