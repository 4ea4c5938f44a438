/*
 * Builds the fixed-size CDF details dialog: a bold title, then five captioned, read-only,
 * right-aligned boxes stacked 360 twips apart, then the Close button below them. Each box starts
 * at a zero amount. Each setter writes its value through CdfAmount, so every box follows the same
 * format.
 */
#include "charging/frmCdfViewing.h"

#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charging {

QString CdfAmount(double value)
{
    const QString shown = ui::fmt::amount(value);
    // A negative amount loses its sign and is wrapped in parentheses: -1234.5 shows as "-1,234.50"
    // and becomes "(1,234.50)". Positive values and zero are shown as formatted.
    return shown.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(shown.mid(1)) : shown;
}

frmCdfViewing::frmCdfViewing(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    setFont(ui::arial(9));
    setFixedSize(ui::twips(4500), ui::twips(2940));

    QLabel *title = ui::caption(QStringLiteral("CDF Details"), this, 120, 60, 4260, 330);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(ui::arial(12, true));

    // Each entry points at the member it fills, so the loop below creates every box and stores it
    // in its field.
    struct Box {
        QLineEdit **box;
        const char *name, *label;
    };
    const Box boxes[] = {{&txtHospBill, "txtHospBill", "Hospital Bill :"},
                         {&txtTotalCDF, "txtTotalCDF", "Total CDF :"},
                         {&txtPaidCDF, "txtPaidCDF", "Utilized CDF :"},
                         {&txtCDFBalance, "txtCDFBalance", "CDF Balance :"},
                         {&txtNetHospBill, "txtNetHospBill", "Net Hosp. Bill After CDF :"}};
    // The first box is at 480 and the fifth at 1920, so top ends at 2280 and the button sits at
    // 2340, inside the 2940-twip height.
    int top = 480;
    for (const Box &b : boxes) {
        // The caption is 30 twips lower than its box, so its text lines up with the box's text.
        ui::caption(QString::fromLatin1(b.label), this, 120, top + 30, 2100);
        *b.box = ui::lockedBox(QString::fromLatin1(b.name), this, 2280, top, 2100, 315);
        (*b.box)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*b.box)->setText(CdfAmount(0));
        top += 360;
    }
    cmdClose = ui::button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this, 3180, top + 60, 1200, 375);
    // Close accepts the dialog, which ends the modal run.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmCdfViewing::setHospBill(double value) { txtHospBill->setText(CdfAmount(value)); }
void frmCdfViewing::setTotalCDF(double value) { txtTotalCDF->setText(CdfAmount(value)); }
void frmCdfViewing::setPaidCDF(double value) { txtPaidCDF->setText(CdfAmount(value)); }
void frmCdfViewing::setCDFBalance(double value) { txtCDFBalance->setText(CdfAmount(value)); }
void frmCdfViewing::setNetHospBill(double value) { txtNetHospBill->setText(CdfAmount(value)); }

} // namespace charging
