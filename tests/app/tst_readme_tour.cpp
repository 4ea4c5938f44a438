// The README's tour, sentence by sentence where it names demo data (patients, codes, slips,
// "today"), on a demo database made on another day than the fixture's: what the tour states
// is what the program shows on that day.

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSave.h"
#include "charging/ChargeSlipNumber.h"
#include "charging/ChargingTestSupport.h"
#include "chart/ChartTestSupport.h"
#include "chart/PickListTestSupport.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestStatusTab.h"
#include "chart/requests/RequestTab.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "registration/frmSearch.h"
#include "requests/ReprintLists.h"
#include "requests/frmCommunication.h"
#include "requests/frmProcessRequests.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using namespace picklist_testing;

namespace {

// A Tuesday in another month and year than the day the demo is written for.
QDate madeOn() { return QDate(2027, 3, 2); }

// The fixture's world on a demo made on that day, its clock at 10:00 that day.
struct Tour : Fixture {
    Tour() : Fixture(FixtureOptions{.demoDay = madeOn()}) {}
};

// A date-time of the demo's day as the lists and messages show it.
QString onTheDay(const char *time) { return madeOn().toString("MM/dd/yyyy") + " " + QString::fromLatin1(time); }

QStringList column(const ui::FlexGrid &g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

QStringList field(const std::vector<QVariantList> &rows, int index)
{
    QStringList out;
    for (const QVariantList &row : rows)
        out << row.value(index).toString();
    return out;
}

} // namespace

class TestReadmeTour : public QObject {
    Q_OBJECT
private slots:
    void theFixtureMadeTheDemoOnAnotherDay()
    {
        Tour f;
        QVERIFY(madeOn() != defaultServerTime().date());
        QCOMPARE(f.db().serverNow(), QDateTime(madeOn(), QTime(10, 0)));
    }

    // "File > Corvane Registration" (and the worklist's button) opens the hospital patient list.
    void fileCorvaneRegistrationOpensThePatientList()
    {
        Tour f;
        shell::mdiCorvaneMenu w{*f.app};
        QVERIFY(w.mnuFile->actions().contains(w.mnuRegister));
        QCOMPARE(w.mnuRegister->text(), QString("Corvane Registration"));
        QCOMPARE(w.mnuFile->title(), QString("&File"));
    }

