// Searches and checks that find a few rows in a large hospital: result entry's patient search
// (frmPatientIndex) by hospital number, by admission number, by last name and by the day's
// requests, each with the active registrations only, as the window asks; the new patient's
// similar-records check; the spelling check of a last name not on file. Each beside the raw time
// of its statements, cycling through many patients so that the two read alike from the file.
// Target: each under 50 ms at 1,000,000 patients and within twice its statements' time.

#include "support/BigDatabase.h"
#include "support/Program.h"
#include "support/Run.h"
#include "support/Screen.h"

#include "db/Database.h"
#include "registration/RegistrationLookups.h"
#include "registration/RegistrationSave.h"
#include "results/ResultEntry.h"
#include "shell/AppState.h"
#include "ui/GridLoader.h"

#include "db/PatientLists.h"

#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <map>
#include <tuple>

#include <benchmark/benchmark.h>

namespace {

// The large hospital with the department's exams: one for every in-patient admission, requested
// the day after the admission (about 400 a day at 1,000,000 patients), one in twenty revoked.
// Every exam of an active registration also has its case in the department's logbook (the
// package charge) and its processed request addressed to the department ("KV"): the reprint
// lists' rows, as many as the active registrations.
QString searchDatabase(const bench_support::Hospital &h)
{
    return bench_support::derivedDatabase(QStringLiteral("searches-v2.db"), [](db::Database &d) {
        d.execute(QStringLiteral(
            "INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, RefNum, IDNum, HospNum, ItemID, RequestStatus, "
            "RequestDate, ResultFormat, Amount, PatientType) "
            "SELECT 'KV-' || IDNum, 'C' || IDNum, IDNum, HospNum, 'KV001', "
            "CASE WHEN substr(IDNum, 2) % 20 = 7 THEN 'R' ELSE 'X' END, datetime(AdmDate, '+1 day'), 'A', 4500, 'I' "
            "FROM PATIENT_DATA..tbPatient WHERE IDNum LIKE 'G%'"));
        const QString activeExams = QStringLiteral(
            "FROM CLINICAL_AREA..tbCorvaneMaster R WHERE R.RequestNum LIKE 'KV-G%' AND R.RequestStatus = 'X' "
            "AND EXISTS (SELECT 1 FROM CLINICAL_AREA..tbKVPatient K WHERE K.IDNum = R.IDNum AND K.RecordStatus = 'X')");
        d.execute(QStringLiteral(
            "INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, "
            "Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
            "SELECT R.IDNum, R.HospNum, R.RefNum, 'KV', 'KV008', 'CORONARY ANGIOGRAM PACKAGE', 1, 4500, 'KV008', "
            "'X', R.RequestDate, 'ADMIN' ") + activeExams);
        d.execute(QStringLiteral(
            "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, ItemID, "
            "Description, RequestDate, RequestBy, RecordStatus, ReferenceNum, StationID) "
            "SELECT R.RequestNum, R.IDNum, R.HospNum, 'KV', R.ItemID, 'CORONARY ANGIOGRAM', R.RequestDate, 'NURSE', "
            "'X', R.RefNum, 'ST1' ") + activeExams);
    }, h);
}

// The same hospital with only a hundred active registrations, the department's usual day.
constexpr int kFewActive = 100;

// One registration searched for: its patient, admission, last name and the day of its exam.
struct Searched {
    QString hospNum, idNum, lastName, day;
};

struct World {
    bench_support::DepartmentProgram program;
    shell::AppState *app = &program.app;
    std::vector<Searched> searched;

    explicit World(bool few = false)
        : program(searchDatabase(few ? bench_support::withActive(bench_support::hospital(), kFewActive)
                                     : bench_support::hospital()))
    {
        // Active in-patient registrations with an exam, spread over the hospital.
        db::RowSet rs = app->db().query(QStringLiteral(
            "SELECT K.HospNum, K.IDNum, M.LastName, substr(R.RequestDate, 1, 10) AS Day "
            "FROM CLINICAL_AREA..tbKVPatient K JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum "
            "JOIN CLINICAL_AREA..tbCorvaneMaster R ON R.IDNum = K.IDNum "
            "WHERE K.RecordStatus = 'X' AND R.RequestStatus = 'X'"));
        std::vector<Searched> all;
        while (rs.next())
            all.push_back({rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("IDNum")),
                           rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("Day"))});
        for (size_t i = 0; i < all.size() && searched.size() < 512; i += std::max<size_t>(1, all.size() / 512))
            searched.push_back(all[i]);
    }
};

