#pragma once
// The CDF details dialog: the hospital bill, the total, used and remaining CDF and the bill after
// CDF, each shown with two decimals and thousands separators, a negative in parentheses. The
// caller sets the values before showing it modally; "&Close" closes it.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace charging {

// "#,##0.00", a negative value in parentheses without its sign: "(1,234.50)".
QString CdfAmount(double value);

class frmCdfViewing : public QDialog {
    Q_OBJECT
public:
    explicit frmCdfViewing(QWidget *parent = nullptr);

    void setHospBill(double value);
    void setTotalCDF(double value);
    void setPaidCDF(double value);
    void setCDFBalance(double value);
    void setNetHospBill(double value);

    QLineEdit *txtHospBill, *txtTotalCDF, *txtPaidCDF, *txtCDFBalance, *txtNetHospBill;
    QPushButton *cmdClose;
};

} // namespace charging
