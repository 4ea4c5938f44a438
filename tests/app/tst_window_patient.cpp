// Every window that holds a patient of its own takes that patient's values: with every
// program-wide patient value (the selected patient, the chart's values, the receivable values, the
// patient type a list of out-patients left) and the patient search component set to another
// patient's, each entry window's pricing, save and print still take its own patient's rate
// letter, patient type, membership, admission type, company and attending doctor. A row per
// window.

#include "app/InstallWindows.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "chart/ChartTestSupport.h"
#include "chart/requests/OrderBasket.h"
#include "charging/frmCharge.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/demo/DemoData.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmTranscription.h"
#include "receivables/frmRecievable.h"
#include "requests/frmRemarks.h"
#include "requests/frmRequest.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/ChartRoads.h"
#include "support/EntryDriver.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/report/ReportDocument.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace testing_support;

namespace {

// The windows' own patient: Mr. Aquino, in-patient of room P301 (class C), an NHI member on his
// own account ("PERSONAL"), a REGULAR admission under doctor 1001.
const QString kHosp = QStringLiteral("000101");
const QString kId = QStringLiteral("2026-001201");

// Another window's patient, set once the window is open: Mrs. Dizon's admission (room S201 of
// class B, an employed member on a company account, admitted through the emergency room under
// doctor 1003) in every program-wide patient value and in the patient search component, whose
// out-patient visit is another patient's billed one; the patient type a list of out-patients left.
void selectAnotherPatient(Fixture &f)
{
    shell::AppState &a = *f.app;
    f.db().execute("UPDATE PATIENT_DATA..tbPatient SET AdmissionType = 'EMERGENCY' WHERE IDNum = '2026-001204'");
    QVERIFY(a.PatientSearch->ValidatePatientAndAdmission("000104", "2026-001204").admission);
    QVERIFY(a.PatientSearch->PatientClass().clsOutPatient().OpenOutPatient("000109", "2873B"));
    a.PatientType = "O";
    a.SelectedHospNum = a.ReceivableHospNum = "000104";
    a.SelectedIDNum = a.ReceivableIDNum = "2026-001204";
    a.SelectedPatientName = "DIZON ,TERESITA LOPEZ";
    a.RoomID = "S201";
    a.RoomClassID = "B";
    a.RoomRate = "2800.00";
    a.AccountNumber = "C002";
    a.PatientCompany = a.ReceivableCompany = "MAXICARE HEALTHCARE CORP.";
    a.Membership = a.ReceivableMembership = "EMPLOYED-PRIVATE";
    a.AdmissionType = a.ReceivableAdmissionType = "EMERGENCY";
    a.AttendingDoctor = "1003";
}

// The program with its windows installed, slips printed, and the chart open on Mr. Aquino.
struct World {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    QPointer<chart::frmFinal> chart;
    QString doctorPreset; // the code the requesting-doctor prompt started from

    explicit World(const QString &setUp = QString())
    {
        if (!setUp.isEmpty())
            f.db().execute(setUp);
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = 1, "
                       "IsAllowClinicalAssessmentWithoutValidation = 1");
        f.app->LoadHospitalSettings();
        app::installWindows(*f.app, main);
        loadEntryComponents(f);
        chart = chart_testing::openChart(f, kHosp, kId);
        approveAs(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
        f.ui.onDialog("frmRequestingDoctor", [this](QDialog &d) {
            auto *code = d.findChild<QLineEdit *>("txtRequestingDoctor(1)");
            doctorPreset = code->text();
            code->setText("1004");
            QTest::keyClick(code, Qt::Key_Return);
            d.findChild<QPushButton *>("cmdOption")->click();
        });
        f.ui.onDialog("frmRemarks", [](QDialog &d) {
            QTest::mouseClick(static_cast<requests::frmRemarks &>(d).Command1, Qt::LeftButton);
        });
    }
    ~World()
    {
        delete openWindowOf<charging::frmCharge>();
        delete openWindowOf<assessments::frmCashAssessment>();
        delete openWindowOf<assessments::frmAssessmentClinical>();
        delete chart;
    }