    // The patient list registers the tour's patients that are not the department's yet: Mrs.
    // Jacinto's visit of today and Mrs. Dizon, whose registration was revoked; Mr. Aquino and
    // Mr. Castillo are registered already.
    void thePatientListRegistersTheTourPatients_data()
    {
        QTest::addColumn<bool>("outPatient");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("Jacinto, out-patient 2874B") << true << "2874B" << QStringList{"000110/2874B"};
        QTest::newRow("Dizon, 2026-001204") << false << "2026-001204" << QStringList{"000104/2026-001204"};
        QTest::newRow("Aquino, registered") << false << "2026-001201" << QStringList{};
        QTest::newRow("Castillo, registered") << false << "2026-001203" << QStringList{};
    }
    void thePatientListRegistersTheTourPatients()
    {
        QFETCH(bool, outPatient);
        QFETCH(QString, idNum);
        QFETCH(QStringList, opened);
        Tour f;
        registration::frmSearch w(*f.app);
        QStringList calls;
        w.OpenRegistration = [&](const QString &h, const QString &i) { calls << h + "/" + i; };
        if (outPatient)
            w.optPatientType1->click();
        w.finishLoading();
        int row = -1;
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, 2) == idNum)
                row = r;
        QVERIFY2(row > 0, qPrintable(idNum + " is not listed"));
        w.mshflexList->setRow(row);
        emit w.mshflexList->dblClick();
        QCOMPARE(calls, opened);
        QCOMPARE(f.ui.texts(), opened.isEmpty() ? QStringList{"This patient is already registered as Corvane patient."}
                                                : QStringList{});
    }

    // AQUINO has a pending complete blood count and a creatinine processed today.
    void aquinoHasAPendingBloodCountAndACreatinineProcessedToday_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("L001 pending") << "L001" << "COMPLETE BLOOD COUNT (CBC)"
                                      << "The same exam had been requested at..." + onTheDay("07:45:00 AM") +
                                             "   and it is Pending...";
        QTest::newRow("L010 processed today") << "L010" << "CREATININE"
                                              << "This Request has been PROCCESSED TODAY AT " + onTheDay("09:30:00 AM") +
                                                     "! Do you wish to REPEAT it ?";
    }
    void aquinoHasAPendingBloodCountAndACreatinineProcessedToday()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, message);
        Tour f;
        f.app->hooks().set(chart::hooks::AskRemarks, [](chart::frmFinal &, const chart::RemarksRequest &) {
            return std::optional<chart::RemarksAnswers>(chart::RemarksAnswers{"N", "", "", "1", "1", "1", true, true});
        });
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        ui::CheckList &lab = *c->lstListLaboratory;
        QVERIFY(indexOf(lab, code) >= 0);
        QCOMPARE(chart::ReadPickListLine(lab.line(indexOf(lab, code))).name, chart::PickListName(name).trimmed());
        f.ui.clear();
        f.ui.answer(ui::Answer::No);
        click(lab, code);
        QCOMPARE(f.ui.texts(), QStringList{message});
        QVERIFY(!ticked(lab, code));
        QVERIFY(chart::BasketIsEmpty(*c->mshflexOrders));
        delete c;
    }

    // The lipid profile L003 is one row in the basket and covers its four members L004 to L007:
    // a member in the basket gives way to it, a member ticked after it is refused.
    void theLipidProfileIsOneRowCoveringItsFourMembers()
    {
        Tour f;
        f.app->hooks().set(chart::hooks::AskRemarks, [](chart::frmFinal &, const chart::RemarksRequest &) {
            return std::optional<chart::RemarksAnswers>(chart::RemarksAnswers{"N", "", "", "1", "1", "1", true, true});
        });
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        ui::CheckList &lab = *c->lstListLaboratory;
        ui::FlexGrid &basket = *c->mshflexOrders;
        click(lab, "L004");
        QCOMPARE(basketCodes(basket), QStringList{"L004"});
        f.ui.clear();
        click(lab, "L003");
        QCOMPARE(f.ui.texts(),
                 QStringList{"The Exam TOTAL CHOLESTEROL in the ORDER LIST is included in this Profile(LIPID PROFILE)"});
        QCOMPARE(basketCodes(basket), QStringList{"L003"});
        const ui::FlexGrid &members = *c->findChild<chart::RequestTab *>()->mshflexProfileList;
        QCOMPARE(column(members, 1), (QStringList{"L004", "L005", "L006", "L007"}));
        f.ui.clear();
        click(lab, "L006");
        QCOMPARE(f.ui.texts(), QStringList{"This Exam HDL CHOLESTEROL is included in this Profile(LIPID PROFILE)"});
        QCOMPARE(basketCodes(basket), QStringList{"L003"});
        delete c;
    }

    // Mr. Aquino's "Nurses Activity Request" tab: five processed, three with results, two pending,
    // the "BONE SCAN" another station's.
    void aquinosNursesActivity()
    {
        Tour f;
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", "2026-001201");
        QCOMPARE(c->mshflexProcessed[0]->Rows() - 1, 5);
        QCOMPARE(c->mshflexProcessed[2]->Rows() - 1, 3);
        QCOMPARE(column(*c->mshflexProcessed[1], 1), (QStringList{"COMPLETE BLOOD COUNT (CBC)", "BONE SCAN"}));
        QCOMPARE(c->mshflexProcessed[0]->TextMatrix(5, 4), onTheDay("07:45:00 AM"));
        delete c;
    }

    // The "Requests" button's list: FERNANDEZ must be registered first; RAMIREZ's visit 3010B
    // is processed once its KV007 without an amount is excluded.
    void incomingRequests_data()
    {
        QTest::addColumn<QString>("requestNum");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("FERNANDEZ") << "KV-0007701" << "Please register FERNANDEZ CORAZON as Corvane patient first.";
        QTest::newRow("RAMIREZ") << "KV-0007713" << "";
    }
    void incomingRequests()
    {
        QFETCH(QString, requestNum);
        QFETCH(QString, refusal);
        Tour f;
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        requests::frmCommunication w(*f.app);
        QVERIFY(w.LoadList());
        ui::FlexGrid &g = *w.mfgrdPatient;
        int row = -1;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, requests::frmCommunication::ColRequestNum) == requestNum)
                row = r;
        QVERIFY(row > 0);
        bool handedOver = false;
        f.ui.onDialog("frmProcessRequests", [&](QDialog &d) {
            handedOver = true;
            d.reject();
        });
        g.setRow(row);
        w.cmdChoose->click();
        QCOMPARE(handedOver, refusal.isEmpty());
        QCOMPARE(f.ui.texts(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
        if (!refusal.isEmpty())
            return;
        QCOMPARE(g.TextMatrix(row, 0), QString("3010B"));
        QCOMPARE(g.TextMatrix(row, 1), QString("RAMIREZ"));
    }

    void ramirezIsProcessedOnceKV007IsExcluded()
    {
        Tour f;
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        requests::frmProcessRequests w(*f.app);
        w.txtIdNum->setText("3010B");
        w.ShowPatientInfo();
        w.LoadRequests();
        ui::FlexGrid &list = *w.mshflexRequests;
        auto rowOf = [&](const QString &n) {
            for (int r = 1; r < list.Rows(); ++r)
                if (list.TextMatrix(r, requests::frmProcessRequests::ColRequestNum) == n)
                    return r;
            return -1;
        };
        QCOMPARE(column(list, requests::frmProcessRequests::ColRequestNum),
                 (QStringList{"KV-0007711", "KV-0007712", "KV-0007713"}));
        approveAs(f, "ADMIN", "corvane");
        w.ProcessRequests(true);
        QCOMPARE(f.ui.texts().size(), 1);
        QVERIFY2(f.ui.texts().first().startsWith("Zero amount is not allowed for processing"),
                 qPrintable(f.ui.texts().first()));
        list.setRow(rowOf("KV-0007713"));
        f.ui.clear();
        f.ui.answer(ui::Answer::Yes);
        w.Exclude();
        QCOMPARE(f.ui.texts(), QStringList{"Are you sure you want to exclude INTRA-AORTIC BALLOON PUMP INSERTION?"});
        f.ui.clear();
        approveAs(f, "ADMIN", "corvane");
        w.ProcessRequests(false);
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbNurseCommunicationFile WHERE RequestNum IN "
                               "('KV-0007711', 'KV-0007712') AND RecordStatus = 'X'").toInt(),
                 2);
    }

    // "File > Reprint NHI Census Report": 000202 has four cases, FERNANDEZ one; "File > Reprint
    // Request Form": BAUTISTA's and O'BRIEN's visit 2873B processed requests.
    void reprintLists_data()
    {
        QTest::addColumn<bool>("cases");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("found");
        QTest::newRow("census, 000202") << true << "Hospital No." << "000202" << 4;
        QTest::newRow("census, FERNANDEZ") << true << "Lastname" << "FERNANDEZ" << 1;
        QTest::newRow("request form, BAUTISTA") << false << "Lastname" << "BAUTISTA" << 5;
        QTest::newRow("request form, 2873B") << false << "ID No." << "2873B" << 2;
    }
    void reprintLists()
    {
        QFETCH(bool, cases);
        QFETCH(QString, typeText);
        QFETCH(QString, key);
        QFETCH(int, found);
        Tour f;
        const requests::ReprintSearch s = cases ? requests::SearchCases(*f.app, typeText, key)
                                                : requests::SearchRequests(*f.app, typeText, key);
        QCOMPARE(int(s.rows.size()), found);
    }

    // Charging: the next slip is C1010Ã; Mrs. Jacinto's visit 2874B lists slips C9105Ã to C9109Ã.
    void chargingSlips()
    {
        Tour f;
        QCOMPARE(charging::ChargeSlipReference(*charging::NextChargeSlipNumber(*f.app)), QString("C1010\u00C3"));
        charging_testing::prepareSave(f);
        auto w = charging_testing::openCharge(f, "000110", "2874B");
        QStringList slips;
        for (const QString &s : column(*w->mshflexList, 6))
            if (!s.isEmpty() && !slips.contains(s))
                slips << s;
        slips.sort();
        QCOMPARE(slips, (QStringList{"C9105\u00C3", "C9106\u00C3", "C9107\u00C3", "C9108\u00C3", "C9109\u00C3"}));
    }

    // The cash assessment numbers KV1001 next; 2026-001203 has pending, given, revoked and paid
    // lines. Mrs. Dizon's clinical lines: KV990 pending, KV991 given, KV992 revoked.
    void assessments()
    {
        Tour f;
        {
            db::Transaction tx(f.db());
            QCOMPARE(assessments::DrawAssessmentNumber(*f.app), QString("KV1001"));
        }
        std::vector<QVariantList> cash = assessments::AssessmentLines(*f.app, "2026-001203").readAll();
        QStringList statuses;
        for (const QString &s : field(cash, assessments::ListStatus - 1))
            statuses << s.trimmed().toUpper();
        for (const char *s : {"PENDING", "GIVEN", "REVOKED"})
            QVERIFY2(statuses.contains(QString::fromLatin1(s)), qPrintable(statuses.join(",")));
        std::vector<QVariantList> clinical = assessments::ClinicalAssessmentLines(*f.app, "2026-001204").readAll();
        QStringList lines;
        const QStringList numbers = field(clinical, assessments::ListNumber - 1);
        const QStringList states = field(clinical, assessments::ListStatus - 1);
        for (int i = 0; i < numbers.size(); ++i)
            if (!lines.contains(numbers[i] + "=" + states[i].trimmed()))
                lines << numbers[i] + "=" + states[i].trimmed();
        lines.sort();
        QCOMPARE(lines, (QStringList{"KV990=PENDING", "KV991=Given", "KV992=REVOKED"}));
        // KV991's revoke is refused, KV990's may go on.
        QCOMPARE(assessments::RevokeRefusal("Given", assessments::ClinicalLineTexts()),
                 assessments::ClinicalLineTexts().revokeGiven);
        QCOMPARE(assessments::RevokeRefusal("PENDING", assessments::ClinicalLineTexts()), QString());
    }
};

QTEST_MAIN(TestReadmeTour)
#include "tst_readme_tour.moc"
