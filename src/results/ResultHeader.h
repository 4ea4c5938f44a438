#pragma once
// What the exam list and the angiogram result show alike: the frames "Patient Information" and
// "Hospital Information" with their locked boxes, and dates as the result windows show them.

#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace results {

// A caption with a box under it, placed in twips; locked unless the user types in it. A caption
// longer than the box is as wide as its text.
QLineEdit *labelledBox(const QString &name, const QString &caption, QWidget *parent, int left, int top, int width,
                       bool locked = true);

// The nine locked boxes of the two frames at the top of a result window, by their names.
struct PatientHeader {
    QLineEdit *txtPName = nullptr, *txtBdate = nullptr, *txtAge = nullptr, *txtSex = nullptr,
              *txtCivilStatus = nullptr;
    QLineEdit *txtHospNum = nullptr, *txtIDNum = nullptr, *txtAdmDate = nullptr, *txtRoom = nullptr;
};
// Builds the frames "Patient Information" and "Hospital Information" (`hospitalWidth` wide, to
// the right of the patient's), `height` twips high, with the boxes; returns the hospital frame.
QGroupBox *buildPatientHeader(QWidget *window, PatientHeader &h, int hospitalWidth, int height);

// A date-time text as "mm/dd/yyyy"; text that is no date stays as it is.
QString shownDate(const QString &text);

} // namespace results
