/*
 * Answers the free request entry window's questions without touching its widgets. PickExam runs
 * the code search listing that the trimmed department selects and packs the found record into an
 * ExamPick, whose rateFor turns a patient rate letter into cell text. MaxQuantity and
 * CheckQuantity bound the typed quantity, and QuantityAmount prices it at the row's rate. The
 * closed-column array is built on opening and rebuilt by ClosedColumnsAfter once an examination's
 * maximum is known. EntryBasketRow and CopyProfiles carry finished entry rows and profiles into
 * the chart's structures.
 */
#include "requests/FreeRequest.h"

#include "chart/requests/OrderBasket.h"
#include "components/Dernival/clsCodeSearch.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"

#include <cmath>

namespace requests::freerequest {

namespace {

// These three codes choose the laboratory, x-ray and ultrasound branches of PickExam and
// MaxQuantity; the comparison is against the trimmed department.
const QString kLab = QStringLiteral("LB");
const QString kXray = QStringLiteral("XR");
const QString kUltrasound = QStringLiteral("US");

} // namespace

QString ExamPick::rateFor(const QString &letter) const
{
    const QString l = letter.trimmed();
    // Only a single letter from A up to lastLetter is priced, compared by character code: with
    // lastLetter F, " C " trims to "C" and is priced, while "G" or a lowercase "c" (above "F")
    // gives "".
    if (l.size() != 1 || l.at(0) < QLatin1Char('A') || l.at(0) > lastLetter)
        return QString();
    return ui::fmt::plain(rates.rate(l));
}

bool HasExamTable(const QString &department)
{
    const QString d = department.trimmed();
    return d == kLab || d == kXray || d == kUltrasound;
}

std::optional<ExamPick> PickExam(shell::AppState &app, const QString &department, const QString &key)
{
    using Search = Dernival::clsCodeSearch;
    Search &search = *app.CodeSearch;
    const QString d = department.trimmed();
    const QString typed = key.trimmed();
    // Every examination table prices letters A to F; only the service-item branch below uses H.
    const QChar examLast = QLatin1Char('F');
    ExamPick pick;
    if (d == kLab) {
        // A false SearchListing means nothing was chosen; the record fields are read only after a
        // success.
        if (!search.SearchListing(Search::LabExam, typed))
            return std::nullopt;
        const auto &r = search.LabExamRecord;
        pick = {r.ResultCode, r.LabExam, r, examLast, r.LabSectionID};
    } else if (d == kXray) {
        if (!search.SearchListing(Search::XrayExam, typed))
            return std::nullopt;
        const auto &r = search.XrayExamRecord;
        pick = {r.ResultCode, r.XrayExam, r, examLast, std::nullopt};
    } else if (d == kUltrasound) {
        if (!search.SearchListing(Search::UltraExam, typed))
            return std::nullopt;
        const auto &r = search.UltrasoundRecord;
        pick = {r.ResultCode, r.UltraExam, r, examLast, std::nullopt};
    } else {
        // Set on the search before SearchListing is called, so the department is in place when the
        // other-revenue listing runs.
        search.OtherSectionID = d;
        if (!search.SearchListing(Search::OtherRevenue, typed))
            return std::nullopt;
        const auto &r = search.OtherRevenueRecord;
        pick = {r.ResultCode, r.OtherRevenue, r, QLatin1Char('H'), std::nullopt};
    }
    return pick;
}

std::optional<double> MaxQuantity(shell::AppState &app, const QString &department, const QString &code)
{
    const QString d = department.trimmed();
    const QString c = code.trimmed();
    if (d == kLab)
        return shell::GetLabExamMaxQty(app, c);
    if (d == kXray)
        return shell::GetXrayExamMaxQty(app, c);
    if (d == kUltrasound)
        return shell::GetUltrasoundExamMaxQty(app, c);
    // Departments outside these three get no maximum of their own.
    return std::nullopt;
}

Quantity CheckQuantity(const QString &typed, double maximum)
{
    const double value = ui::fmt::val(typed);
    Quantity q;
    // A whole number in 1..maximum passes: "3" with maximum 5 gives value 3 and no message, while
    // "2.5", "0" or "6" fall through to a refusal.
    if (value > 0 && value <= maximum && value == std::floor(value)) {
        q.value = int(value);
        return q;
    }
    // A maximum of exactly 1 gets its own wording; any other maximum is quoted in the general
    // message.
    if (maximum == 1)
        q.message = QStringLiteral("You can only enter one(1) as quantity for this procedure.");
    else
        // The maximum with the place of its sign: a blank before a positive number.
        q.message = QStringLiteral("Quantity should be > 0 and <= ") + (maximum >= 0 ? QStringLiteral(" ") : QString()) +
                    ui::fmt::plain(maximum) + QStringLiteral("!");
    return q;
}

QString QuantityAmount(int quantity, const QString &rate)
{
    // The rate text is read as a number and multiplied: quantity 3 at rate "150" gives the plain
    // text of 450.
    return ui::fmt::plain(quantity * ui::fmt::val(rate));
}

std::array<int, 8> OpeningClosedColumns(const QString &department)
{
    static const QStringList withQuantity = {kLab, kXray, kUltrasound, QStringLiteral("CT"), QStringLiteral("MI"),
                                             QStringLiteral("MR")};
    if (withQuantity.contains(department.trimmed()))
        return {2, 4, 5, 0, 0, 0, 0, 0};
    return {2, 3, 4, 5, 0, 0, 0, 0};
}

std::array<int, 8> ClosedColumnsAfter(double maximum, std::array<int, 8> current)
{
    // Only entries 0 to 3 are touched; a maximum above 1 rewrites entries 0 to 2 and keeps entry
    // 3, so an opening {2,3,4,5} becomes {2,4,5,5} after maximum 3.
    current[0] = 2;
    if (maximum > 1) {
        current[1] = 4;
        current[2] = 5;
    } else {
        // A maximum of 1 or less closes the quantity column 3 as well.
        current[1] = 3;
        current[2] = 4;
        current[3] = 5;
    }
    return current;
}

chart::BasketRow EntryBasketRow(const QString &department, const QStringList &entryCells)
{
    // QStringList::value returns an empty string past the end, so a short entry row yields blank
    // basket fields.
    auto cell = [&entryCells](int c) { return entryCells.value(c); };
    chart::BasketRow row;
    // Entry column 0 is not read; the department comes from the argument.
    row.dept = department.trimmed();
    row.code = cell(1);
    row.description = cell(2);
    row.qty = cell(3);
    row.amount = cell(4);
    row.section = cell(5);
    row.stat = cell(6);
    row.remarks = cell(7);
    row.specimen = cell(8);
    row.transplant = cell(9);
    row.dialysis = cell(10);
    row.amPickUp = cell(11);
    row.portable = cell(12);
    row.reason = cell(13);
    return row;
}

void CopyProfiles(const ui::FlexGrid &from, ui::FlexGrid &to)
{
    // A grid whose first data cell is blank and which holds at most one data row counts as empty.
    if (from.TextMatrix(1, 1).isEmpty() && from.Rows() <= 2)
        return;
    for (int r = 1; r < from.Rows(); ++r) {
        int target = 1;
        // Row 1 of the target is reused while its first cell is blank; once it is filled, each
        // further profile is appended as a new last row.
        if (!to.TextMatrix(1, 1).isEmpty()) {
            to.setRows(to.Rows() + 1);
            target = to.Rows() - 1;
        }
        for (int c = 1; c <= 4; ++c)
            to.setTextMatrix(target, c, from.TextMatrix(r, c));
    }
}

} // namespace requests::freerequest
