/*
 * Builds the two frames at the top of the result windows from captioned boxes placed in twips, and
 * turns date-time texts into the date these windows show. buildPatientHeader sets all nine
 * pointers of the PatientHeader it is given, so a caller may use them as soon as it returns. Each
 * box is a child of its frame, and each frame a child of the window.
 */
#include "results/ResultHeader.h"

#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace results {

QLineEdit *labelledBox(const QString &name, const QString &caption, QWidget *parent, int left, int top, int width,
                       bool locked)
{
    // The caption sits at the given top; its box goes 240 twips lower.
    QLabel *label = ui::caption(caption, parent, left, top, width);
    // A caption longer than its box takes the room its text needs to the right, where the
    // boxes beside leave a gap.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    if (locked)
        return ui::lockedBox(name, parent, left, top + 240, width);
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // An editable box gets the same spot, 240 twips below the caption and 315 twips high, placed
    // by hand because ui::lockedBox only builds locked ones.
    ui::place(box, left, top + 240, width, 315);
    return box;
}

QGroupBox *buildPatientHeader(QWidget *window, PatientHeader &h, int hospitalWidth, int height)
{
    auto *patient = new QGroupBox(QStringLiteral("Patient Information"), window);
    patient->setObjectName(QStringLiteral("fraPatient"));
    ui::place(patient, 120, 60, 6000, height);
    h.txtPName = labelledBox(QStringLiteral("txtPName"), QStringLiteral("Patient Name"), patient, 120, 240, 5760);
    h.txtBdate = labelledBox(QStringLiteral("txtBdate"), QStringLiteral("Birth Date"), patient, 120, 840, 1300);
    h.txtAge = labelledBox(QStringLiteral("txtAge"), QStringLiteral("Age"), patient, 1540, 840, 700);
    h.txtSex = labelledBox(QStringLiteral("txtSex"), QStringLiteral("Sex"), patient, 2360, 840, 700);
    h.txtCivilStatus =
        labelledBox(QStringLiteral("txtCivilStatus"), QStringLiteral("Civil Status"), patient, 3180, 840, 1500);

    auto *hospital = new QGroupBox(QStringLiteral("Hospital Information"), window);
    hospital->setObjectName(QStringLiteral("fraHospital"));
    // The hospital frame starts at 6240 = 120 (patient frame's left) + 6000 (its width) + a 120
    // gap.
    ui::place(hospital, 6240, 60, hospitalWidth, height);
    h.txtHospNum = labelledBox(QStringLiteral("txtHospNum"), QStringLiteral("Hospital No."), hospital, 120, 240, 1400);
    h.txtIDNum = labelledBox(QStringLiteral("txtIDNum"), QStringLiteral("Admission No."), hospital, 1640, 240, 1600);
    h.txtAdmDate =
        labelledBox(QStringLiteral("txtAdmDate"), QStringLiteral("Admission Date"), hospital, 120, 840, 1400);
    h.txtRoom = labelledBox(QStringLiteral("txtRoom"), QStringLiteral("Room No."), hospital, 1640, 840, 1600);
    // Only the hospital frame is returned; the patient frame stays reachable as the parent of its
    // boxes.
    return hospital;
}

QString shownDate(const QString &text)
{
    const QDateTime when = ui::fmt::parseDateTime(text);
    // Text that does not parse keeps its own form; "" stays "".
    return when.isValid() ? ui::fmt::date(when) : text;
}

} // namespace results