struct FewActiveWorld : World {
    FewActiveWorld() : World(true) {}
};

World &world() { return bench_support::world<World>(); }
World &world(bool few) { return few ? bench_support::world<FewActiveWorld>() : world(); }

enum class By { HospitalNumber, AdmissionNumber, LastName, Day };

// The search frmPatientIndex runs for the registration, by one criterion; its row count.
int search(World &w, By by, const Searched &s)
{
    const QString day = by == By::Day ? QDate::fromString(s.day, Qt::ISODate).toString(QStringLiteral("MM/dd/yyyy"))
                                      : QString();
    db::RowSet rs = results::ResultList(w.app->db(), by == By::LastName ? s.lastName : QString(),
                                        by == By::HospitalNumber ? s.hospNum : QString(),
                                        by == By::AdmissionNumber ? s.idNum : QString(), day, QStringLiteral("X"));
    return int(rs.readAll().size());
}

void BM_ResultSearch(benchmark::State &state)
{
    World &w = world();
    const By by = By(state.range(0));
    size_t i = 0;
    double rows = 0;
    for (auto _ : state) {
        const int found = search(w, by, w.searched[i++ % w.searched.size()]);
        if (found == 0)
            state.SkipWithError("the registration was not found");
        rows += found;
    }
    state.counters["rows"] = rows / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// The same searches' statements, run raw.
void BM_ResultSearchRaw(benchmark::State &state)
{
    World &w = world();
    const By by = By(state.range(0));
    std::vector<std::vector<std::pair<QString, db::Params>>> runs;
    for (const Searched &s : w.searched) {
        bench_support::StatementRecorder recorder(w.app->db());
        search(w, by, s);
        runs.push_back(recorder.statements());
    }
    size_t i = 0;
    for (auto _ : state)
        bench_support::replay(w.app->db(), runs[i++ % runs.size()]);
    state.counters["statements"] = double(runs.front().size());
}

void searchArgs(benchmark::internal::Benchmark *b)
{
    b->ArgName("by")->Unit(benchmark::kMillisecond);
    for (By by : {By::HospitalNumber, By::AdmissionNumber, By::LastName, By::Day})
        b->Arg(int(by));
}
BENCHMARK(BM_ResultSearch)->Apply(searchArgs);
BENCHMARK(BM_ResultSearchRaw)->Apply(searchArgs);

// The first screen (the rows a window shows at once, then appends the rest in batches) of every
// search by the start of a last name, for what the user types of a registered patient: the first
// letter, the first two, five or six letters (the generated names are "LAST" and a number: five
// letters match a ninth of the hospital, six a ninetieth), the whole name, or the hospital
// number. Argument `list`: result entry's patient search (active registrations), the worklist,
// the hospital's in-patient list (the receivable search's list too), the patient master search of
// the registration, the NHI census reprint's cases, the request form reprint's requests.
// Argument `few`: the hospital with only a hundred active registrations (and only their cases
// and requests).
enum class Typed { OneLetter, TwoLetters, FiveLetters, SixLetters, WholeName, HospitalNumber };
enum class List { Results, Worklist, HospitalList, MasterSearch, CensusCases, RequestForms };

// The requests of the reprint list are those addressed to the department ("KV": the benchmark's
// program reads no department parameters).
const QString kRevenue = QStringLiteral("KV");

// The pages of a list searched by the start of a last name, as its window opens them.
std::unique_ptr<db::PagedQuery> namePages(World &w, List list, const QString &name)
{
    db::Database &d = w.app->db();
    switch (list) {
    case List::Results:
        return results::ResultListPages(d, name, QString(), QString(), QString(), QStringLiteral("X"));
    case List::Worklist:
        return registration::WorklistPages(d, name, QString(), QString());
    case List::HospitalList:
        return registration::HospitalPatientPages(d, true, name, QString(), QString());
    case List::MasterSearch:
        return registration::MasterSearchPages(d, name, QString(), QString(), QString(), QString(), QString());
    case List::CensusCases:
        return db::reprintCaseNamePages(d, name);
    case List::RequestForms:
        return db::reprintRequestNamePages(d, name, kRevenue);
    }
    return {};
}

QString typedName(Typed typed, const Searched &s)
{
    const int letters = typed == Typed::OneLetter     ? 1
                        : typed == Typed::TwoLetters  ? 2
                        : typed == Typed::FiveLetters ? 5
                        : typed == Typed::SixLetters  ? 6
                                                      : -1;
    return s.lastName.left(letters);
}

int firstScreen(World &w, List list, Typed typed, const Searched &s)
{
    constexpr int rows = ui::GridLoader::kFirstScreenRows;
    if (typed != Typed::HospitalNumber)
        return int(namePages(w, list, typedName(typed, s))->next(rows).size());
    db::Database &d = w.app->db();
    // The reprint lists read a search by a number whole, through their procedures.
    switch (list) {
    case List::Results:
        return int(results::ResultListPages(d, QString(), s.hospNum, QString(), QString(), QStringLiteral("X"))
                       ->next(rows)
                       .size());
    case List::Worklist:
        return int(registration::WorklistPages(d, QString(), s.hospNum, QString())->next(rows).size());
    case List::HospitalList:
        return int(registration::HospitalPatientPages(d, true, QString(), s.hospNum, QString())->next(rows).size());
    case List::MasterSearch:
        break;
    case List::CensusCases:
        return int(d.call(QStringLiteral("CLINICAL_AREA..KVSearchCases"), {QStringLiteral("A"), s.hospNum}).readAll().size());
    case List::RequestForms:
        return int(d.call(QStringLiteral("CLINICAL_AREA..KVSearchRequest"), {QStringLiteral("A"), s.hospNum, kRevenue})
                       .readAll()
                       .size());
    }
    return 0;
}

void BM_FirstScreen(benchmark::State &state)
{
    World &w = world(state.range(2) != 0);
    const List list = List(state.range(0));
    const Typed typed = Typed(state.range(1));
    size_t i = 0;
    double rows = 0;
    for (auto _ : state) {
        const int found = firstScreen(w, list, typed, w.searched[i++ % w.searched.size()]);
        if (found == 0) {
            state.SkipWithError("the registration was not found");
            break;
        }
        rows += found;
    }
    state.counters["rows"] = rows / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// The first screens' statements, run raw.
void BM_FirstScreenRaw(benchmark::State &state)
{
    World &w = world(state.range(2) != 0);
    std::vector<std::vector<std::pair<QString, db::Params>>> runs;
    for (const Searched &s : w.searched) {
        bench_support::StatementRecorder recorder(w.app->db());
        firstScreen(w, List(state.range(0)), Typed(state.range(1)), s);
        runs.push_back(recorder.statements());
    }
    size_t i = 0;
    for (auto _ : state)
        bench_support::replay(w.app->db(), runs[i++ % runs.size()]);
    state.counters["statements"] = double(runs.front().size());
}

void firstScreenArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"list", "typed", "few"})->Unit(benchmark::kMillisecond);
    for (int few : {0, 1})
        for (List list : {List::Results, List::Worklist, List::HospitalList, List::MasterSearch, List::CensusCases,
                          List::RequestForms})
            for (Typed typed : {Typed::OneLetter, Typed::TwoLetters, Typed::FiveLetters, Typed::SixLetters,
                                Typed::WholeName, Typed::HospitalNumber})
                // The master search asks for a last name.
                if (list != List::MasterSearch || typed != Typed::HospitalNumber)
                    b->Args({int(list), int(typed), few});
}
BENCHMARK(BM_FirstScreen)->Apply(firstScreenArgs);
BENCHMARK(BM_FirstScreenRaw)->Apply(firstScreenArgs);

