// The File menu's two reprint lists: the search type codes and refusals, the department's cases
// and processed requests found by a key taken as typed, the grid each window lays out and fills,
// the "Search" label's look, the census charging report and request form reprints with their
// failures, and the menu items that open the windows.

#include "app/InstallWindows.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/PagedQuery.h"
#include "db/PatientLists.h"
#include "requests/ReprintLists.h"
#include "requests/frmRequestCensusCharging.h"
#include "requests/frmRequestReprint.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/report/ReportDocument.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <optional>

using namespace testing_support;
using requests::frmRequestCensusCharging;
using requests::frmRequestReprint;
using requests::ReprintListWindow;

namespace {

// Subreports of the census report, by the names the report reads them under; the census reprint
// test expects the main report and each of these seven to get the same three parameter values,
// which makes eight values in all.
const QStringList kSubreports = {"AddtionalSupplies.rpt",           "AddtionalSupplies.rpt - 02",
                                 "AddtionalSupplies.rpt - 01",      "NHICensussUBrEPORT.rpt",
                                 "AddtionalSupplies.rpt - 01 - 01", "AddtionalSupplies.rpt - 01 - 02",
                                 "AddtionalSupplies.rpt - 01 - 03"};

// Any window name other than "census" opens the request form, so the data rows only ever use
// "census" or "request".
std::unique_ptr<ReprintListWindow> openWindow(Fixture &f, const QString &window)
{
    if (window == QLatin1String("census"))
        return std::make_unique<frmRequestCensusCharging>(*f.app);
    return std::make_unique<frmRequestReprint>(*f.app);
}

// The column the window's reprint reads: the case reference or the request number.
int keyColumn(const QString &window)
{
    // The test that reads the grid in batches also shows that the grid column is one to the right
    // of the matching search result column, because grid column 0 is the fixed "# " column.
    return window == QLatin1String("census") ? int(frmRequestCensusCharging::ColRefNum)
                                             : int(frmRequestReprint::ColRequestNum);
}

// Calls Search() directly rather than through Enter or the label, so callers that need to exercise
// those paths send keys or mouse events instead.
void search(ReprintListWindow &w, const QString &type, const QString &key)
{
    w.cboSearchType->setCurrentText(type);
    w.txtKey->setText(key);
    w.Search();
}

// Starts at row 1 to skip the header row, so the list holds only data cells, including the blank
// row a grid keeps when nothing is found.
QStringList column(const ui::FlexGrid &g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// Returns -1 when no data row holds the value; the tests pass the result straight to setRow and
// expect a match.
int rowOf(const ui::FlexGrid &g, int col, const QString &value)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col) == value)
            return r;
    return -1;
}

// Reads one column of the search result, not of the grid: search column c is shown in grid column
// c + 1.
QStringList found(const requests::ReprintSearch &s, int col)
{
    QStringList out;
    for (const QVariantList &row : s.rows)
        out << row.value(col).toString();
    return out;
}

// The colour the "Search" rectangle is painted in, read off the screen inside its border.
QColor shapeColour(const ReprintListWindow &w) { return w.Shape6->grab().toImage().pixelColor(4, 4); }

// Sends a synthetic left-button event to the centre of the target. A move carries no button. A
// press reports the left button as held. A release reports no button held, because Qt leaves the
// released button out of buttons().
void mouse(QWidget *target, QEvent::Type type)
{
    // Local and global positions both point at the centre, so handlers that read either one see
    // the same spot.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The demo world with Mr. O'Brien's department case of his visit 2873B: a coronary angiogram
// package with a pacemaker under one case reference, and a package charge revoked since.
struct WithCase : Fixture {
    // Adds three logbook charges to one admission. Two active ones share case KV-0000301 under
    // package KV008, and the third sits under another case with status "R", so any search should
    // list only the first case.
    WithCase()
    {
        const char *charges[][6] = {
            {"KV-0000301", "KV008", "CORONARY ANGIOGRAM PACKAGE", "KV008", "X", "2026-12-13 17:10:00"},
            {"KV-0000301", "KV006", "TEMPORARY PACEMAKER INSERTION", "KV008", "X", "2026-12-13 17:40:00"},
            {"KV-0000302", "KV009", "PTCA WITH ONE STENT PACKAGE", "KV009", "R", "2026-12-13 17:05:00"},
        };
        // Each row fills the six placeholders in order: case reference, item, description,
        // package, status and transaction date; the remaining columns are fixed in the SQL.
        for (const auto &c : charges)
            db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, RevenueID, ItemID, "
                         "Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                         "VALUES ('2873B', '000109', ?, 'KV', ?, ?, 1, 50000, ?, ?, ?, 'ADMIN')",
                         {c[0], c[1], c[2], c[3], c[4], c[5]});
    }
};

