// Height, weight, body surface area and race of the angiogram result, without a window.

#include "results/BodyMeasurements.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;
using results::BodyMeasurements;

namespace {

// Fixture records for the load and typing tests. The out-patient number ends in B, which
// storeMeasurements reads as a visit. Each id is paired with the hospital number of its master
// record.
const QString kInPatient = QStringLiteral("2026-001201"), kInPatientHosp = QStringLiteral("000101");
const QString kOutPatient = QStringLiteral("2871B"), kOutPatientHosp = QStringLiteral("000107");

QVariant orNull(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s.toDouble()); }

// Stores the measurements in the history the admission (or visit) reads them from.
void storeMeasurements(Fixture &f, const QString &idNum, const QString &height, const QString &weight)
{
    // Ids ending in B update the out-patient history and all others the admission history, the
    // same split LoadMeasurements is expected to read from.
    const QString table = idNum.endsWith(u'B') ? QStringLiteral("PATIENT_DATA..tbOutpatientHistory")
                                               : QStringLiteral("PATIENT_DATA..tbPatientHistory");
    f.db().execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Height = ?, Weight = ? WHERE IDNum = ?"),
                   {orNull(height), orNull(weight), idNum});
}

} // namespace

// Each private slot is a test case, run once per row of its matching _data slot. Every case builds
// its own Fixture, so database edits do not carry between rows.
class TestBodyMeasurements : public QObject {
    Q_OBJECT
private slots:
    void feetAndInchesFromCentimetres_data()
    {
        QTest::addColumn<QString>("cm");
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        // Inches are cm / 2.54 rounded half to even, then split by 12: 170 / 2.54 = 66.93, which
        // rounds to 67, or 5 ft 7 in.
        QTest::newRow("170 cm") << "170" << "5" << "7";
        QTest::newRow("182.5 cm") << "182.5" << "6" << "0";
        QTest::newRow("152.4 cm, exactly 5 ft") << "152.4" << "5" << "0";
        // 3.81 / 2.54 is exactly 1.5 in. This row and the next two pin the tie rule: 1.5 and 2.5
        // both give 2, while 3.5 gives 4.
        QTest::newRow("1.5 in rounds to even 2") << "3.81" << "0" << "2";
        QTest::newRow("2.5 in rounds to even 2") << "6.35" << "0" << "2";
        QTest::newRow("3.5 in rounds to even 4") << "8.89" << "0" << "4";
        QTest::newRow("zero") << "0" << "0" << "0";
        QTest::newRow("a lone point is no number") << "." << "" << "";
        QTest::newRow("two points") << "1.7.0" << "" << "";
    }
    void feetAndInchesFromCentimetres()
    {
        QFETCH(QString, cm);
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        Fixture f;
        BodyMeasurements m(*f.app);
        // Both boxes start as 9, so the rows that expect empty strings show that unreadable input
        // clears the boxes instead of leaving them as they were.
        m.boxes.txtHtFt = m.boxes.txtHtIn = "9";
        m.boxes.txtHeight = cm;
        m.ComputeFeetInches();
        QCOMPARE(m.boxes.txtHtFt, feet);
        QCOMPARE(m.boxes.txtHtIn, inches);
    }

    void centimetresFromFeetAndInches_data()
    {
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("cm");
        // (5 × 12 + 7) × 2.54 = 170.18. The result carries no trailing zeros, so 5 ft alone is
        // written as 152.4.
        QTest::newRow("5 ft 7 in") << "5" << "7" << "170.18";
        QTest::newRow("6 ft 0 in") << "6" << "0" << "182.88";
        QTest::newRow("both empty") << "" << "" << "0";
        QTest::newRow("5. counts as 5") << "5." << "" << "152.4";
        // Only the leading number of each box is read, so 5.. counts as 5 and 7x counts as 7.
        QTest::newRow("leading number only") << "5.." << "7x" << "170.18";
        QTest::newRow("half inches") << "5" << "7.5" << "171.45";
    }
    void centimetresFromFeetAndInches()
    {
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        QFETCH(QString, cm);
        Fixture f;
        BodyMeasurements m(*f.app);
        m.boxes.txtHtFt = feet;
        m.boxes.txtHtIn = inches;
        m.ComputeHeightCm();
        QCOMPARE(m.boxes.txtHeight, cm);
    }