// A page of a list after its first screen, as the windows' batches read them while the user works:
// one from the middle of the list and its last (argument `at`: 0 the first screen, the list made
// and its first page read; 1 a page from the middle; 2 the last page), of the lists searched by
// one, two, five or six letters or the whole last name of a registered patient (`typed` as above).
// The lists of one and two letters are the whole hospital's (every generated name starts "LAST").
// Each page is read from the list as it stands once every page before it was read (the list is
// read to its end once, outside the timing); a page holds as many rows as the first screen.
enum class At { First, Middle, Last };

// A list read up to the page measured, and that page's statements for the raw replay.
struct Placed {
    std::unique_ptr<db::PagedQuery> pages;
    std::vector<std::pair<QString, db::Params>> statements;
};

// The names searched for: the lists of one, two, five or six letters of a name are few (every
// generated name starts "LAST"), so one registration's serves; whole names go through 16
// registrations.
std::vector<Searched> namesSearched(World &w, Typed typed)
{
    if (typed != Typed::WholeName)
        return {w.searched.front()};
    return {w.searched.begin(), w.searched.begin() + std::min<size_t>(16, w.searched.size())};
}

// A list read once to its end in pages of 4,096 rows, with a copy of it kept at the start of each
// page: a copy is read on from there to the place of a page.
struct Walked {
    std::vector<std::pair<qint64, db::PagedQuery>> starts;
    qint64 rows = 0;
};

