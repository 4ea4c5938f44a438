// The clinical assessment's item entry: Enter by column (department, item by kind of department,
// quantity with the oxygen reading and the stat/holiday question, a doctor's fee) on the shared
// navigation of the assessment windows. An item is tried as the department's own service first,
// then in the department's examination list, the pharmacy or central supply; every priced line
// but a stock item or a doctor's fee passes through the remarks and specimen dialog.

#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentSteps.h"
#include "assessments/CashPricing.h"
#include "assessments/PsiReadingDialog.h"
#include "charging/EntryAmount.h"
#include "charging/EntryDoctorFee.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>

#include <optional>

namespace assessments {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
const QString kOxygen = QStringLiteral("OX");
const QString kDoctorsFee = QStringLiteral("MD");
const QString kLaboratory = QStringLiteral("LB");
const QString kSupplyLocation = QStringLiteral("21");
constexpr int kLastItemCell = 16;

using Search = Dernival::clsCodeSearch;

// An examination picked from a department's own list.
struct Exam {
    QString code, name;
    Dernival::ServiceRates rates;
};

// The kind of the department's own examination list (laboratory, x-ray, ultrasound, CT, heart
// station, nuclear medicine, physical therapy, pulmonary); nullopt for a department without one.
std::optional<int> ExamKind(const QString &department)
{
    static const QMap<QString, int> kinds = {
        {QStringLiteral("LB"), Search::LabExam},   {QStringLiteral("XR"), Search::XrayExam},
        {QStringLiteral("US"), Search::UltraExam}, {QStringLiteral("CT"), Search::CTExam},
        {QStringLiteral("HS"), Search::HSExam},    {QStringLiteral("NU"), Search::NuclearExam},
        {QStringLiteral("PT"), Search::PTExam},    {QStringLiteral("PA"), Search::RTSExam}};
    const auto kind = kinds.constFind(department);
    return kind == kinds.constEnd() ? std::nullopt : std::optional<int>(*kind);
}

// The examination the search of `kind` found.
Exam FoundExam(const Search &s, int kind)
{
    switch (kind) {
    case Search::LabExam: return {s.LabExamRecord.ResultCode, s.LabExamRecord.LabExam, s.LabExamRecord};
    case Search::XrayExam: return {s.XrayExamRecord.ResultCode, s.XrayExamRecord.XrayExam, s.XrayExamRecord};
    case Search::UltraExam: return {s.UltrasoundRecord.ResultCode, s.UltrasoundRecord.UltraExam, s.UltrasoundRecord};
    case Search::CTExam: return {s.CTExamRecord.ResultCode, s.CTExamRecord.CTExam, s.CTExamRecord};
    case Search::HSExam: return {s.HSExamRecord.ResultCode, s.HSExamRecord.HSExam, s.HSExamRecord};
    case Search::NuclearExam: return {s.NuclearExamRecord.ResultCode, s.NuclearExamRecord.NuclearExam, s.NuclearExamRecord};
    case Search::PTExam: return {s.PTExamRecord.ResultCode, s.PTExamRecord.PTExam, s.PTExamRecord};
    default: return {s.RTSExamRecord.ResultCode, s.RTSExamRecord.RTSExam, s.RTSExamRecord};
    }
}

bool isRateLetter(const QString &letter)
{
    return letter.size() == 1 && letter.at(0) >= QLatin1Char('A') && letter.at(0) <= QLatin1Char('H');
}

// The rate letter of services and examinations: "A" for every out-patient or emergency visit,
// else the room's class, looked up at every item.
QString ClinicalRateLetter(shell::AppState &app, const QString &idNum, const QString &room)
{
    if (idNum.trimmed().endsWith(QLatin1Char('B')))
        return QStringLiteral("A");
    return shell::GetRoomClassification(app, room);
}

} // namespace

// ---- keys ------------------------------------------------------------------------------------