// Patients whose last names start alike (in capitals, small letters, with a blank after, the
// same names twice), each with department cases and processed requests, ties on the dates and
// the names included; a revoked charge, a charge outside a package, a pending request and a
// request to another department list nothing.
struct ManyNames : WithCase {
    // Adds eight patients, then charges and requests for them, on top of the WithCase data, so the
    // paged name searches have case variants, a trailing or leading blank, near-prefix names and
    // duplicate full names to order.
    ManyNames()
    {
        // Rows 900001 and 900006 carry the same last and first name, so ordering must also fall
        // back on something other than the name.
        const char *patients[][3] = {{"900001", "SANTOS", "ANA"},    {"900002", "santos", "BEN"},
                                     {"900003", "Santos ", "ANA"},   {"900004", "SANTOSO", "CARL"},
                                     {"900005", "SAN JOSE", "DINA"}, {"900006", "SANTOS", "ANA"},
                                     {"900007", "ST. JAMES", "EVA"},  {"900008", " SANTOS", "FAY"}};
        for (const auto &p : patients)
            db().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                         "VALUES (?, ?, ?, 'M')",
                         {p[0], p[1], p[2]});
        // hospital number, admission, case, package, status, date
        const char *charges[][6] = {
            {"900001", "A1", "KV-0009001", "KV008", "X", "2026-11-02 08:00:00"},
            {"900001", "A1", "KV-0009001", "KV008", "X", "2026-11-01 08:00:00"},
            {"900001", "A1", "KV-0009002", "KV009", "X", "2026-11-01 08:00:00"},
            {"900001", "A2", "KV-0009002", "KV009", "X", "2026-11-01 08:00:00"},
            {"900002", "B1", "KV-0009003", "KV008", "X", "2026-10-05 09:00:00"},
            {"900003", "C1", "KV-0009004", "KV099", "X", "2026-10-06 09:00:00"},
            {"900004", "D1", "KV-0009005", "KV008", "R", "2026-10-07 09:00:00"},
            {"900004", "D1", "KV-0009006", "", "X", "2026-10-07 09:00:00"},
            {"900005", "E1", "KV-0009007", "KV009", "X", "2026-10-08 09:00:00"},
            {"900006", "F1", "KV-0009008", "KV008", "X", "2026-10-01 07:00:00"},
            {"900006", "F1", "KV-0009008", "KV008", "X", "2026-10-01 07:00:00"},
            {"900007", "G1", "KV-0009009", "KV008", "X", "2026-10-09 09:00:00"},
            {"900008", "H1", "KV-0009010", "KV008", "X", "2026-10-10 09:00:00"},
        };
        // Charges that share a case reference and a date (900006's two rows), or that differ only
        // by admission (900001's KV-0009002), test how rows are grouped and ordered. The empty
        // package on KV-0009006 and status "R" on KV-0009005 should produce no case.
        for (const auto &c : charges)
            db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (HospNum, IDNum, RefNum, RevenueID, ItemID, "
                         "Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                         "VALUES (?, ?, ?, 'KV', 'KV006', 'ITEM', 1, 100, ?, ?, ?, 'ADMIN')",
                         {c[0], c[1], c[2], c[3], c[4], c[5]});
        // request number, hospital number, department, status, date
        const char *requests[][5] = {
            {"KV-0009101", "900001", "KV", "X", "2026-11-01 10:00:00"},
            {"KV-0009102", "900002", "KV", "X", "2026-11-01 10:00:00"},
            {"KV-0009103", "900003", "KV", "X", "2026-11-03 10:00:00"},
            {"KV-0009104", "900004", "KV", "", "2026-11-04 10:00:00"},
            {"KV-0009105", "900005", "LB", "X", "2026-11-05 10:00:00"},
            {"KV-0009106", "900006", "KV", "X", "2026-10-30 10:00:00"},
            {"KV-0009107", "900007", "KV", "X", "2026-11-01 10:00:00"},
            {"KV-0009108", "900001", "KV", "X", "2026-11-01 10:00:00"},
            {"KV-0009109", "900008", "KV", "X", "2026-11-02 10:00:00"},
        };
        // Request KV-0009104 has an empty status, so it is pending, and KV-0009105 goes to
        // department "LB". Neither should appear in the request form's list for "KV".
        for (const auto &r : requests)
            db().execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                         "ItemID, Description, RecordStatus, RequestDate, RequestBy) "
                         "VALUES (?, 'A1', ?, ?, 'KV006', 'ITEM', ?, ?, 'NURSE')",
                         {r[0], r[1], r[2], r[3], r[4]});
    }
};

// A folder without report files: every reprint fails to open its report.
struct NoReports {
    // Declared before saved, but both are built before the constructor body runs, so the old value
    // is read before the variable is changed.
    QTemporaryDir empty;
    QByteArray saved = qgetenv("CORVANE_REPORTS_DIR");
    // Points the reports folder at the empty temporary folder for as long as this object lives.
    // The destructor writes the saved value back, and the folder is removed when the object goes
    // out of scope.
    NoReports() { qputenv("CORVANE_REPORTS_DIR", empty.path().toUtf8()); }
    ~NoReports() { qputenv("CORVANE_REPORTS_DIR", saved); }
};

// Every page of `pages`, `rows` at a time, in order; nothing when a page holds more than asked.
std::optional<std::vector<QVariantList>> readInPages(db::PagedQuery &pages, int rows)
{
    // Pages are appended in the order they arrive, so comparing the result with a single readAll()
    // checks both the content and the order across page boundaries.
    std::vector<QVariantList> read;
    while (!pages.atEnd()) {
        std::vector<QVariantList> page = pages.next(rows);
        // A page longer than the requested size ends the read with nullopt, which the callers'
        // QVERIFY turns into a failure. A shorter or empty page is accepted.
        if (int(page.size()) > rows)
            return std::nullopt;
        read.insert(read.end(), page.begin(), page.end());
    }
    return read;
}

} // namespace

// The slots fall into four groups: search functions with no widgets, the two list windows, the two
// reprints, and the File menu. Each slot builds its own fixture, so no data carries over between
// rows.
class TestReprintLists : public QObject {
    Q_OBJECT
private slots:
    // ---- without widgets

    void searchTypeCodes_data()
    {
        // The type text maps to the code passed to the search procedures. These rows show that
        // matching ignores case but not blanks: surrounding blanks and a different spelling both
        // give the empty code.
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("code");
        QTest::newRow("hospital number") << "Hospital No." << "A";
        QTest::newRow("admission number") << "ID No." << "B";
        QTest::newRow("last name") << "Lastname" << "C";
        QTest::newRow("compared in capitals") << "lastNAME" << "C";
        QTest::newRow("another text") << "Last name" << "";
        QTest::newRow("blanks around") << " ID No. " << "";
    }
    // SearchTypeCode is compared as a plain string, so an unknown type is the empty string rather
    // than an error.
    void searchTypeCodes()
    {
        QFETCH(QString, typeText);
        QFETCH(QString, code);
        QCOMPARE(requests::SearchTypeCode(typeText), code);
    }

    // A missing type is refused before a missing key is checked, and a blank-only type or key
    // counts as missing. An unknown type is not refused here; it only finds nothing later.
    void searchRefusals_data()
    {
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no type") << "" << "AQUINO" << "Please select search type.";
        QTest::newRow("type of blanks") << "   " << "AQUINO" << "Please select search type.";
        QTest::newRow("type before key") << "" << "" << "Please select search type.";
        QTest::newRow("no key") << "Lastname" << "" << "Please enter search key.";
        QTest::newRow("key of blanks") << "Lastname" << "   " << "Please enter search key.";
        QTest::newRow("an unknown type searches") << "Patient" << "AQUINO" << "";
        QTest::newRow("blanks around a key") << "Lastname" << " AQUINO " << "";
    }
    // An empty refusal means the search may go ahead; the text is not trimmed, so " AQUINO "
    // passes.
    void searchRefusals()
    {
        QFETCH(QString, typeText);
        QFETCH(QString, key);
        QFETCH(QString, refusal);
        QCOMPARE(requests::SearchRefusal(typeText, key), refusal);
    }