Walked &walked(World &w, List list, const QString &name)
{
    static std::map<std::tuple<World *, int, QString>, Walked> all;
    Walked &walk = all[{&w, int(list), name}];
    if (!walk.starts.empty())
        return walk;
    std::unique_ptr<db::PagedQuery> pages = namePages(w, list, name);
    do {
        walk.starts.emplace_back(walk.rows, *pages);
        walk.rows += qint64(pages->next(4096).size());
    } while (!pages->atEnd());
    return walk;
}

// The list read up to the start of the page `at` (a page from the middle, or the last).
std::unique_ptr<db::PagedQuery> readUpTo(World &w, List list, const QString &name, At at)
{
    const Walked &walk = walked(w, list, name);
    const qint64 place =
        at == At::Middle ? walk.rows / 2 : std::max<qint64>(0, walk.rows - ui::GridLoader::kFirstScreenRows);
    auto start = std::find_if(walk.starts.rbegin(), walk.starts.rend(), [place](const auto &s) { return s.first <= place; });
    auto placed = std::make_unique<db::PagedQuery>(start->second);
    for (qint64 n = start->first; n < place && !placed->atEnd();)
        n += qint64(placed->next(int(std::min<qint64>(4096, place - n))).size());
    return placed;
}

std::vector<Placed> &placedPages(World &w, List list, Typed typed, At at)
{
    static std::map<std::tuple<World *, int, int, int>, std::vector<Placed>> all;
    std::vector<Placed> &placed = all[{&w, int(list), int(typed), int(at)}];
    if (!placed.empty())
        return placed;
    for (const Searched &s : namesSearched(w, typed)) {
        const QString name = typedName(typed, s);
        Placed p;
        if (at == At::First) {
            bench_support::StatementRecorder recorder(w.app->db());
            namePages(w, list, name)->next(ui::GridLoader::kFirstScreenRows);
            p.statements = recorder.statements();
        } else {
            p.pages = readUpTo(w, list, name, at);
            db::PagedQuery copy = *p.pages;
            bench_support::StatementRecorder recorder(w.app->db());
            copy.next(ui::GridLoader::kFirstScreenRows);
            p.statements = recorder.statements();
        }
        placed.push_back(std::move(p));
    }
    return placed;
}