EntryNavigation frmAssessmentClinical::navigation()
{
    EntryNavigation nav;
    nav.enter = {{1, [this](int r) { return DepartmentStep(r); }},
                 {2, [this](int r) { return ItemStep(r); }},
                 {4, [this](int r) { return QuantityStep(r); }},
                 {5, [this](int r) { return UnitPriceStep(r); }}};
    nav.lastColumn = [this](int row) {
        return LastColumn(true, m_app.AllowPriceEdit, mshflexEntry->TextMatrix(row, 1).trimmed() == kDoctorsFee);
    };
    nav.lastOpenColumn = mshflexEntry->Cols() - 1;
    return nav;
}

QString frmAssessmentClinical::rowAmount(int row, const QString &amount) const
{
    const ui::EntryGrid &g = *mshflexEntry;
    if (g.TextMatrix(row, 1).trimmed() == kDoctorsFee && ui::fmt::val(g.TextMatrix(row, 5)) <= 0)
        return QString();
    return amount;
}

// ---- department ------------------------------------------------------------------------------

bool frmAssessmentClinical::DepartmentStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    g.setTextMatrix(row, 1, txtEntry->text());
    if (g.CheckDepartment(txtEntry->text().trimmed()))
        return true;
    m_app.ui().info(QStringLiteral("Department code does not exist!"), kNotification);
    // The whole row goes, its number too; the editor keeps what was typed.
    for (int c = 0; c < g.Cols(); ++c)
        g.setTextMatrix(row, c, QString());
    return false;
}

// ---- item ------------------------------------------------------------------------------------

bool frmAssessmentClinical::ItemStep(int row)
{
    // Examination lists, pharmacy and central supply are tried only after the department's own
    // services; a stock department and "MD" never reach them.
    const ItemRoad road = ItemRoadOf(*mshflexEntry, row);
    if (road == ItemRoad::Unlisted)
        return true;
    const bool entered = road == ItemRoad::Stock ? StockItem(row) : road == ItemRoad::Doctor ? DoctorItem(row)
                                                                                              : ServiceItem(row);
    if (entered)
        KeepStatAnswer(*mshflexEntry, row, false);
    return entered;
}

bool frmAssessmentClinical::StockItem(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString location = m_app.RevenueLocationID;
    Farvique::DrugItem &drug = charging::requireComponent(m_app.DrugComponent, Farvique::clsDrug::ProgId).Drug;
    if (ui::fmt::val(txtEntry->text()) <= 0)
        charging::requireComponent(m_app.DrugListPlain, Galmoret::clsListDrugs::ProgId).ShowList(txtEntry, false, location);
    if (!drug.SearchDrug(txtEntry->text(), location)) {
        m_app.ui().info(QStringLiteral("Code does not exist!"), kNotification);
        return false;
    }
    txtEntry->setText(drug.DrugCode);
    if (g.Check_Code(txtEntry->text())) {
        m_app.ui().info(QStringLiteral("Can't charge the same Medicine/Supply!"), kNotification);
        g.setTextMatrix(row, 3, QString());
        return false;
    }
    g.setTextMatrix(row, 2, drug.DrugCode);
    g.setTextMatrix(row, 3, drug.DrugName + QLatin1Char(' ') + drug.Description);
    // A package ("P" last) is priced by the window's own admission's room class, A to E; any other
    // item at its in-patient price, for every patient.
    const QString code = g.TextMatrix(row, 2).trimmed();
    g.setTextMatrix(row, 5, code.endsWith(QLatin1Char('P'))
                                ? shell::GetPackageRate(m_app, code, ClinicalRateLetter(m_app, txtId->text(), txtRoom->text()))
                                : ui::fmt::plain(drug.Invent.SellingPriceIn));
    g.setTextMatrix(row, 4, QStringLiteral("1"));
    g.setTextMatrix(row, 6, ui::fmt::plain(ui::fmt::val(g.TextMatrix(row, 4)) * ui::fmt::val(g.TextMatrix(row, 5))));
    g.setTextMatrix(row, 7, location);
    g.setTextMatrix(row, 8, QString());
    return PriceCheck(row);
}