    // Case searches take the key literally: matching ignores case and works on a prefix ("o'b"),
    // but a leading or trailing blank is kept. "%" and "_" match only themselves, not any text,
    // and the apostrophe is passed through.
    void casesFound_data()
    {
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("refNums");
        // Active package charges make the cases; a revoked package and a charge outside any
        // package make none.
        QTest::newRow("hospital number") << "Hospital No." << "000202"
                                         << QStringList{"KV-0000201", "KV-0000202", "KV-0000203", "KV-0000206"};
        QTest::newRow("admission number") << "ID No." << "2873B" << QStringList{"KV-0000301"};
        QTest::newRow("last name with an apostrophe") << "Lastname" << "O'BRIEN" << QStringList{"KV-0000301"};
        QTest::newRow("start of a last name") << "Lastname" << "o'b" << QStringList{"KV-0000301"};
        QTest::newRow("blanks are kept") << "Lastname" << " O'BRIEN" << QStringList{};
        QTest::newRow("blanks kept in a number") << "ID No." << "2873B " << QStringList{};
        QTest::newRow("% is a plain character") << "Lastname" << "%" << QStringList{};
        QTest::newRow("_ is a plain character") << "Lastname" << "_'BRIEN" << QStringList{};
        QTest::newRow("unknown type") << "Name" << "O'BRIEN" << QStringList{};
        QTest::newRow("no case for a charge outside a package") << "ID No." << "2871B" << QStringList{};
    }
    // Sorts the references before comparing, because only the set of cases is under test here;
    // order is covered by the paged tests.
    void casesFound()
    {
        QFETCH(QString, typeText);
        QFETCH(QString, key);
        QFETCH(QStringList, refNums);
        WithCase f;
        const requests::ReprintSearch s = requests::SearchCases(*f.app, typeText, key);
        QStringList refs = found(s, 5);
        refs.sort();
        QCOMPARE(refs, refNums);
        // Six columns in every case search, including the searches that find nothing.
        QCOMPARE(s.columns.size(), 6);
    }

    // Column 4 holds the package name and column 5 the case reference; the first comparison joins
    // them to check each case against its package.
    void aCaseRowHoldsWhatTheReportNeeds()
    {
        WithCase f;
        const requests::ReprintSearch s = requests::SearchCases(*f.app, "Hospital No.", "000202");
        QStringList packages;
        for (const QVariantList &row : s.rows)
            packages << row.value(5).toString() + "=" + row.value(4).toString();
        // A package without a name in the price list shows its code.
        QCOMPARE(packages, (QStringList{"KV-0000201=CORONARY ANGIOGRAM PACKAGE",
                                        "KV-0000202=PTCA WITH ONE STENT PACKAGE",
                                        "KV-0000203=CORONARY ANGIOGRAM PACKAGE", "KV-0000206=KV099"}));
        // A full row shows its layout: patient name as "LAST, FIRST MIDDLE", hospital number,
        // admission number, the date in month/day/year 12-hour form with AM/PM, package name, then
        // case reference.
        const QVariantList row = requests::SearchCases(*f.app, "ID No.", "2873B").rows.at(0);
        QCOMPARE(row, (QVariantList{"O'BRIEN, PATRICK QUINTO", "000109", "2873B", "12/13/2026 05:10:00 PM",
                                    "CORONARY ANGIOGRAM PACKAGE", "KV-0000301"}));
    }

    // Unlike casesFound, these rows are compared in the order the search returns, so newest-first
    // order is checked too.
    void requestsFound_data()
    {
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("requestNums");
        // Processed requests to the department, newest first; pending and revoked ones, and
        // requests to other departments, are not listed.
        QTest::newRow("last name with an apostrophe") << "Lastname" << "O'BRIEN"
                                                      << QStringList{"KV-0007802", "KV-0007801"};
        QTest::newRow("admission number") << "ID No." << "2026-001202"
                                          << QStringList{"KV-0007690", "KV-0007693", "KV-0007692", "KV-0007691",
                                                         "KV-0007694"};
        QTest::newRow("hospital number") << "Hospital No." << "000109" << QStringList{"KV-0007802", "KV-0007801"};
        QTest::newRow("pending requests only") << "ID No." << "3010B" << QStringList{};
        QTest::newRow("requests to other departments") << "Lastname" << "AQUINO" << QStringList{};
        QTest::newRow("blanks are kept") << "Hospital No." << "000109 " << QStringList{};
    }
    // Column 10 of a request search holds the request number.
    void requestsFound()
    {
        QFETCH(QString, typeText);
        QFETCH(QString, key);
        QFETCH(QStringList, requestNums);
        Fixture f;
        const requests::ReprintSearch s = requests::SearchRequests(*f.app, typeText, key);
        QCOMPARE(found(s, 10), requestNums);
    }

    // A search by a last name's start read in pages holds, once every page is read, the rows of
    // the search read to its end, in the same order and with the same columns.
    // Every path of the paged searches: from the names in the list's order, from the few patients
    // whose names start with the key (up to 6: the fixture's cases and requests are more), and
    // from the department's few rows (the program's limits).
    void namePagesHoldTheWholeList_data()
    {
        // fewRows and fewNamed choose the path the paged search takes. Zeros keep it along the
        // names; a fewNamed of 6 lets it start from the named patients when up to six match; the
        // program's constants use its own limits.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("fewRows");
        QTest::addColumn<int>("fewNamed");
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<int>("count"); // rows found
        // Expected row counts for each key, cases first and then requests. "ZZZ" and the non-ASCII
        // letter find nothing, and a key with a leading or trailing blank finds only the fixture's
        // names that hold that blank.
        const struct {
            const char *key;
            int cases, requests;
        } keys[] = {{"SANTOS", 6, 5},  {"santos", 6, 5}, {"San", 7, 5}, {"S", 8, 6}, {"O'B", 1, 2},
                    {"SANTOS ", 1, 1}, {"Santos ", 1, 1}, {" S", 1, 1},   {"ZZZ", 0, 0}, {"\u00c9", 0, 0}};
        const struct {
            const char *name;
            int fewRows, fewNamed;
        } paths[] = {{"names", 0, 0}, {"named", 0, 6}, {"rows", db::kFewListRows, db::kFewNamedPatients}};
        // The cross product gives 10 keys × 3 paths × 3 page sizes × 2 windows = 180 rows. A page
        // size of 1 forces a page break between every pair of rows, and 1000 reads everything in
        // one page.
        for (const auto &k : keys)
            for (const auto &path : paths)
                for (int rows : {1, 4, 1000}) {
                    QTest::addRow("census, %s, from %s, pages of %d", k.key, path.name, rows)
                        << "census" << QString::fromUtf8(k.key) << path.fewRows << path.fewNamed << rows << k.cases;
                    QTest::addRow("request form, %s, from %s, pages of %d", k.key, path.name, rows)
                        << "request" << QString::fromUtf8(k.key) << path.fewRows << path.fewNamed << rows
                        << k.requests;
                }
    }
    // Compares against the stored procedure called with type code "C". That code is also what
    // "Lastname" maps to, so the procedure's list is the reference for both contents and order.
    void namePagesHoldTheWholeList()
    {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(int, fewRows);
        QFETCH(int, fewNamed);
        QFETCH(int, pageRows);
        QFETCH(int, count);
        ManyNames f;
        const bool census = window == QLatin1String("census");
        const QString revenue = f.app->Parameters.MainRevenueID();
        const std::vector<QVariantList> whole =
            census ? f.db().call("CLINICAL_AREA..KVSearchCases", {"C", key}).readAll()
                   : f.db().call("CLINICAL_AREA..KVSearchRequest", {"C", key, revenue}).readAll();
        // A fresh pager is built for each row; the pager is read once, so it is never reused.
        auto pages = census ? db::reprintCaseNamePages(f.db(), key, fewRows, fewNamed)
                            : db::reprintRequestNamePages(f.db(), key, revenue, fewRows, fewNamed);
        const auto rows = readInPages(*pages, pageRows);
        QVERIFY(rows);
        // The count check guards the reference: if the procedure itself found a different number,
        // equal lists would prove nothing.
        QCOMPARE(int(whole.size()), count);
        QCOMPARE(*rows, whole);
        // The window's pages: the procedure's columns, its dates as the lists show them.
        const requests::ReprintSearch shown = census ? requests::SearchCases(*f.app, "Lastname", key)
                                                     : requests::SearchRequests(*f.app, "Lastname", key);
        // The window-level pager always takes the program's own path, whatever fewRows and
        // fewNamed this row uses, and must match the non-paged window search column for column,
        // including the formatted dates.
        requests::ReprintPages windowPages = census ? requests::SearchCasePages(*f.app, "Lastname", key)
                                                    : requests::SearchRequestPages(*f.app, "Lastname", key);
        QVERIFY(windowPages.pages);
        QCOMPARE(windowPages.columns, shown.columns);
        QCOMPARE(windowPages.pages->readAll(), shown.rows);
        // Only checked when rows exist, because with no rows the pager's own column list is not
        // compared.
        if (count > 0)
            QCOMPARE(windowPages.pages->columns(), shown.columns);
    }

