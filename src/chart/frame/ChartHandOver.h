#pragma once
// What the chart hands to the windows its action panel opens: the patient header (the sixteen
// boxes copied unchanged, in this order), the departments an entry window accepts, the posting
// department code and the caption.

#include <QList>
#include <QString>

namespace chart {

struct PatientHeader {
    QString txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDateDischarged, txtDob,
        txtRoom, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet, txtDiagnosis;
};

struct DepartmentRow {
    QString RevenueID; // item text of lvwDepartments
    QString ItemName;  // its first sub-item
};

// One filling of a charge or assessment window. The window REPLACES its department list with
// `departments` (opening it again never doubles the list), sets lblDeptCode, sets its caption
// when `caption` is not empty, copies the header and shows itself modeless.
struct EntryWindowFill {
    QList<DepartmentRow> departments;
    QString lblDeptCode;
    QString caption;
    PatientHeader header;
};

// What the supply and pharmacy request windows read of the chart.
struct ChartPatient {
    QString txtId, txtPno, txtPatient;
};

} // namespace chart