bool frmAssessmentClinical::DoctorItem(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    Search &search = charging::requireComponent(m_app.CodeSearch, Search::ProgId);
    if (!search.SearchListing(Search::Doctor, txtEntry->text()))
        return false;
    const Dernival::CodeRecord &doctor = search.DoctorRecord;
    txtEntry->setText(doctor.ResultCode);
    g.setTextMatrix(row, 2, doctor.ResultCode);
    g.setTextMatrix(row, 3, doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    // The fee is typed in the unit price; until then the row has no amount and is not complete.
    g.setTextMatrix(row, 5, QStringLiteral("0"));
    g.setTextMatrix(row, 6, rowAmount(row, g.TextMatrix(row, 6)));
    return true;
}

bool frmAssessmentClinical::ServiceItem(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    ui::Ui &ui = m_app.ui();
    Search &search = charging::requireComponent(m_app.CodeSearch, Search::ProgId);
    const QString department = g.TextMatrix(row, 1).trimmed();
    const QString typed = txtEntry->text().trimmed();
    const auto price = [&](const Dernival::ServiceRates &rates) {
        const QString letter = ClinicalRateLetter(m_app, txtId->text(), txtRoom->text());
        if (isRateLetter(letter))
            g.setTextMatrix(row, 5, ui::fmt::plain(rates.rate(letter)));
    };
    search.OtherSectionID = department;
    if (search.SearchListing(Search::OtherRevenue, typed)) {
        const Search::OtherRevenueRow record = search.OtherRevenueRecord;
        txtEntry->setText(record.ResultCode);
        if (g.Check_Code(txtEntry->text())) {
            ui.info(QStringLiteral("Can't charge the same service!"), kNotification);
            return false;
        }
        g.setTextMatrix(row, 2, record.ResultCode);
        g.setTextMatrix(row, 3, record.OtherRevenue);
        if (m_app.PatientSearch)
            m_app.PatientSearch->RefreshAdmission();
        price(record);
        return PricedItem(row);
    }
    if (const std::optional<int> kind = ExamKind(department)) {
        // Nothing taken from the list: nothing written, nothing said.
        if (!search.SearchListing(*kind, typed))
            return false;
        const Exam exam = FoundExam(search, *kind);
        txtEntry->setText(exam.code);
        g.setTextMatrix(row, 3, exam.name);
        g.setTextMatrix(row, 2, exam.code);
        price(exam.rates);
        if (department == QLatin1String("XR") &&
            ui.message(QStringLiteral("Use Portable Machine?"), ui::Buttons::YesNo, ui::Icon::Information,
                       kConfirmation) == ui::Answer::Yes)
            g.setTextMatrix(row, 5, ui::fmt::plain(ui::fmt::val(g.TextMatrix(row, 5)) + 100));
        return PricedItem(row);
    }
    const bool pharmacy = department == QLatin1String("PH");
    if (!pharmacy && department != QLatin1String("CS"))
        return AmountAndRemarks(row); // the item columns stay as they were
    Farvique::DrugItem &drug = charging::requireComponent(m_app.DrugComponent, Farvique::clsDrug::ProgId).Drug;
    bool found;
    if (pharmacy) {
        found = drug.SearchDrug(txtEntry->text());
    } else {
        charging::requireComponent(m_app.DrugListPlain, Galmoret::clsListDrugs::ProgId)
            .ShowList(txtEntry, false, kSupplyLocation);
        found = drug.SearchDrug(txtEntry->text(), kSupplyLocation);
    }
    if (!found) {
        ui.info(QStringLiteral("Code does not exist!"), kNotification);
        return false;
    }
    if (drug.Status) {
        ui.warning(pharmacy ? QStringLiteral("Record is inactive. Please enter an active item.")
                            : QStringLiteral("Record is inactive. Please check build file of items."),
                   kNotification);
        return false;
    }
    txtEntry->setText(drug.DrugCode);
    g.setTextMatrix(row, 3, drug.DrugName + QLatin1Char(' ') + drug.Description);
    g.setTextMatrix(row, 2, drug.DrugCode);
    g.setTextMatrix(row, 5, ui::fmt::plain(drug.Invent.SellingPriceIn));
    return PricedItem(row);
}

bool frmAssessmentClinical::PricedItem(int row)
{
    mshflexEntry->setTextMatrix(row, 8, QString());
    mshflexEntry->setTextMatrix(row, 4, QStringLiteral("1"));
    return AmountAndRemarks(row);
}

bool frmAssessmentClinical::AmountAndRemarks(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    g.setTextMatrix(row, 6, ui::fmt::plain(ui::fmt::val(g.TextMatrix(row, 4)) * ui::fmt::val(g.TextMatrix(row, 5))));
    AskRemarks(row);
    return PriceCheck(row);
}

bool frmAssessmentClinical::PriceCheck(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    if (ui::fmt::val(g.TextMatrix(row, 5)) > 0)
        return true;
    TellZeroPrice(m_app.ui());
    for (int c = 1; c <= kLastItemCell; ++c)
        g.setTextMatrix(row, c, QString());
    txtEntry->clear();
    g.setRowCol(row, 1);
    g.EnterCell();
    return false;
}

// ---- quantity, stat, unit price ----------------------------------------------------------------

bool frmAssessmentClinical::QuantityStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    ui::Ui &ui = m_app.ui();
    const QString department = g.TextMatrix(row, 1).trimmed();
    const QString typed = txtEntry->text();
    // A stat surcharge beyond what a bill holds leaves the row as it was before this Enter.
    const RowCells before(g, row, kLastItemCell);
    // The reading's flag is the row's own (column 11): a priced reading keeps its amount as the base.
    if (department == kOxygen) {
        const OxygenPricing priced = PriceOxygenRow(m_app, g, row, typed, this, ReadingPrice::PerHundred);
        if (priced == OxygenPricing::Refused)
            return false;
        if (StatStep(row, priced == OxygenPricing::ByReading))
            return true;
        before.restore();
        txtEntry->hide();
        return false;
    }
    const ui::TypedNumber typedQuantity = ui::typedNumber(typed);
    const double quantity = typedQuantity.value;
    if (department == kLaboratory) {
        const double limit = shell::GetLabExamMaxQty(m_app, g.TextMatrix(row, 2));
        if (quantity <= 0 || quantity > limit) {
            ui.info(QStringLiteral("Quantity should be > 0 and <= ") + ui::fmt::plain(limit) + QStringLiteral("!"),
                    kNotification);
            txtEntry->hide();
            return false;
        }
    } else if (quantity <= 0) {
        ui.info(QStringLiteral("Quantity should be greater than Zero(0)!"), kNotification);
        txtEntry->hide();
        return false;
    }
    const double amount = quantity * CellNumber(g.TextMatrix(row, 5));
    if (!ui::withinBill(ui, {quantity, amount}, kNotification)) {
        txtEntry->hide();
        return false;
    }
    g.setTextMatrix(row, 6, rowAmount(row, ui::fmt::plain(amount)));
    g.setTextMatrix(row, 4, typedQuantity.cell);
    if (StatStep(row, false))
        return true;
    before.restore();
    txtEntry->hide();
    return false;
}