    // A name written in more ways than the census reads one by one: along the names, the cases of
    // every way of writing it still come whole and in the procedure's order, beside the other
    // ways of writing a name's start in the fixture (in capitals, small letters, mixed).
    void aNameWrittenInManyWaysComesWhole_data()
    {
        // Each count is the fixture's matches (6 for the full name, 7 for "sA" because it also
        // takes SAN JOSE) plus the twenty spellings added below.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addRow("many ways") << "sanTOS" << 6 + 20;
        QTest::addRow("one of them") << "SAntOs" << 6 + 20;
        QTest::addRow("a start of them") << "sA" << 7 + 20;
    }
    void aNameWrittenInManyWaysComesWhole()
    {
        QFETCH(QString, key);
        QFETCH(int, count);
        ManyNames f;
        // Twenty ways of writing "SANTOS" besides the fixture's, each with one case.
        const QString name = QStringLiteral("santos");
        // The spelling comes from the bits of way × 7: bit n capitalises letter n. Way 1 gives 7 =
        // 0b111, so "SANtos". Way 2 gives 14, so "sANTos". Way 9 gives 63, so all capitals.
        // Because 7 is odd and way stays under 64, the low six bits differ for each way, so all
        // twenty spellings are distinct.
        for (int way = 1; way <= 20; ++way) {
            QString written = name;
            for (int letter = 0; letter < 6; ++letter)
                if ((way * 7) >> letter & 1)
                    written[letter] = written[letter].toUpper();
            // Hospital numbers run 910101 to 910120, and case references KV-0009101 to KV-0009120,
            // one case per spelling.
            const QString hospNum = QStringLiteral("9101%1").arg(way, 2, 10, QLatin1Char('0'));
            f.db().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                           "VALUES (?, ?, 'ZED', 'M')",
                           {hospNum, written});
            f.db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (HospNum, IDNum, RefNum, RevenueID, ItemID, "
                           "Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                           "VALUES (?, 'Z1', ?, 'KV', 'KV006', 'ITEM', 1, 100, 'KV008', 'X', '2026-11-01 08:00:00', "
                           "'ADMIN')",
                           {hospNum, QStringLiteral("KV-00091%1").arg(way, 2, 10, QLatin1Char('0'))});
        }
        const std::vector<QVariantList> whole = f.db().call("CLINICAL_AREA..KVSearchCases", {"C", key}).readAll();
        QCOMPARE(int(whole.size()), count);
        // Each page size builds a new pager along the names (both limits 0), so the only path
        // exercised here is the one that reads name by name.
        for (int rows : {1, 3, 1000}) {
            auto pages = db::reprintCaseNamePages(f.db(), key, 0, 0); // along the names
            const auto read = readInPages(*pages, rows);
            QVERIFY(read);
            QCOMPARE(*read, whole);
        }
    }

