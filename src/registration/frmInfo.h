#pragma once
// "Patient Information": the hospital number, admission number, admission date and room of a
// patient list row, with the patient's name as its heading. Fixed, centred and modal.

#include <QDialog>

class QLabel;

namespace shell { class AppState; }

namespace registration {

class frmInfo : public QDialog {
    Q_OBJECT
public:
    // The row's hospital number, admission number, name and admission date as the list shows
    // them. The room is "ER/OPD" for a visit, else the room of the patient search's admission.
    frmInfo(shell::AppState &app, const QString &hospNum, const QString &idNum, const QString &name,
            const QString &admissionDate, QWidget *parent = nullptr);

    QLabel *lblName, *lblHospNum, *lblIDNum, *lblAdmDate, *lblRoom;
};

} // namespace registration