bool frmAssessmentClinical::StatStep(int row, bool pricedByReading)
{
    if (!m_app.IsStat)
        return true;
    ui::EntryGrid &g = *mshflexEntry;
    const bool stat = AskStat(m_app.ui());
    // 30 per cent of one unit price, once per row; a reading's amount is kept as the base.
    const std::optional<QString> amount = CheckedStatAmount(
        m_app.ui(), {g.TextMatrix(row, 4), g.TextMatrix(row, 5), pricedByReading, g.TextMatrix(row, 6), true}, stat);
    if (!amount)
        return false;
    g.setTextMatrix(row, 6, rowAmount(row, *amount));
    KeepStatAnswer(g, row, stat);
    return true;
}

bool frmAssessmentClinical::UnitPriceStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // An oxygen row is priced by its quantity or its reading; the typed text is not kept.
    if (g.TextMatrix(row, 1).trimmed() == kOxygen || g.TextMatrix(row, 11).trimmed() == QLatin1String("1"))
        return true;
    // A price taken is above 0: the amount is the row's, surcharge included.
    return charging::ApplyUnitPrice(m_app.ui(), g, txtEntry->text(), row, kNotification,
                                    [this, &g, row](const QString &price) {
                                        return AmountWithRowStat(m_app.ui(), g, row, price, true);
                                    });
}

} // namespace assessments