    // A name many patients share, written in capitals and small letters, some without a first
    // name, their cases and requests on the same days: on every path, read a row, a few or many
    // at a time, the pages hold the procedure's whole list in its order.
    void aNameSharedByManyComesWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("fewRows");
        QTest::addColumn<int>("fewNamed");
        const struct {
            const char *name;
            int fewRows, fewNamed;
        } paths[] = {{"names", 0, 0}, {"named", 0, 1000}, {"rows", db::kFewListRows, db::kFewNamedPatients}};
        for (const char *window : {"census", "request"})
            for (const char *key : {"S", "santos"})
                for (const auto &path : paths)
                    QTest::addRow("%s, %s, from %s", window, key, path.name)
                        << QString(window) << QString(key) << path.fewRows << path.fewNamed;
    }
    // Adds thirty patients on top of ManyNames. Every fifth one (i = 0, 5, …, 25) has the last
    // name in small letters, every fourth from i = 1 has no first name, and every third from i = 0
    // falls on the later day. Names and dates therefore tie often.
    void aNameSharedByManyComesWhole()
    {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(int, fewRows);
        QFETCH(int, fewNamed);
        ManyNames f;
        const char *first[] = {"ANA", nullptr, "ANA", "BEN"};
        // Each patient gets one case with package KV008 and one processed request, both numbered
        // KV-0092nn from the same index, e.g. i = 7 gives hospital number 920007 and KV-009207.
        for (int i = 0; i < 30; ++i) {
            const QString hospNum = QStringLiteral("9200%1").arg(i, 2, 10, QLatin1Char('0'));
            const QString n = QString::number(i).rightJustified(2, '0');
            f.db().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                           "VALUES (?, ?, ?, 'M')",
                           {hospNum, i % 5 == 0 ? "santos" : "SANTOS", first[i % 4] ? QVariant(first[i % 4]) : QVariant()});
            f.db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (HospNum, IDNum, RefNum, RevenueID, ItemID, "
                           "Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                           "VALUES (?, ?, ?, 'KV', 'KV008', 'ITEM', 1, 100, 'KV008', 'X', ?, 'ADMIN')",
                           {hospNum, "S" + n, "KV-0092" + n, i % 3 ? "2026-11-01 08:00:00" : "2026-11-02 08:00:00"});
            f.db().execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                           "ItemID, Description, RecordStatus, RequestDate, RequestBy) "
                           "VALUES (?, ?, ?, 'KV', 'KV006', 'ITEM', 'X', ?, 'NURSE')",
                           {"KV-0092" + n, "S" + n, hospNum, i % 3 ? "2026-11-01 10:00:00" : "2026-11-02 10:00:00"});
        }
        const bool census = window == QLatin1String("census");
        const QString revenue = f.app->Parameters.MainRevenueID();
        const std::vector<QVariantList> whole =
            census ? f.db().call("CLINICAL_AREA..KVSearchCases", {"C", key}).readAll()
                   : f.db().call("CLINICAL_AREA..KVSearchRequest", {"C", key, revenue}).readAll();
        // At least the thirty added rows must be found, or the paging below would be checked on
        // too small a list.
        QVERIFY(whole.size() >= 30);
        // Page sizes 3 and 7 do not divide the list evenly, so the last page comes out short.
        for (int pageRows : {1, 3, 7, 1000}) {
            auto pages = census ? db::reprintCaseNamePages(f.db(), key, fewRows, fewNamed)
                                : db::reprintRequestNamePages(f.db(), key, revenue, fewRows, fewNamed);
            const auto rows = readInPages(*pages, pageRows);
            QVERIFY(rows);
            QCOMPARE(*rows, whole);
        }
    }

    // Only a search by a last name is read in pages.
    void onlyANameSearchIsPaged()
    {
        // Hospital-number and admission searches, and an unknown type, return no pager; the window
        // then fills the grid from a single search.
        Fixture f;
        QVERIFY(!requests::SearchCasePages(*f.app, "Hospital No.", "000109").pages);
        QVERIFY(!requests::SearchRequestPages(*f.app, "ID No.", "2873B").pages);
        QVERIFY(!requests::SearchRequestPages(*f.app, "Name", "O'BRIEN").pages);
    }

    void requestDateShownAsTheListsShowIt()
    {
        Fixture f;
        const requests::ReprintSearch s = requests::SearchRequests(*f.app, "Hospital No.", "000109");
        // Column 3 of a request row holds the request date, formatted as month/day/year with a
        // 12-hour clock and AM/PM, like the case list.
        QCOMPARE(s.rows.at(0).value(3).toString(), QString("12/13/2026 04:45:00 PM"));
    }

    // ---- the windows

    void windowsAtLoad_data()
    {
        // The widths list can be shorter than the headers; only the listed columns are checked.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("census") << "census" << "NHI Census Charging Report - Reprinting" << "LIST OF CORVANE CASES"
                                << QStringList{"# ", "Patient Name ", "Hospital No.    ", "ID. No   ",
                                               "Transaction Date  ", "Package", ""}
                                << QList<int>{0, 3000, 1500, 1000, 1700, 7000, 0};
        QTest::newRow("request form") << "request" << "Corvane Requests - Reprint" << "LIST OF REQUESTS"
                                      << QStringList{"# ", "Patient Name ", "Hosp. #    ", "ID #   ",
                                                     "Request Date  ", "Item ID   ", "Description   ",
                                                     "Remarks     ", "Requested By   ", "Ref. #", "", "", ""}
                                      << QList<int>{0, 3000, 1000, 1000, 1300, 1000, 3000, 1000, 1500, 1000, 0, 0};
    }
    // A freshly opened window should show its title, frame caption, three search types with
    // Lastname selected, button captions, a two-row grid (header and one blank row) with one fixed
    // row and column, and the resting colour of the "Search" shape.
    void windowsAtLoad()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, frame);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        Fixture f;
        auto w = openWindow(f, window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->fraList->title(), frame);
        QStringList entries;
        for (int i = 0; i < w->cboSearchType->count(); ++i)
            entries << w->cboSearchType->itemText(i);
        QCOMPARE(entries, (QStringList{"Hospital No.", "ID No.", "Lastname"}));
        QCOMPARE(w->cboSearchType->currentText(), QString("Lastname"));
        QCOMPARE(w->lblRegister->text(), QString("Search"));
        QCOMPARE(w->cmdPrint->text(), QString("&Reprint"));
        QCOMPARE(w->cmdClose->text(), QString("&Close"));
        const ui::FlexGrid &g = *w->mshRequests;
        QCOMPARE(g.Rows(), 2);
        // Header texts here keep their trailing blanks; after a search that finds rows, the header
        // reads "Patient Name" with none.
        QCOMPARE(g.Cols(), headers.size());
        QCOMPARE((QList<int>{g.FixedRows(), g.FixedCols()}), (QList<int>{1, 1}));
        for (int c = 0; c < headers.size(); ++c)
            QCOMPARE(g.TextMatrix(0, c), headers[c]);
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(g.ColWidth(c), widths[c]);
        // Painted once before the window is shown; shapeColour grabs the widget, so no show() is
        // needed for this check.
        QCOMPARE(shapeColour(*w), ui::vbColor(0x00BC7200));
        QVERIFY(f.ui.messages.isEmpty());
        // Shown, the window takes typed keys in the key box.
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->txtKey));
    }

    // foundKey fills the grid first and selects row 1; missingKey then finds nothing. This checks
    // that a row selected before an empty search cannot be reprinted.
    void reprintWithoutARowIsRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("foundKey");   // a search that finds rows first ("" none)
        QTest::addColumn<QString>("missingKey"); // then one that finds nothing ("" none)
        QTest::addColumn<QString>("refusal");
        const QString census = "Please select patient case to print.";
        const QString request = "Please select request to proceed printing of request form.";
        QTest::newRow("census, before any search") << "census" << "" << "" << census;
        QTest::newRow("census, after finding nothing") << "census" << "000202" << "000999" << census;
        QTest::newRow("request form, before any search") << "request" << "" << "" << request;
        QTest::newRow("request form, after finding nothing") << "request" << "000109" << "000999" << request;
    }
    // rows starts at the empty grid's two rows; after a search it takes whatever row count that
    // search left.
    void reprintWithoutARowIsRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, foundKey);
        QFETCH(QString, missingKey);
        QFETCH(QString, refusal);
        Fixture f;
        auto w = openWindow(f, window);
        ui::FlexGrid &g = *w->mshRequests;
        int rows = 2;
        if (!foundKey.isEmpty()) {
            search(*w, "Hospital No.", foundKey);
            QVERIFY(g.Rows() > 2);
            rows = g.Rows();
            g.setRow(1);
            search(*w, "Hospital No.", missingKey);
        }
        // Nothing found: the rows stay, blank, with blank headers, and nothing is said.
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(g.Rows(), rows);
        if (!foundKey.isEmpty())
            for (int r = 0; r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    QVERIFY(g.TextMatrix(r, c).isEmpty());
        // The refusal is an information box titled "Notification". No report dialog opens and no
        // current report is set.
        w->cmdPrint->click();
        QCOMPARE(f.ui.texts(), QStringList{refusal});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QVERIFY(!f.app->CurrentReport);
    }

    // Index 2 is "Lastname"; index -1 clears the combo, so the type text is empty.
    void aSearchIsRefusedWithoutTypeOrKey_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("census, key of blanks") << "census" << 2 << "   " << "Please enter search key.";
        QTest::newRow("census, no type") << "census" << -1 << "O'BRIEN" << "Please select search type.";
        QTest::newRow("request form, key of blanks") << "request" << 2 << " " << "Please enter search key.";
        QTest::newRow("request form, no type") << "request" << -1 << "O'BRIEN" << "Please select search type.";
    }
    // The WithCase admission number finds at least one row first, so the test can show that a
    // refused search leaves the earlier grid untouched.
    void aSearchIsRefusedWithoutTypeOrKey()
    {
        QFETCH(QString, window);
        QFETCH(int, typeIndex);
        QFETCH(QString, key);
        QFETCH(QString, refusal);
        WithCase f;
        auto w = openWindow(f, window);
        // A list found before stays as it is.
        search(*w, "ID No.", "2873B");
        const QString before = w->mshRequests->TextMatrix(1, keyColumn(window));
        QVERIFY(!before.isEmpty());
        w->cboSearchType->setCurrentIndex(typeIndex);
        w->txtKey->setText(key);
        // Return in the key box goes through the same search and refusal as the other entry
        // points.
        QTest::keyClick(w->txtKey, Qt::Key_Return);
        QCOMPARE(f.ui.texts(), QStringList{refusal});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QCOMPARE(w->mshRequests->TextMatrix(1, keyColumn(window)), before);
    }

    // The key is searched as typed (capitals, blanks and apostrophe kept), and Enter in the key box
    // and a click on "Search" both search: a last name lists what its search finds; a number
    // goes to the search procedure with the type code, and for the request form the department's
    // main revenue code.
    void theKeyGoesInAsTyped_data()
    {
        // The "blanks kept" rows expect an empty list: the surrounding blanks reach the search, so
        // no name matches.
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("keys"); // the reprint column, row by row
        QTest::newRow("census, Enter") << "census" << true << "Lastname" << "o'b" << QStringList{"KV-0000301"};
        QTest::newRow("census, Search, blanks kept") << "census" << false << "Lastname" << " o'brien "
                                                     << QStringList{};
        QTest::newRow("request form, Search") << "request" << false << "Lastname" << "o'brien"
                                              << QStringList{"KV-0007802", "KV-0007801"};
        QTest::newRow("request form, Enter, blanks kept") << "request" << true << "Lastname" << " o'brien "
                                                          << QStringList{};
    }
    // Typing shows the key in capitals (txtKey reads back upper-cased), yet a lower-case or mixed
    // key still finds rows because the search matches without regard to case.
    void theKeyGoesInAsTyped()
    {
        QFETCH(QString, window);
        QFETCH(bool, byEnter);
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QStringList, keys);
        WithCase f;
        auto w = openWindow(f, window);
        w->show();
        w->cboSearchType->setCurrentText(type);
        QTest::keyClicks(w->txtKey, typed);
        // keyClicks types through the widget, so this compares the widget's own conversion, not a
        // value set in code.
        QCOMPARE(w->txtKey->text(), typed.toUpper());
        // Enter here is the keypad key, while other tests press Return, so both keys are covered.
        if (byEnter) {
            QTest::keyClick(w->txtKey, Qt::Key_Enter);
        } else {
            // A press followed by a release on the label counts as a click on "Search"; the
            // release starts the search, as theSearchLabelsLook shows.
            mouse(w->lblRegister, QEvent::MouseButtonPress);
            mouse(w->lblRegister, QEvent::MouseButtonRelease);
        }
        QStringList listed = column(*w->mshRequests, keyColumn(window));
        // Blank cells are dropped because a search that finds nothing leaves a blank row.
        listed.removeAll(QString());
        QCOMPARE(listed, keys);
        QVERIFY(f.ui.messages.isEmpty());
    }

    // The arguments expected are type code "A", the key with its blanks, and for the request form
    // the main revenue code "KV" from the fixture's parameters.
    void aNumberGoesToTheProcedureAsTyped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QVariantList>("args");
        QTest::newRow("census") << "census" << "CLINICAL_AREA..KVSearchCases" << QVariantList{"A", " 000109 "};
        QTest::newRow("request form") << "request" << "CLINICAL_AREA..KVSearchRequest"
                                      << QVariantList{"A", " 000109 ", "KV"};
    }
    // The procedure is replaced by one that records its parameters and returns an empty one-column
    // result. Exactly one call is expected, so typing alone triggers no search.
    void aNumberGoesToTheProcedureAsTyped()
    {
        QFETCH(QString, window);
        QFETCH(QString, procedure);
        QFETCH(QVariantList, args);
        Fixture f;
        QList<QVariantList> calls;
        f.db().registerProcedure(procedure, [&calls](db::Database &, const db::Params &p) {
            calls.append(p);
            return db::RowSet::fromRows({"Name"}, {});
        });
        auto w = openWindow(f, window);
        w->show();
        w->cboSearchType->setCurrentText("Hospital No.");
        QTest::keyClicks(w->txtKey, " 000109 ");
        QTest::keyClick(w->txtKey, Qt::Key_Enter);
        QCOMPARE(calls, QList<QVariantList>{args});
        QVERIFY(f.ui.messages.isEmpty());
    }

    // A long list by a last name shows its first screen at once and the rest in batches after
    // it; once they end the grid holds the whole list in its order.
    void aLongNameListComesInBatches_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("census") << "census";
        QTest::newRow("request form") << "request";
    }
    // Adds 300 cases for patient 900001 and 300 requests for 900002, both matched by key "S", so
    // the list is longer than the first screen. The case minutes come from the last two digits of
    // the index, e.g. i = 123 gives "0123" and minute "23"; the request days cycle from 1 to 9.
    void aLongNameListComesInBatches()
    {
        QFETCH(QString, window);
        ManyNames f;
        for (int i = 0; i < 300; ++i) {
            const QString n = QString::number(i).rightJustified(4, '0');
            f.db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (HospNum, IDNum, RefNum, RevenueID, ItemID, "
                           "Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                           "VALUES ('900001', ?, ?, 'KV', 'KV008', 'ITEM', 1, 100, 'KV008', 'X', ?, 'ADMIN')",
                           {"L" + n, "KV-008" + n, "2026-09-01 08:" + n.right(2) + ":00"});
            f.db().execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                           "ItemID, Description, RecordStatus, RequestDate, RequestBy) "
                           "VALUES (?, 'A1', '900002', 'KV', 'KV006', 'ITEM', 'X', ?, 'NURSE')",
                           {"KV-008" + n, "2026-09-0" + QString::number(1 + i % 9) + " 10:00:00"});
        }
        const bool census = window == QLatin1String("census");
        // The non-paged search is the reference list the grid must match once every batch has
        // arrived.
        const requests::ReprintSearch whole = census ? requests::SearchCases(*f.app, "Lastname", "S")
                                                     : requests::SearchRequests(*f.app, "Lastname", "S");
        QVERIFY(whole.rows.size() > 300);
        auto w = openWindow(f, window);
        w->show();
        search(*w, "Lastname", "S");
        const ui::FlexGrid &g = *w->mshRequests;
        // Right after Search returns, the grid holds fewer rows than the whole list, so at least
        // part of the list arrives later.
        QVERIFY(g.Rows() - 1 < int(whole.rows.size()));
        QCOMPARE(g.TextMatrix(0, 1), QString("Patient Name"));
        // Waits up to ten seconds for the remaining batches; the event loop keeps running
        // meanwhile, so batches delivered through it can be appended.
        QTRY_COMPARE_WITH_TIMEOUT(g.Rows() - 1, int(whole.rows.size()), 10000);
        // Grid column c is compared with search column c − 1, for both the reprint key and the
        // patient name, which checks the order across batches.
        QCOMPARE(column(g, keyColumn(window)), found(whole, keyColumn(window) - 1));
        QCOMPARE(column(g, 1), found(whole, 0));
        QVERIFY(f.ui.messages.isEmpty());
    }

    void aFailedSearchIsToldAndLeavesNoRows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("procedure");
        QTest::newRow("census") << "census" << "CLINICAL_AREA..KVSearchCases";
        QTest::newRow("request form") << "request" << "CLINICAL_AREA..KVSearchRequest";
    }
    // The first search fills the grid. The procedure is then replaced by one that throws, so the
    // second search fails with the DbError text followed by the notice.
    void aFailedSearchIsToldAndLeavesNoRows()
    {
        QFETCH(QString, window);
        QFETCH(QString, procedure);
        WithCase f;
        auto w = openWindow(f, window);
        search(*w, "ID No.", "2873B");
        f.db().registerProcedure(procedure, [](db::Database &, const db::Params &) -> db::RowSet {
            throw db::DbError("The server went away.");
        });
        search(*w, "ID No.", "2873B");
        QCOMPARE(f.ui.texts(), QStringList{"The server went away.\n\nPlease notify the IT department."});
        // No row of the list before is left to reprint.
        w->cmdPrint->click();
        QCOMPARE(f.ui.messages.size(), 2);
        QVERIFY(f.ui.last().text.startsWith("Please select"));
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }

    // shown holds grid cells 1 to 3 of the first row: patient name, hospital number and admission
    // number. hidden lists the columns whose width must be 0 after filling.
    void foundRowsFillTheGrid_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("keys");   // the reprint column, row by row
        QTest::addColumn<QStringList>("shown");  // cells 1 to 3 of the first row
        QTest::addColumn<QList<int>>("hidden");  // columns not shown
        QTest::newRow("census") << "census" << "Lastname" << "O'BRIEN" << QStringList{"KV-0000301"}
                                << QStringList{"O'BRIEN, PATRICK QUINTO", "000109", "2873B"} << QList<int>{0, 6};
        QTest::newRow("request form") << "request" << "Hospital No." << "000109"
                                      << QStringList{"KV-0007802", "KV-0007801"}
                                      << QStringList{"O'BRIEN, PATRICK QUINTO", "000109", "2873B"}
                                      << QList<int>{0, 10, 11};
    }
    // The census row searches by last name and the request row by hospital number, so both the
    // name path and the number path fill the grid.
    void foundRowsFillTheGrid()
    {
        QFETCH(QString, window);
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, hidden);
        WithCase f;
        auto w = openWindow(f, window);
        search(*w, type, key);
        const ui::FlexGrid &g = *w->mshRequests;
        QCOMPARE(column(g, keyColumn(window)), keys);
        QCOMPARE((QStringList{g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(1, 3)}), shown);
        QCOMPARE(g.TextMatrix(0, 1), QString("Patient Name"));
        for (int c : hidden)
            QCOMPARE(g.ColWidth(c), 0);
        // Fails when ui::cutValues returns anything for the grid, and the failure message lists
        // what it returned.
        QVERIFY2(ui::cutValues(&g).isEmpty(), qPrintable(ui::cutValues(&g).join("; ")));
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Sends arrow, letter, End and Return keys first to the combo and then to its popup list. The
    // selection must stay on "Lastname", so the type can be changed only with the mouse.
    void theSearchTypeIsChosenWithTheMouseOnly()
    {
        Fixture f;
        frmRequestCensusCharging w(*f.app);
        w.show();
        for (QWidget *target : {static_cast<QWidget *>(w.cboSearchType), static_cast<QWidget *>(w.cboSearchType->view())})
            for (int key : {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_H), int(Qt::Key_End), int(Qt::Key_Return)})
                QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(w.cboSearchType->currentText(), QString("Lastname"));
    }

    // Hovering over the label paints the shape in the colour named blue, and moving to the frame
    // restores the fill. A press enlarges the font by one point and underlines it; the release
    // undoes both and runs a search.
    void theSearchLabelsLook()
    {
        Fixture f;
        frmRequestReprint w(*f.app);
        w.show();
        const QColor fill = ui::vbColor(0x00BC7200), blue = ui::vbColor(0x00FF0000);
        const qreal size = w.lblRegister->font().pointSizeF();
        QVERIFY(w.lblRegister->font().bold());
        mouse(w.lblRegister, QEvent::MouseMove);
        QCOMPARE(shapeColour(w), blue);
        // The move is sent to the frame, not the window, because leaving the label is signalled by
        // a move over its neighbour.
        mouse(w.fraList, QEvent::MouseMove);
        QCOMPARE(shapeColour(w), fill);
        mouse(w.lblRegister, QEvent::MouseButtonPress);
        QCOMPARE(w.lblRegister->font().pointSizeF(), size + 1);
        QVERIFY(w.lblRegister->font().underline());
        mouse(w.lblRegister, QEvent::MouseButtonRelease);
        QCOMPARE(w.lblRegister->font().pointSizeF(), size);
        QVERIFY(!w.lblRegister->font().underline());
        // The release on the label searched: the empty key is refused.
        QCOMPARE(f.ui.texts(), QStringList{"Please enter search key."});
    }

    // Escape must not close the window; only Close hides it, and neither shows a message.
    void onlyCloseEndsTheWindow()
    {
        Fixture f;
        frmRequestCensusCharging w(*f.app);
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.cmdClose->click();
        QVERIFY(!w.isVisible());
        QVERIFY(f.ui.messages.isEmpty());
    }

    // ---- the reprints

    void theCensusReprintShowsTheCasesReport()
    {
        // The row for KV-0000202 is selected among the four cases of hospital number 000202, so
        // the report must take that case and not the first row.
        Fixture f;
        frmRequestCensusCharging w(*f.app);
        w.show();
        search(w, "Hospital No.", "000202");
        w.mshRequests->setRow(rowOf(*w.mshRequests, frmRequestCensusCharging::ColRefNum, "KV-0000202"));
        QStringList captions, values, printed;
        // The handler runs when the report viewer dialog opens. It records the viewer caption,
        // reads parameters 0 to 2 of the main report (the empty name) and of each subreport, and
        // renders the report before closing the viewer.
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &v) {
            captions << v.windowTitle();
            ui::report::ReportDocument &report = *f.app->CurrentReport;
            QVERIFY(report.path().endsWith("NHICensusCharging.rpt"));
            for (const QString &s : QStringList{""} + kSubreports) {
                ui::report::ReportDocument &r = s.isEmpty() ? report : report.subreport(s);
                QStringList three;
                // A parameter that was never set reads as an empty string, so a missing value
                // shows up as an empty field in the joined text.
                for (int i = 0; i < 3; ++i)
                    three << r.parameterValue(i).value_or(QVariant()).toString();
                values << three.join("|");
            }
            printed << report.render(f.db(), f.now).toPlainText();
            v.close();
        });
        w.cmdPrint->click();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(captions, QStringList{"NHI Census Charging"});
        // All eight reports get admission, hospital number and case reference in that order.
        QCOMPARE(values, QStringList(8, "3001B|000202|KV-0000202"));
        for (const char *expected : {"Case Ref.:\nKV-0000202", "PTCA WITH ONE STENT PACKAGE", "201,000.00"})
            QVERIFY2(printed.value(0).contains(QString::fromLatin1(expected)), expected);
        // The rendered text must not contain the neighbouring case, which shows the report is
        // filtered by the selected reference.
        QVERIFY(!printed.value(0).contains("KV-0000201"));
        // The window stays open for another reprint.
        QVERIFY(w.isVisible());
    }

    // The user's name is stored in mixed case, then the user signs in again so the session picks
    // up the change. The reprint must then pass the name in capitals, with the middle initial, as
    // a report parameter.
    void theRequestFormReprintNamesTheLoggedInUser()
    {
        Fixture f;
        // The logged-in employee's name in mixed case: the form names them in capitals.
        f.db().execute("UPDATE PASSWORD..tbpasswordmain SET LastName = 'Santos', FirstName = 'Maria' "
                       "WHERE EmployeeID = 'ADMIN'");
        f.app->CurrentUser->SignInAs("ADMIN");
        frmRequestReprint w(*f.app);
        w.show();
        search(w, "Lastname", "O'BRIEN");
        // Selects the newer of the patient's two requests; the request number is the fourth
        // parameter.
        w.mshRequests->setRow(rowOf(*w.mshRequests, frmRequestReprint::ColRequestNum, "KV-0007802"));
        QStringList captions, values, printed;
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &v) {
            captions << v.windowTitle();
            ui::report::ReportDocument &report = *f.app->CurrentReport;
            QVERIFY(report.path().endsWith("CorvaneRequestForm.RPT"));
            for (int i = 0; i < 5; ++i)
                values << report.parameterValue(i).value_or(QVariant()).toString();
            printed << report.render(f.db(), f.now).toPlainText();
            v.close();
        });
        w.cmdPrint->click();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(captions, QStringList{"Print Request Form"});
        // Five parameters in order: hospital name, hospital address, the user's name, the request
        // number, and "0".
        QCOMPARE(values,
                 (QStringList{f.app->HospitalName, f.app->HospitalAddress, "MARIA R. SANTOS", "KV-0007802", "0"}));
        // Guards the first comparison: an empty hospital name would match even if the parameter
        // were never set.
        QVERIFY(!f.app->HospitalName.isEmpty());
        for (const char *expected : {"TEMPORARY PACEMAKER INSERTION", "O'BRIEN", "STAT", "MARIA R. SANTOS"})
            QVERIFY2(printed.value(0).contains(QString::fromLatin1(expected)), expected);
        // The form has no field it cannot fill (a reprint passes "0" as the first print does).
        QVERIFY2(!printed.value(0).contains(QStringLiteral("Copy")), qPrintable(printed.value(0)));
        // The reprint writes nothing: the request is still not marked printed.
        QCOMPARE(f.db()
                     .scalar("SELECT IFNULL(Printed, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                             {"KV-0007802"})
                     .toString(),
                 QString());
        QVERIFY(w.isVisible());
    }

    // The two windows word the notice differently and use different box titles, but both use the
    // information icon.
    void aFailedReprintIsTold_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("title");
        QTest::newRow("census") << "census" << "\n\nPlease notify the IT department." << "Notification";
        QTest::newRow("request form") << "request" << "\n\nPlease notify your IT Department." << "Warning";
    }
    // NoReports is created after the search and before the click, so only the report lookup points
    // at the empty folder. It stays in effect until the end of the slot.
    void aFailedReprintIsTold()
    {
        QFETCH(QString, window);
        QFETCH(QString, notice);
        QFETCH(QString, title);
        WithCase f;
        auto w = openWindow(f, window);
        w->show();
        search(*w, "ID No.", "2873B");
        NoReports none;
        w->cmdPrint->click();
        QCOMPARE(f.ui.messages.size(), 1);
        // The reason, then the notice.
        QVERIFY(f.ui.last().text.endsWith(notice));
        // The text must be longer than the notice, so some reason comes before it.
        QVERIFY(f.ui.last().text.size() > notice.size());
        QCOMPARE(f.ui.last().title, title);
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QVERIFY(w->isVisible());
    }

    // ---- the main window's File menu

    void theMenuItemsOpenTheLists_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("viewer");
        QTest::newRow("census charging") << "mnuReprintNHI" << "frmRequestCensusCharging" << "2873B"
                                         << "NHI Census Charging";
        QTest::newRow("request form") << "mnuRequestForm" << "frmRequestReprint" << "2873B" << "Print Request Form";
    }
    // Builds the main window, installs the windows, then triggers the menu action. Both dialog
    // handlers are registered before the trigger because the list window opens modally and the
    // viewer opens from inside it.
    void theMenuItemsOpenTheLists()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(QString, viewer);
        WithCase f;
        shell::mdiCorvaneMenu main{*f.app};
        app::installWindows(*f.app, main);
        QStringList viewers;
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &v) {
            viewers << v.windowTitle();
            v.close();
        });
        bool modal = false;
        // Inside the list window's handler the test searches by admission, reprints, which opens
        // the viewer handled above, and closes. This gives the expected order: list window, then
        // viewer.
        f.ui.onDialog(window, [&](QDialog &d) {
            auto &w = static_cast<ReprintListWindow &>(d);
            modal = w.isModal();
            search(w, "ID No.", key);
            w.cmdPrint->click();
            w.cmdClose->click();
        });
        // findChild looks the action up by object name; a missing name returns null, so the item
        // names must match the menu's actions exactly.
        main.findChild<QAction *>(item)->trigger();
        QCOMPARE(f.ui.dialogsShown, (QStringList{window, "frmReportMedicationsheet"}));
        QVERIFY(modal);
        QCOMPARE(viewers, QStringList{viewer});
        QVERIFY(f.ui.messages.isEmpty());
    }
};

// QTEST_MAIN builds the application object for the widget tests and runs each slot, with each data
// row of the _data slots as a separate run.
QTEST_MAIN(TestReprintLists)
#include "tst_reprint_lists.moc"