    // Types the text into the grid's editor on the cell and presses Enter.
    static void key(ui::EntryGrid &g, int row, int col, const QString &text)
    {
        g.setRowCol(row, 0);
        g.setRowCol(row, col);
        g.editor()->setText(text);
        QTest::keyClick(g.editor(), Qt::Key_Return);
    }
    // The slip's membership, company and admission type.
    QString slip()
    {
        if (!f.app->CurrentReport)
            return "no slip: " + f.ui.texts().join(" / ");
        const auto value = [this](int i) { return f.app->CurrentReport->parameterValue(i).value_or(QVariant()).toString(); };
        return value(4) + "|" + value(5) + "|" + value(11);
    }
    // The patient type, requesting doctor and count of the request rows sent for the patient
    // to the department.
    QStringList sent(const QString &department)
    {
        db::RowSet rs = f.db().query("SELECT PatientType FROM STATION..tbNurseLogBook WHERE IDNum = ? AND "
                                     "RevenueID = ? AND TransDate = '2026-12-14 10:00:00'",
                                     {kId, department});
        QStringList types;
        while (rs.next())
            types << rs.text("PatientType");
        return {"requests=" + QString::number(types.size()), "type=" + types.join(","), "doctor=" + doctorPreset};
    }
};

// The item typed under the department on row 1 of an entry window holding the patient, once
// another patient is selected; then Save. Its price and the slip printed.
template <class Window> QStringList priceAndSlip(World &w, Window &e, const QString &department, const QString &item)
{
    selectAnotherPatient(w.f);
    World::key(*e.mshflexEntry, 1, 1, department);
    World::key(*e.mshflexEntry, 1, 2, item);
    const QString price = e.mshflexEntry->TextMatrix(1, 5);
    e.Command1[0]->click();
    return {"price=" + price, "slip=" + w.slip()};
}

// The window the chart's button opens for its patient.
template <class Window> QPointer<Window> openedByChart(World &w, chart::frmFinal::ActionButton button)
{
    w.chart->cmdNextPatient_Click(button);
    return openWindowOf<Window>(true);
}

QStringList chargingEntry(World &w)
{
    QPointer<charging::frmCharge> c = openedByChart<charging::frmCharge>(w, chart::frmFinal::ChargingEntry);
    if (!c)
        return {"no window"};
    const QStringList seen = priceAndSlip(w, *c, "KV", "KV001");
    return {seen[0], "doctor=" + w.doctorPreset, seen[1]};
}

QStringList receivableUpdate(World &w)
{
    receivables::frmRecievable r(*w.f.app);
    r.show();
    w.f.app->ReceivableHospNum = kHosp;
    w.f.app->ReceivableIDNum = kId;
    r.LoadReceivablePatient();
    r.Command1[0]->setEnabled(true); // as the patient search's pick leaves it
    return priceAndSlip(w, r, "KV", "KV001");
}

QStringList cashAssessment(World &w)
{
    QPointer<assessments::frmCashAssessment> c =
        openedByChart<assessments::frmCashAssessment>(w, chart::frmFinal::CashAssessmentEntry);
    return c ? priceAndSlip(w, *c, "KV", "KV001") : QStringList{"no window"};
}

QStringList clinicalAssessment(World &w)
{
    w.f.db().execute("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('CS01', 'CLPACK1P', 40)");
    w.f.ui.onDialog("frmListDrugs", pickFromList("CLPACK1P"));
    QPointer<assessments::frmAssessmentClinical> c =
        openedByChart<assessments::frmAssessmentClinical>(w, chart::frmFinal::ClinicalAssessment);
    if (!c)
        return {"no window"};
    c->lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{"CS", "CENTRAL SUPPLY"}));
    return priceAndSlip(w, *c, "CS", "PROCEDURE PACK");
}

// The supply and medicine windows the chart opens: a complete row typed, then Save.
template <class Window> QStringList supplies(World &w, const QString &department, const QStringList &row,
                                             const std::function<void()> &open)
{
    const QString name = QString::fromLatin1(Window::staticMetaObject.className()).section("::", -1);
    w.f.ui.onDialog(name, [&row](QDialog &d) {
        auto &e = static_cast<Window &>(d);
        for (int c = 0; c < row.size(); ++c)
            e.mshflexEntry->setTextMatrix(1, c + 1, row[c]);
        e.cmdMedOption[0]->click();
    });
    selectAnotherPatient(w.f);
    open();
    return w.sent(department);
}

QStringList pharmacyRequest(World &w)
{
    return supplies<pharmacy::frmPHEntry>(w, "PH", {"MED004", "CLOPIDOGREL 75 MG TABLET", "OD", "1", "45"},
                                          [&w] { w.chart->PharmacyChargeRoad(); });
}

QStringList centralSupplyRequest(World &w)
{
    return supplies<pharmacy::frmCSREntry>(w, "CS", {"40101", "DISPOSABLE SYRINGE 10 ML, LUER LOCK", "", "2", "36"},
                                           [&w] { w.chart->CentralSupplyRoad(); });
}

