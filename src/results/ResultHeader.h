#pragma once
// What the exam list and the angiogram result show alike: the frames "Patient Information" and
// "Hospital Information" with their locked boxes, and dates as the result windows show them.

#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace results {

// A caption with a box under it, placed in twips; locked unless the user types in it.
QLineEdit *labelledBox(const QString &name, const QString &caption, QWidget *parent, int left, int top, int width,
                       bool locked = true);

// The two frames at the top of a result window and their nine locked boxes, by their names.
struct PatientHeader {
    QGroupBox *patient, *hospital;
    QLineEdit *txtPName, *txtBdate, *txtAge, *txtSex, *txtCivilStatus;
    QLineEdit *txtHospNum, *txtIDNum, *txtAdmDate, *txtRoom;
};
// Built `height` twips high; the hospital frame `hospitalWidth` wide to the right of the patient's.
PatientHeader buildPatientHeader(QWidget *window, int hospitalWidth, int height);

// A date-time text as "mm/dd/yyyy"; text that is no date stays as it is.
QString shownDate(const QString &text);

} // namespace results