    void bodySurfaceArea_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("cm");
        QTest::addColumn<QString>("bsa");
        // The expected values follow sqrt(cm × kg / 3600), rounded half to even to two places:
        // sqrt(170.18 × 70 / 3600) = 1.819, written as 1.82.
        QTest::newRow("70 kg, 5 ft 7 in") << "70" << "170.18" << "1.82";
        QTest::newRow("70 kg, 170 cm") << "70" << "170" << "1.82";
        // 116.64 × 100 / 3600 = 3.24, whose root is exactly 1.8, written without a trailing zero.
        QTest::newRow("shortest form") << "116.64" << "100" << "1.8";
        // These weights make the root an exact tie at the third decimal (1.125, 1.135, 1.145), so
        // each one rounds to the even second digit.
        QTest::newRow("1.125 to even 1.12") << "45.5625" << "100" << "1.12";
        QTest::newRow("1.135 to even 1.14") << "46.3761" << "100" << "1.14";
        QTest::newRow("1.145 to even 1.14") << "47.1969" << "100" << "1.14";
        // A zero height gives a BSA of 0, but an empty, blank or unreadable value in the rows
        // below clears the box.
        QTest::newRow("no height entered") << "70" << "0" << "0";
        QTest::newRow("weight empty") << "" << "170" << "";
        QTest::newRow("height empty") << "70" << " " << "";
        QTest::newRow("weight a lone point") << "." << "170" << "";
        QTest::newRow("weight with two points") << "7.0.1" << "170" << "";
    }
    void bodySurfaceArea()
    {
        QFETCH(QString, weight);
        QFETCH(QString, cm);
        QFETCH(QString, bsa);
        Fixture f;
        BodyMeasurements m(*f.app);
        m.boxes.txtBSA = "9.99";
        m.boxes.txtWeight = weight;
        m.boxes.txtHeight = cm;
        m.ComputeBSA();
        QCOMPARE(m.boxes.txtBSA, bsa);
    }

    // The boxes filled from the history of an admission, or of an out-patient visit.
    void loads_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QStringList>("boxes"); // feet, inches, cm, weight, BSA
        // Every row is added once for an admission and once for an out-patient visit, so both
        // history tables must load the same way.
        for (bool out : {false, true}) {
            const QString id = out ? kOutPatient : kInPatient, hosp = out ? kOutPatientHosp : kInPatientHosp;
            const char *kind = out ? "out-patient: " : "in-patient: ";
            QTest::addRow("%s170 cm, 70 kg", kind) << id << hosp << "170" << "70"
                                                   << QStringList{"5", "7", "170", "70", "1.82"};
            // 182.5 cm is 71.85 in, which rounds to 72, or 6 ft 0 in; sqrt(182.5 × 80 / 3600) =
            // 2.014, which gives 2.01.
            QTest::addRow("%s182.5 cm", kind) << id << hosp << "182.5" << "80"
                                              << QStringList{"6", "0", "182.5", "80", "2.01"};
            QTest::addRow("%sno height", kind) << id << hosp << "" << "70" << QStringList{"", "", "", "70", ""};
            QTest::addRow("%sno weight", kind) << id << hosp << "170" << "" << QStringList{"5", "7", "170", "", ""};
        }
    }
    void loads()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, hospNum);
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(QStringList, boxes);
        Fixture f;
        storeMeasurements(f, idNum, height, weight);
        // The nationality code USA on the master record is expected to show as AMERICAN in the
        // race box.
        f.db().execute("UPDATE PATIENT_DATA..tbMaster2 SET Nationalityid = 'USA' WHERE HospNum = ?", {hospNum});
        BodyMeasurements m(*f.app);
        // The fields go in the order feet, inches, centimetres, weight, BSA, race. The load must
        // replace each one, and the stale 9.99 BSA must clear when height or weight is missing.
        m.boxes = {"1", "1", "", "", "9.99", ""}; // what another patient left
        m.LoadMeasurements(hospNum, idNum);
        QCOMPARE((QStringList{m.boxes.txtHtFt, m.boxes.txtHtIn, m.boxes.txtHeight, m.boxes.txtWeight, m.boxes.txtBSA}),
                 boxes);
        QCOMPARE(m.boxes.txtRace, QString("AMERICAN"));
    }

    void unknownAdmissionKeepsTheBoxes()
    {
        Fixture f;
        BodyMeasurements m(*f.app);
        m.boxes = {"", "", "170", "70", "9.99", "KEPT"};
        // This id has no history row, so the boxes keep their values. The BSA is still recomputed
        // from the kept 170 cm and 70 kg, turning 9.99 into 1.82.
        m.LoadMeasurements(kInPatientHosp, "2026-999999");
        QCOMPARE(m.boxes.txtRace, QString("KEPT"));
        QCOMPARE(m.boxes.txtHeight, QString("170"));
        QCOMPARE(m.boxes.txtWeight, QString("70"));
        QCOMPARE(m.boxes.txtBSA, QString("1.82"));
    }

    // A visit whose record cannot be opened keeps the race; height and weight still come from
    // the out-patient history.
    void unopenedVisitStillReadsItsHistory()
    {
        Fixture f;
        storeMeasurements(f, kOutPatient, "160", "55");
        BodyMeasurements m(*f.app);
        m.boxes.txtRace = "KEPT";
        m.LoadMeasurements("999999", kOutPatient);
        QCOMPARE(m.boxes.txtRace, QString("KEPT"));
        QCOMPARE(m.boxes.txtHeight, QString("160"));
        QCOMPARE(m.boxes.txtWeight, QString("55"));
        // 160 / 2.54 = 62.99 in, which rounds to 63, or 5 ft 3 in.
        QCOMPARE(m.boxes.txtHtFt + "/" + m.boxes.txtHtIn, QString("5/3"));
    }

    // What typing does, and the height the save then writes: only edited feet or inches
    // rewrite the stored height.
    void typing_data()
    {
        QTest::addColumn<QString>("height"); // stored
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QStringList>("typed"); // feet, inches, weight; "-" not typed
        QTest::addColumn<QStringList>("after");  // cm, BSA, height to the history, height to the result
        // Only the weight is typed, so the stored 182.5 goes unchanged to both places; sqrt(182.5
        // × 90 / 3600) = 2.136, which gives 2.14.
        QTest::newRow("weight typed keeps 182.5") << "182.5" << "80" << QStringList{"-", "-", "90"}
                                                  << QStringList{"182.5", "2.14", "182.5", "182.5"};
        // After a feet or inches edit, the history gets the two-decimal centimetres and the result
        // gets them rounded to a whole number, so 170.18 becomes 170.
        QTest::newRow("5 ft 7 in typed") << "170" << "70" << QStringList{"5", "7", "-"}
                                         << QStringList{"170.18", "1.82", "170.18", "170"};
        // The load filled in 6 ft 0 in, so typing 1 inch gives 73 × 2.54 = 185.42. The BSA is
        // sqrt(185.42 × 80 / 3600) = 2.030, giving 2.03, and the result height rounds to 185.
        QTest::newRow("inch typed on 182.5") << "182.5" << "80" << QStringList{"-", "1", "-"}
                                             << QStringList{"185.42", "2.03", "185.42", "185"};
        QTest::newRow("no height, weight typed") << "" << "" << QStringList{"-", "-", "70"}
                                                 << QStringList{"", "", "", ""};
        // The empty inches box counts as 0, so 5 ft gives 152.4 cm, and sqrt(152.4 × 70 / 3600) =
        // 1.721 gives 1.72.
        QTest::newRow("no height, feet typed") << "" << "70" << QStringList{"5", "-", "-"}
                                               << QStringList{"152.4", "1.72", "152.4", "152"};
        QTest::newRow("weight cleared") << "170" << "70" << QStringList{"-", "-", ""}
                                        << QStringList{"170", "", "170", "170"};
    }
    void typing()
    {
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        Fixture f;
        storeMeasurements(f, kInPatient, height, weight);
        BodyMeasurements m(*f.app);
        m.LoadMeasurements(kInPatientHosp, kInPatient);
        // A fresh load must not count as a height edit, since only edited feet or inches may
        // rewrite the stored height.
        QVERIFY(!m.HeightEdited());
        if (typed[0] != "-")
            m.boxes.txtHtFt = typed[0], m.HeightTyped();
        if (typed[1] != "-")
            m.boxes.txtHtIn = typed[1], m.HeightTyped();
        if (typed[2] != "-")
            m.boxes.txtWeight = typed[2], m.WeightTyped();
        QCOMPARE((QStringList{m.boxes.txtHeight, m.boxes.txtBSA, m.HistoryHeight(), m.ResultHeight()}), after);
        QCOMPARE(m.HeightEdited(), typed[0] != "-" || typed[1] != "-");
    }

    void roundingHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("rounded");
        // Exact ties go to the even neighbour, so 0.5 gives 0 and 182.5 gives 182, while 183.5
        // gives 184.
        QTest::newRow("0.5") << 0.5 << 0 << 0.0;
        QTest::newRow("1.5") << 1.5 << 0 << 2.0;
        QTest::newRow("182.5") << 182.5 << 0 << 182.0;
        QTest::newRow("183.5") << 183.5 << 0 << 184.0;
        // Ties are expected to be judged on the decimal as written: 2.675 is a tie whose odd 7
        // goes up to 2.68, and 1.005 is a tie whose even 0 stays at 1.00.
        QTest::newRow("1.005 as shown") << 1.005 << 2 << 1.0;
        QTest::newRow("2.675 as shown") << 2.675 << 2 << 2.68;
        QTest::newRow("not a half") << 170.184 << 2 << 170.18;
        // A negative tie also goes to the even value, giving -2 rather than -3.
        QTest::newRow("negative half") << -2.5 << 0 << -2.0;
    }
    void roundingHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, rounded);
        QCOMPARE(BodyMeasurements::roundHalfEven(value, places), rounded);
    }
};

// QTEST_MAIN supplies main, which creates the Qt application and runs every private slot of the
// class.
QTEST_MAIN(TestBodyMeasurements)
#include "tst_body_measurements.moc"