QStringList transcriptionNotes(World &w)
{
    pharmacy::frmTranscription t(*w.f.app, w.chart->patientHeader());
    t.show();
    selectAnotherPatient(w.f);
    const QStringList row{"MED004", "CLOPIDOGREL 75 MG TABLET", "OD", "1", "45"};
    for (int c = 0; c < row.size(); ++c)
        t.mshflexEntry->setTextMatrix(1, c + 1, row[c]);
    t.cmdMedOption[0]->click();
    db::RowSet rs = w.f.db().query("SELECT PatientType, DoctorID FROM STATION..tbNurseTranscriptionNotes "
                                   "WHERE IDNum = ? AND ItemID = 'MED004' AND TransDate = '2026-12-14 10:00:00'",
                                   {kId});
    if (!rs.next())
        return {"no notes"};
    return {"type=" + rs.text("PatientType"), "doctor=" + rs.text("DoctorID")};
}

QStringList freeRequest(World &w)
{
    requests::frmRequest r(*w.f.app, *w.chart);
    r.txtDept->setText("MI");
    r.Department = "MI";
    r.show();
    selectAnotherPatient(w.f);
    World::key(*r.mshflexEntry, 1, 1, "MI01");
    return {"price=" + r.mshflexEntry->TextMatrix(1, 4)};
}

QStringList requestTab(World &w)
{
    chart::BasketRow row;
    row.dept = "XR";
    row.code = "X001";
    row.description = "CHEST PA";
    row.qty = "1";
    row.amount = "520";
    row.stat = "N";
    row.specimen = "0";
    row.amPickUp = "0";
    chart::AddBasketRow(*w.chart->mshflexOrders, row);
    selectAnotherPatient(w.f);
    w.chart->cmdSave->click();
    return w.sent("XR");
}

// The chart's statement of account (F11): its room rate and company.
QStringList statementOfAccount(World &w)
{
    selectAnotherPatient(w.f);
    QTest::keyClick(w.chart->txtId, Qt::Key_F11);
    if (!w.f.app->CurrentReport)
        return {"no statement: " + w.f.ui.texts().join(" / ")};
    const auto value = [&w](int i) { return w.f.app->CurrentReport->parameterValue(i).value_or(QVariant()).toString(); };
    return {"rate=" + value(10), "company=" + value(5)};
}

} // namespace

class TestWindowPatient : public QObject {
    Q_OBJECT
private slots:
    void eachWindowKeepsItsOwnPatient_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("setUp"); // what lets the chart open the window for him
        QTest::addColumn<QStringList>("expected");
        const QString slip = "slip=NHI|PERSONAL|REGULAR";
        const QStringList sent{"requests=1", "type=I", "doctor=1001"};
        QTest::newRow("charging entry") << "charging" << "" << QStringList{"price=21000", "doctor=1001", slip};
        QTest::newRow("receivable update") << "receivable" << "" << QStringList{"price=21000", slip};
        QTest::newRow("cash assessment")
            << "cash" << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyKV = 0 WHERE IDNum = '2026-001201'"
            << QStringList{"price=21000", slip};
        QTest::newRow("clinical assessment") << "clinical" << "" << QStringList{"price= 4100", slip};
        QTest::newRow("pharmacy request") << "pharmacy" << "" << sent;
        QTest::newRow("central supply request") << "central supply" << "" << sent;
        QTest::newRow("transcription notes") << "transcription" << "" << QStringList{"type=I", "doctor=1001"};
        QTest::newRow("free request entry") << "free request" << "" << QStringList{"price=9400"};
        QTest::newRow("request tab") << "request tab" << "" << QStringList{"requests=1", "type=I", "doctor=1001"};
        QTest::newRow("statement of account") << "statement" << "" << QStringList{"rate=4500.00", "company=PERSONAL"};
    }
    void eachWindowKeepsItsOwnPatient()
    {
        QFETCH(QString, window);
        QFETCH(QString, setUp);
        QFETCH(QStringList, expected);
        World w(setUp);
        QVERIFY(w.chart);
        const QMap<QString, std::function<QStringList(World &)>> drive{
            {"charging", chargingEntry},
            {"receivable", receivableUpdate},
            {"cash", cashAssessment},
            {"clinical", clinicalAssessment},
            {"pharmacy", pharmacyRequest},
            {"central supply", centralSupplyRequest},
            {"transcription", transcriptionNotes},
            {"free request", freeRequest},
            {"request tab", requestTab},
            {"statement", statementOfAccount},
        };
        QCOMPARE(drive.value(window)(w), expected);
    }
};

QTEST_MAIN(TestWindowPatient)
#include "tst_window_patient.moc"
