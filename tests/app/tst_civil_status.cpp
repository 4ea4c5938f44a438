// Civil status as every window and printout shows it. The registration list's save stores the
// list position; older records hold the name, in any case. Registered through the patient list
// (Out Patient, Save/Print), a patient whose record holds a name keeps it, and every header and
// printout that shows the status shows the list's name: the registration form printed, the
// chart's header and clinical summary, the charging and transcription headers the chart hands
// over (as it does to the assessments), the receivable header, the result search's list.

#include "app/InstallWindows.h"
#include "chart/ChartTestSupport.h"
#include "chart/frame/ClinicalSummary.h"
#include "charging/frmCharge.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "db/Database.h"
#include "pharmacy/frmTranscription.h"
#include "receivables/frmRecievable.h"
#include "registration/frmRegistration.h"
#include "registration/frmSearch.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/ChartRoads.h"
#include "support/EntryDriver.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTextDocument>

using namespace testing_support;

namespace {

// Mrs. Jacinto's out-patient visit of the demo.
const QString kHosp = QStringLiteral("000110");
const QString kVisit = QStringLiteral("2874B");

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(0);
}

} // namespace

class TestCivilStatus : public QObject {
    Q_OBJECT
private slots:
    void shownByItsNameEverywhere_data()
    {
        QTest::addColumn<QString>("stored");  // the record before the registration
        QTest::addColumn<QString>("listed");  // what the registration's list shows of it
        QTest::addColumn<QString>("chosen");  // picked in the list; none when empty
        QTest::addColumn<QString>("kept");    // the record after it
        QTest::addColumn<QString>("name");    // what every header shows
        // As it was seen: "MARRIED" became "2", and the headers showed "Status 2".
        QTest::newRow("name in capitals") << "MARRIED" << "Married" << "" << "MARRIED" << "Married";
        QTest::newRow("name as listed") << "Separated" << "Separated" << "" << "Separated" << "Separated";
        QTest::newRow("name in small letters") << "divorced" << "Divorced" << "" << "divorced" << "Divorced";
        QTest::newRow("widow as loaded") << "WIDOW/ER" << "Widow" << "" << "WIDOW/ER" << "Widow";
        QTest::newRow("widowed") << "Widowed" << "Widow" << "" << "Widowed" << "Widow";
        QTest::newRow("position of a child") << "0" << "Child" << "" << "0" << "Child";
        QTest::newRow("position of married") << "2" << "Married" << "" << "2" << "Married";
        QTest::newRow("another status chosen") << "MARRIED" << "Married" << "Single" << "1" << "Single";
        QTest::newRow("the same status chosen again") << "SINGLE" << "Single" << "Single" << "SINGLE" << "Single";
    }
    void shownByItsNameEverywhere()
    {
        QFETCH(QString, stored);
        QFETCH(QString, listed);
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        QFETCH(QString, name);
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        app::installWindows(*f.app, main);
        loadEntryComponents(f);
        f.app->NurseConfinement = std::make_unique<Brisune::clsConfinement>(f.app->componentEnv());
        f.app->NurseConfinementResults = std::make_unique<Brisune::clsConfinementResults>(f.app->componentEnv());
        f.db().execute("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = ? WHERE HospNum = ?", {stored, kHosp});

        // Corvane Registration > Out Patient > the visit > Save/Print.
        QString shown, printed;
        f.ui.onDialog("frmRegistration", [&](QDialog &d) {
            auto &r = static_cast<registration::frmRegistration &>(d);
            shown = r.cboCivilStatus->currentText();
            if (!chosen.isEmpty())
                r.cboCivilStatus->setCurrentText(chosen);
            for (auto [box, text] : {std::pair{r.txtNationalityID, "FIL"}, {r.txtNationality, "FILIPINO"},
                                     {r.txtReligionID, "RC"}, {r.txtReligion, "CATHOLIC"}})
                if (box->text().trimmed().isEmpty())
                    box->setText(QString::fromLatin1(text));
            r.cmdSave->click();
        });
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &v) {
            if (f.app->CurrentReport)
                printed = f.app->CurrentReport->rendered()->toPlainText();
            v.close();
        });
        main.mnuRegister->trigger();
        QPointer<registration::frmSearch> found = openWindowOf<registration::frmSearch>();
        QVERIFY(found);
        registration::frmSearch &list = *found;
        list.optPatientType1->click();
        list.finishLoading();
        for (int r = 1; r < list.mshflexList->Rows(); ++r)
            if (list.mshflexList->TextMatrix(r, 2).trimmed() == kVisit)
                list.mshflexList->setRow(r);
        QCOMPARE(list.mshflexList->TextMatrix(list.mshflexList->Row(), 2).trimmed(), kVisit);
        list.RegisterSelected();
        settle();
        QCOMPARE(f.ui.texts(), QStringList{"Successfully registered as Corvane patient."});
        QCOMPARE(shown, listed);
        QCOMPARE(f.db().scalar("SELECT CivilStatus FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {kHosp}).toString(),
                 kept);
        const QStringList lines = printed.split('\n');
        const qsizetype at = lines.indexOf(QRegularExpression(".*Civil Status.*"));
        QVERIFY2(at >= 0, qPrintable(printed));
        QVERIFY2(lines.mid(at, 2).join(' ').contains(QRegularExpression("Civil Status\\s+" + name.toUpper() + "\\b")),
                 qPrintable(lines.mid(at, 2).join('|')));

        // The chart's header and clinical summary, and the headers it hands over.
        QPointer<chart::frmFinal> chart = chart_testing::openChart(f, kHosp, kVisit);
        QCOMPARE(chart->txtStatus->text(), name);
        auto *summary = chart->findChild<chart::ClinicalSummary *>();
        QVERIFY(summary);
        summary->Get_ClinicalSummary();
        QCOMPARE(summary->lblClinHEad[15]->text(), name);
        summary->BuildDocument(kVisit, "12/14/2026", "");
        QVERIFY2(chart->rtbClinical->toPlainText().contains("Civil Status: " + name.leftJustified(10)),
                 qPrintable(chart->rtbClinical->toPlainText()));
        chart->cmdNextPatient_Click(chart::frmFinal::ChargingEntry);
        QPointer<charging::frmCharge> charging = openWindowOf<charging::frmCharge>(true);
        QVERIFY(charging);
        QCOMPARE(charging->txtStatus->text(), name);
        delete charging;
        // The transcription notes take the header the chart hands over, as the assessments do.
        pharmacy::frmTranscription notes(*f.app, chart->patientHeader());
        notes.show();
        QCOMPARE(notes.txtStatus->text(), name);

        // The receivable update of the visit.
        receivables::frmRecievable receivable(*f.app);
        receivable.show();
        f.app->ReceivableHospNum = kHosp;
        f.app->ReceivableIDNum = kVisit;
        receivable.LoadReceivablePatient();
        QCOMPARE(receivable.txtStatus->text(), name);

        // The result search's list of the visit.
        f.db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, IDNum, HospNum, ItemID, RequestStatus, "
                       "RequestDate) VALUES ('CS-1', ?, ?, 'KV001', 'X', '2026-12-14 09:30:00')",
                       {kVisit, kHosp});
        db::RowSet results = f.db().call("Clinical_Area..GetKV_ResultList", {"", kHosp, kVisit, "", ""});
        QVERIFY(results.next());
        QCOMPARE(results.text("Civil Status"), name);
        delete chart;
    }
};

QTEST_MAIN(TestCivilStatus)
#include "tst_civil_status.moc"
