#pragma once
// The body measurements of the coronary angiogram result: height in feet and inches kept
// alongside in centimetres, weight, body surface area (Mosteller) and race, loaded from the
// patient's history and recomputed as the user types. Works on the boxes' texts, without
// widgets; the result window copies them to and from its boxes.
//
// The stored height is rewritten only when the user edited the feet or inch boxes: a weight
// typed alone never recomputes the centimetres, so an untouched stored height is saved as it
// was (182.5 stays 182.5, a missing one stays missing).

#include <QString>

namespace shell { class AppState; }

namespace results {

// The boxes' texts, by the boxes' names.
struct MeasurementBoxes {
    QString txtHtFt, txtHtIn, txtHeight, txtWeight, txtBSA, txtRace;
};

class BodyMeasurements {
public:
    explicit BodyMeasurements(shell::AppState &app) : m_app(app) {}

    MeasurementBoxes boxes;

    // Fills the boxes for the admission, or the out-patient visit when the number ends in "B"
    // (the hospital number then names its patient). Boxes without a recorded value keep
    // what they hold; without a height, feet, inches and body surface area are empty.
    void LoadMeasurements(const QString &hospitalNumber, const QString &admissionNumber);

    // Centimetres := (feet × 12 + inches) × 2.54, feet and inches read as their leading numbers.
    void ComputeHeightCm();
    // Feet and inches from the centimetres, to the nearest inch (halves to even); empty when
    // the centimetres are not a number.
    void ComputeFeetInches();
    // √(weight × centimetres) / 60 to two decimals (halves to even); empty unless both are numbers.
    void ComputeBSA();

    // The user changed the feet or the inch box: the height follows them, then the area.
    void HeightTyped();
    // The user changed the weight box: the area follows it.
    void WeightTyped();

    // True once the feet or inch box was edited since the load.
    bool HeightEdited() const { return m_heightEdited; }
    // The height to write back to the patient's history: the centimetres to two decimals
    // (halves to even) when edited, otherwise as loaded.
    QString HistoryHeight() const;
    // The height the result stores: whole centimetres (halves to even) when edited, otherwise
    // as loaded.
    QString ResultHeight() const;

    // The shortest decimal form of a number ("1.8", "170", "170.18").
    static QString numberText(double value);
    // The value rounded to that many decimals, an exact half to the even digit; the value is
    // taken to 15 significant digits first, as it is shown.
    static double roundHalfEven(double value, int places);

private:
    shell::AppState &m_app;
    bool m_heightEdited = false;
};

} // namespace results
