// Every report the program prints, run over the demo data as its callers run it: no date,
// time, number or code is cut or set on two lines, no word is broken, no table runs off the
// page.

#include "shell/ReportRunner.h"
#include "support/DesignedFonts.h"
#include "support/Fixture.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"

#include <QTest>
#include <QTextDocument>

using namespace testing_support;

using Subreports = QList<QPair<QString, QVariantList>>;
// QFETCH can only read column types registered as metatypes, so the list of sub-report names with
// their values needs this declaration.
Q_DECLARE_METATYPE(Subreports)

namespace {

// This is the date range the period reports take as their first two values. Rows append any
// further values after it, so positions stay as callers give them.
const QVariantList kRange = {"11/01/2026", "12/14/2026"};
const QString kHospital = QStringLiteral("ST. CORVANE MEDICAL CENTER");
const QString kAddress = QStringLiteral("1200 Riverside Avenue, Marikina City");

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT
private slots:
    // The font requirement is checked once for all rows, because whether a cell is cut depends on
    // text widths measured in those fonts.
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }
    // Each row names a report file and its values in caller order. It also gives the sub-reports
    // to open with their own values, and SQL run first to add rows the demo data lacks. An empty
    // setup string skips that step.
    void nothingIsCut_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<Subreports>("subreports");
        QTest::addColumn<QString>("setup"); // rows the demo data lacks
        QTest::newRow("census") << "KVCensus.RPT" << kRange << Subreports{} << QString();
        // The income reports take a station code and a flag after the two dates.
        QTest::newRow("income, detailed") << "Nurse_Station_Income_Detailed.RPT"
                                          << (kRange + QVariantList{"KV", true}) << Subreports{} << QString();
        QTest::newRow("income, summary") << "Nurse_Station_Income_Summary.RPT" << (kRange + QVariantList{"KV", true})
                                         << Subreports{} << QString();
        QTest::newRow("monthly") << "MonthlyReport.RPT" << kRange << Subreports{} << QString();
        // The setup adds one station log inside the range, so the audit report has a row whose
        // values can be measured.
        QTest::newRow("audit") << "Audit_report.RPT" << (kRange + QVariantList{kHospital, kAddress, "CORVANE AUDIT REPORT"})
                               << Subreports{}
                               << "INSERT INTO STATION..tbStationLogs (Idnum, TransDate, Remarks, UserID, HostName, "
                                  "StationID) VALUES ('2026-001204', '2026-12-12 09:20:00', "
                                  "'REVOKE REGISTRATION: 1003', 'SUP01', 'CATHLAB-PC1', 'KV')";
        // The ledger takes sixteen positional values. Empty strings hold the positions this row
        // leaves blank.
        QTest::newRow("ledger") << "Patient_Ledger.RPT"
                                << QVariantList{kHospital, kAddress, "", "PATIENT'S CORVANE LEDGER",
                                                "AQUINO, BENIGNO SIMEON", "12 Sampaguita St., Marikina City", "000101",
                                                "PERSONAL", "2026-001201", "000101", "12/08/2026", "", "P301",
                                                "000101", "2026-001201", "KV"}
                                << Subreports{} << QString();
        QTest::newRow("request status") << "List_of_RequestOrders.Rpt" << QVariantList{"2026-001201"} << Subreports{} << QString();
        // One empty string is passed rather than none, so the first parameter gets an empty value
        // instead of no value.
        QTest::newRow("pending requests, all stations") << "List_Of_All_PendingRequest_ByAll_Station.Rpt"
                                                        << QVariantList{""} << Subreports{} << QString();
        QTest::newRow("discharge notice status") << "PatientDischargeNoticeStatus.RPT" << QVariantList{""}
                                                 << Subreports{} << QString();
        QTest::newRow("registration form") << "KVRegistrationForm.RPT" << QVariantList{"2026-001201"} << Subreports{} << QString();
        // The charging report and each of its seven sub-reports receive the same three values.
        const QVariantList caseValues = {"3001B", "000202", ""};
        Subreports cases;
        // The sub-reports are named as callers spell them, suffixed copies included. OpenSubreport
        // finds a sub-report only by its exact name.
        for (const char *name : {"AddtionalSupplies.rpt", "AddtionalSupplies.rpt - 02", "AddtionalSupplies.rpt - 01",
                                 "NHICensussUBrEPORT.rpt", "AddtionalSupplies.rpt - 01 - 01",
                                 "AddtionalSupplies.rpt - 01 - 02", "AddtionalSupplies.rpt - 01 - 03"})
            cases.append({QString::fromLatin1(name), caseValues});
        QTest::newRow("NHI census charging") << "NHICensusCharging.rpt" << caseValues << cases << QString();
        QTest::newRow("clinical summary") << "Clinical_Summary.RPT" << QVariantList{"2026-001201", kAddress}
                                          << Subreports{} << QString();
        // This report is opened first, then its two sub-reports, each with the admission number as
        // its only value.
        QTest::newRow("statement of account")
            << "StatementOfAccountPatientsLedgerByDepartment.RPT"
            << QVariantList{"2026-001201", kAddress, "AQUINO, BENIGNO SIMEON", "12 Sampaguita St., Marikina City",
                            "000101", "PERSONAL", "000101", "12/08/2026", "", "P301", "4,500.00", "09:30 AM", "", "",
                            "", "SANTOS, MARIA REYES", "DR. JOSE RIZAL MERCADO"}
            << Subreports{{"HospitalBill", {"2026-001201"}}, {"MedicalFee", {"2026-001201"}}} << QString();
        QTest::newRow("interpretation template") << "CodedInterpretation.rpt" << QVariantList{"KV002"} << Subreports{}
                                                 << QString();
        QTest::newRow("vital signs") << "Vital Signs.rpt"
                                     << QVariantList{"2026-001204", "DIZON, TERESITA", "12/11/2026 08:00:00 AM",
                                                     "2026-001204", "000104", "S201", "F", "58"}
                                     << Subreports{} << QString();
        // These patient fields follow the admission, request and charge-slip numbers in both
        // laboratory rows.
        const QVariantList labPatient = {"000101", "AQUINO, BENIGNO SIMEON", "76", "M", "P301", "ADMIN"};
        QTest::newRow("diet list") << "Diet_List.Rpt" << QVariantList{"000101", kAddress, "KV", "CORVANE - Diet List"}
                                   << Subreports{} << QString();
        // The setup inserts a census row dated the same day the report is given, so the report has
        // a row to lay out.
        QTest::newRow("census by station")
            << "CensusByStation_VDN.rpt" << QVariantList{"12/14/2026"} << Subreports{}
            << "INSERT INTO PATIENT_DATA..tbAdmCensusByStation (CensusDate, StationID, IDNum, HospNum, PatientName, "
               "RoomID, AdmDate, DoctorName, CorvaneNum) VALUES ('2026-12-14', 'KV', '2026-001201', '000101', "
               "'AQUINO, BENIGNO', 'P301', '2026-12-08 09:15:00', 'MENDOZA, CARLOS', '1001')";
        // The inserted discharge row belongs to the station the report lists, giving it a row to
        // lay out.
        QTest::newRow("discharged list")
            << "NurseDischargeReport.rpt" << QVariantList{"CORVANE", kHospital, kAddress} << Subreports{}
            << "INSERT INTO STATION..tbNurseDischargeList (StationID, DischargeDate, IDNum, HospNum, PatientName, RoomID, "
               "AdmDate, DateDischarged, DischargedBy) VALUES ('KV', '2026-12-12', '2026-001205', '000105', "
               "'ESPIRITU, RAMON', 'X401', '2026-12-01 10:00:00', '2026-12-12 14:00:00', 'ADMIN')";
        QTest::newRow("requests and orders") << "List_Of_Proccess_Request_AllPatient.rpt"
                                             << (QVariantList{"KV"} + kRange + QVariantList{"CORVANE"}) << Subreports{}
                                             << QString();
        QTest::newRow("posted medicines") << "Posted Medicines.RPT" << QVariantList{true, "2026-001201"} << Subreports{}
                                          << QString();
        QTest::newRow("posted supplies") << "Posted Supplies.RPT" << QVariantList{true, "2026-001201"} << Subreports{}
                                         << QString();
        QTest::newRow("processed requests of an admission") << "List_Of_Proccess_Request_New.rpt"
                                                            << QVariantList{"2026-001201", "KV"} << Subreports{}
                                                            << QString();
        // The same laboratory report runs twice: once with a request number, and once with an
        // empty request number and only a charge slip.
        QTest::newRow("laboratory result of a request")
            << "LabResultViewer.rpt" << (QVariantList{"2026-001201", "LB-0030102", "CS-0004502"} + labPatient)
            << Subreports{} << QString();
        QTest::newRow("laboratory result of a charge slip")
            << "LabResultViewer.rpt" << (QVariantList{"2026-001201", "", "CS-0004504"} + labPatient) << Subreports{}
            << QString();
    }
    // Each report is opened as its caller opens it and rendered at the fixture's time. The output
    // must then have rows and no cut cells.
    void nothingIsCut()
    {
        QFETCH(QString, file);
        QFETCH(QVariantList, values);
        QFETCH(Subreports, subreports);
        QFETCH(QString, setup);
        Fixture f;
        // The setup runs before OpenReport so that the inserted row exists when the report
        // renders.
        if (!setup.isEmpty())
            f.db().execute(setup);
        shell::OpenReport(*f.app, shell::ReportPath(file), values);
        // Sub-reports are opened after the main report, because OpenSubreport attaches them to the
        // current report.
        for (const auto &[name, subValues] : subreports)
            shell::OpenSubreport(*f.app, name, subValues);
        ui::report::ReportDocument &report = *f.app->CurrentReport;
        // render takes the database and the fixture's clock, so any printed time or date comes
        // from the fixture.
        const QString text = report.render(f.db(), f.now).toPlainText();
        // The demo data gives the report rows, so the rule is tried on real values.
        QVERIFY2(!text.contains(report.definition().emptyText), qPrintable(text));
        // cutCells lists every cell whose text is cut. Joining the list into the failure message
        // shows all of them at once rather than the first only.
        const QStringList cut = ui::report::cutCells(report);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestReportLayout)
#include "tst_report_layout.moc"
