/*
 * Keeps the height, feet and inches, weight, race and BSA boxes in step. LoadMeasurements fills
 * them from an inpatient admission or an outpatient history, then derives the feet and inches and
 * the BSA. HeightTyped rebuilds the centimetres from the feet and inches, and WeightTyped redoes
 * the BSA. m_heightEdited records whether the centimetres came from that typing; only then do
 * HistoryHeight and ResultHeight round them, to 2 and 0 places.
 */
#include "results/BodyMeasurements.h"

#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/Formats.h"

#include <cmath>

namespace results {

namespace {

// A box's text as a number; false when it is not one ("", ".", "1.2.3").
bool numberIn(const QString &text, double &out)
{
    bool ok = false;
    out = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

// A stored value as the boxes show it: a number in its shortest form, anything else as it comes.
QString shown(const QString &stored)
{
    double v = 0;
    return numberIn(stored, v) ? BodyMeasurements::numberText(v) : stored;
}

} // namespace

QString BodyMeasurements::numberText(double value)
{
    // For example, 1.5 gives "1.5". An exponent form is rewritten in fixed notation with its
    // trailing zeros cut: 1e-7 becomes "0.000000", then "0".
    const QString t = QString::number(value + 0.0, 'g', 15); // + 0.0: no "-0"
    if (!t.contains(u'e'))
        return t;
    QString f = QString::number(value, 'f', 6);
    while (f.endsWith(u'0'))
        f.chop(1);
    if (f.endsWith(u'.'))
        f.chop(1);
    return f;
}

double BodyMeasurements::roundHalfEven(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, places);
    // 15 significant digits: 1.135 computed as 1.13499999999999 is the half it is shown as.
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    const double down = std::floor(scaled);
    const double fraction = scaled - down;
    double whole;
    if (fraction > 0.5)
        whole = down + 1;
    else if (fraction < 0.5)
        whole = down;
    else
        whole = std::fmod(down, 2.0) == 0 ? down : down + 1;
    // Adding 0.0 turns a -0 result into 0.
    return whole / scale + 0.0;
}

void BodyMeasurements::LoadMeasurements(const QString &hospitalNumber, const QString &admissionNumber)
{
    boxes.txtBSA.clear();
    // Loaded heights count as not edited, so HistoryHeight and ResultHeight return them as stored.
    m_heightEdited = false;
    Calvento::clsPatientSearch &patients = *m_app.PatientSearch;
    // An admission number ending in 'B' is read as an outpatient visit.
    if (!admissionNumber.trimmed().endsWith(u'B')) {
        if (patients.ValidateAdmission(admissionNumber)) {
            const Calvento::Visit &a = patients.Admission();
            boxes.txtHeight = shown(a.History.Height);
            boxes.txtWeight = shown(a.History.Weight);
            boxes.txtRace = a.Patient.Nationality.Description;
        }
    } else {
        Calvento::OutPatientVisit &visit = patients.PatientClass().clsOutPatient();
        if (visit.OpenOutPatient(hospitalNumber, admissionNumber))
            boxes.txtRace = visit.Patient().Nationality.Description;
        // The outpatient height and weight are read by admission number even when OpenOutPatient
        // fails.
        db::RowSet rs = m_app.db().query(
            QStringLiteral("SELECT Height, Weight FROM PATIENT_DATA..tbOutpatientHistory WHERE IDNum = ?"),
            {admissionNumber});
        if (rs.next()) {
            boxes.txtHeight = shown(rs.text(QStringLiteral("Height")));
            boxes.txtWeight = shown(rs.text(QStringLiteral("Weight")));
        }
    }
    // Without a height the derived boxes are cleared, so a weight alone gives no BSA.
    if (!boxes.txtHeight.trimmed().isEmpty()) {
        ComputeFeetInches();
        ComputeBSA();
    } else {
        boxes.txtHtFt.clear();
        boxes.txtHtIn.clear();
        boxes.txtBSA.clear();
    }
}

void BodyMeasurements::ComputeHeightCm()
{
    // For example, 5 ft 7 in is 67 inches, and 67 × 2.54 = 170.18 cm.
    const double inches = ui::fmt::val(boxes.txtHtFt) * 12 + ui::fmt::val(boxes.txtHtIn);
    boxes.txtHeight = numberText(inches * 2.54);
}

void BodyMeasurements::ComputeFeetInches()
{
    double cm = 0;
    // For example, 170 cm / 2.54 = 66.93, which rounds to 67 and shows as 5 ft 7 in.
    const double n = numberIn(boxes.txtHeight, cm) ? roundHalfEven(cm / 2.54, 0) : NAN;
    // Values above 1e12 clear the boxes so that the qint64 conversion stays in range.
    if (!std::isfinite(n) || std::fabs(n) > 1e12) {
        boxes.txtHtFt.clear();
        boxes.txtHtIn.clear();
        return;
    }
    const auto inches = qint64(n);
    boxes.txtHtFt = QString::number(inches / 12);
    boxes.txtHtIn = QString::number(inches % 12);
}

void BodyMeasurements::ComputeBSA()
{
    double weight = 0, cm = 0;
    // The weight * cm < 0 test keeps a negative number away from sqrt.
    if (boxes.txtWeight.trimmed().isEmpty() || boxes.txtHeight.trimmed().isEmpty() ||
        !numberIn(boxes.txtWeight, weight) || !numberIn(boxes.txtHeight, cm) || weight * cm < 0) {
        boxes.txtBSA.clear();
        return;
    }
    // This is the Mosteller formula, sqrt(weight × height / 3600). For example, 70 kg and 170 cm
    // give sqrt(11900) / 60 = 1.818, shown as 1.82.
    boxes.txtBSA = numberText(roundHalfEven(std::sqrt(weight * cm) / 60, 2));
}

void BodyMeasurements::HeightTyped()
{
    m_heightEdited = true;
    ComputeHeightCm();
    ComputeBSA();
}

void BodyMeasurements::WeightTyped() { ComputeBSA(); }

QString BodyMeasurements::HistoryHeight() const
{
    double cm = 0;
    if (!m_heightEdited || !numberIn(boxes.txtHeight, cm))
        return boxes.txtHeight;
    // Only a height built from feet and inches is rounded; 170.18 stays "170.18" here.
    return numberText(roundHalfEven(cm, 2));
}

QString BodyMeasurements::ResultHeight() const
{
    double cm = 0;
    if (!m_heightEdited || !numberIn(boxes.txtHeight, cm))
        return boxes.txtHeight;
    // The same 170.18 becomes "170" for the result.
    return numberText(roundHalfEven(cm, 0));
}

} // namespace results