// The time of one page, by the clock: the list copied as it stands before its timing.
void BM_Page(benchmark::State &state)
{
    World &w = world(state.range(3) != 0);
    const List list = List(state.range(0));
    const Typed typed = Typed(state.range(1));
    const At at = At(state.range(2));
    std::vector<Placed> &placed = placedPages(w, list, typed, at);
    size_t i = 0;
    double rows = 0;
    for (auto _ : state) {
        const Placed &p = placed[i % placed.size()];
        const QString name = typedName(typed, namesSearched(w, typed)[i++ % placed.size()]);
        std::unique_ptr<db::PagedQuery> copy = p.pages ? std::make_unique<db::PagedQuery>(*p.pages) : nullptr;
        QElapsedTimer clock;
        clock.start();
        rows += double(copy ? copy->next(ui::GridLoader::kFirstScreenRows).size()
                            : namePages(w, list, name)->next(ui::GridLoader::kFirstScreenRows).size());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = rows / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// The same pages' statements, run raw.
void BM_PageRaw(benchmark::State &state)
{
    World &w = world(state.range(3) != 0);
    std::vector<Placed> &placed = placedPages(w, List(state.range(0)), Typed(state.range(1)), At(state.range(2)));
    size_t i = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bench_support::replay(w.app->db(), placed[i++ % placed.size()].statements);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["statements"] = double(placed.front().statements.size());
}

// Each page beside its raw run, one after the other, so that the two meet the same load of the
// machine.
void registerPages()
{
    for (int few : {0, 1})
        for (List list : {List::Results, List::Worklist, List::HospitalList, List::MasterSearch, List::CensusCases,
                          List::RequestForms})
            // The hospital's and the master's lists by a name do not depend on the registrations
            // active.
            if (few == 0 || list == List::Results || list == List::CensusCases || list == List::RequestForms)
                for (Typed typed :
                     {Typed::OneLetter, Typed::TwoLetters, Typed::FiveLetters, Typed::SixLetters, Typed::WholeName})
                    for (At at : {At::First, At::Middle, At::Last})
                        for (auto [name, run] : {std::pair{"BM_Page", &BM_Page}, std::pair{"BM_PageRaw", &BM_PageRaw}})
                            benchmark::RegisterBenchmark(name, run)
                                ->ArgNames({"list", "typed", "at", "few"})
                                ->Args({int(list), int(typed), int(at), few})
                                ->Unit(benchmark::kMillisecond)
                                ->UseManualTime();
}

// The registration's checks of a new patient's name: a patient with the same last and first name
// (and age), and a last name on file. The names cycle through the generated ones; the last names
// checked for spelling are on no file.
bool similar(World &w, int i)
{
    return registration::hasSimilarPatients(w.app->db(), QStringLiteral("last%1").arg(i * 7 % 9973),
                                            QStringLiteral("first%1").arg(i % 613), 45);
}
bool spelling(World &w, int i) { return registration::IsKnownLastName(*w.app, QStringLiteral("newname%1").arg(i)); }

void BM_SimilarRecordsCheck(benchmark::State &state)
{
    World &w = world();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(similar(w, i++));
}
BENCHMARK(BM_SimilarRecordsCheck)->Unit(benchmark::kMillisecond);

void BM_LastNameSpellingCheck(benchmark::State &state)
{
    World &w = world();
    int i = 0;
    for (auto _ : state)
        if (spelling(w, i++))
            state.SkipWithError("the new last name was found on file");
}
BENCHMARK(BM_LastNameSpellingCheck)->Unit(benchmark::kMillisecond);

// Both checks' statements, run raw (argument 0: similar records, 1: spelling).
void BM_NameCheckRaw(benchmark::State &state)
{
    World &w = world();
    std::vector<std::vector<std::pair<QString, db::Params>>> runs;
    for (int i = 0; i < 512; ++i) {
        bench_support::StatementRecorder recorder(w.app->db());
        state.range(0) == 0 ? similar(w, i) : spelling(w, i);
        runs.push_back(recorder.statements());
    }
    size_t i = 0;
    for (auto _ : state)
        bench_support::replay(w.app->db(), runs[i++ % runs.size()]);
    state.counters["statements"] = double(runs.front().size());
}
BENCHMARK(BM_NameCheckRaw)->ArgName("spelling")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::None, {registerPages, [] {
        bench_support::closeWorld<World>();
        bench_support::closeWorld<FewActiveWorld>();
    }});
}
