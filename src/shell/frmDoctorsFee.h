#pragma once
// The doctor's-fee picker: lists the professional fees of one doctor (status 1, amount above 0,
// by description) and leaves the picked amount in SelectedDoctorFee. It closes only with a pick.

#include "shell/PickListDialog.h"

class QLabel;
class QTableWidget;

namespace shell {

class AppState;

class frmDoctorsFee : public PickListDialog {
    Q_OBJECT
public:
    explicit frmDoctorsFee(AppState &app, QWidget *parent = nullptr);

    QString DoctorName() const { return m_doctorName; }
    void setDoctorName(const QString &value) { m_doctorName = value; }
    QString DoctorCode() const { return m_doctorCode; }
    void setDoctorCode(const QString &value) { m_doctorCode = value; }
    double SelectedDoctorFee() const { return m_selectedDoctorFee; }
    void setSelectedDoctorFee(double value) { m_selectedDoctorFee = value; }

    // Whether DoctorCode has at least one fee. A failing database call raises db::DbError.
    bool SearchRecord();

    void reject() override; // no cancel while there is a fee to pick

protected:
    void showEvent(QShowEvent *event) override;
    void pick() override;

private:
    void loadList();

    QString m_doctorName, m_doctorCode;
    double m_selectedDoctorFee = 0;
    QLabel *lblDoctor;
    QTableWidget *mshFlexDoctorsFee;
};

} // namespace shell
