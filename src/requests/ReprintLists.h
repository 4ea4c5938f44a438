#pragma once
// The main window's two reprint lists without widgets: the search type codes, the checks before a
// search and before a reprint, the two searches, and the two reprints (the census charging report
// of a department case, the request form of a processed request). A failing database call raises
// db::DbError; a report that cannot be opened raises ui::report::ReportError.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace db { class PagedQuery; }
namespace shell { class AppState; }

namespace requests {

// The three entries of the search type box, in their order; the last is the one shown at first.
QStringList SearchTypes();
// The code a search type text sends to the search: "A" hospital number, "B" admission number,
// "C" last name, compared in capitals; "" for any other text.
QString SearchTypeCode(const QString &typeText);

// Why a search is refused: "Please select search type." for an empty type text (blanks aside),
// "Please enter search key." for an empty key (blanks aside), else "".
QString SearchRefusal(const QString &typeText, const QString &key);

// A search's result, read to its end: the column names and the rows.
struct ReprintSearch {
    QStringList columns;
    std::vector<QVariantList> rows;
};
// The department's cases (CLINICAL_AREA..KVSearchCases): patient name, hospital number,
// admission number, transaction date (as the lists show a date-time), package, case reference
// number. The key goes in as typed.
ReprintSearch SearchCases(shell::AppState &app, const QString &typeText, const QString &key);
// The processed requests addressed to the department's main revenue code
// (CLINICAL_AREA..KVSearchRequest): patient name, hospital number, admission number, request
// date (as the lists show a date-time), item ID, description, remarks, requested by, charge slip, station, request number. The
// key goes in as typed.
ReprintSearch SearchRequests(shell::AppState &app, const QString &typeText, const QString &key);

// A search by a last name's start read in pages, in the order and with the rows of the search
// read to its end (the date shown the same way); `pages` is null for a search of another type.
struct ReprintPages {
    QStringList columns;
    std::unique_ptr<db::PagedQuery> pages;
};
ReprintPages SearchCasePages(shell::AppState &app, const QString &typeText, const QString &key);
ReprintPages SearchRequestPages(shell::AppState &app, const QString &typeText, const QString &key);

// The census charging report of one case in the modal viewer "NHI Census Charging".
void ReprintCensusCharging(shell::AppState &app, const QString &idNum, const QString &hospNum, const QString &refNum);
// The request form of one request in the modal viewer "Print Request Form": the logged-in
// employee's name in capitals as the one who processed it, and "0" as its last value, as the form
// printed on processing. Writes nothing: the request's printed mark stays as it is.
void ReprintRequestForm(shell::AppState &app, const QString &requestNum);

} // namespace requests
