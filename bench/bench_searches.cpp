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

int firstScreen(World &w, List list, Typed typed, const Searched &s)
{
    const int letters = typed == Typed::OneLetter     ? 1
                        : typed == Typed::TwoLetters  ? 2
                        : typed == Typed::FiveLetters ? 5
                        : typed == Typed::SixLetters  ? 6
                                                      : -1;
    const QString name = typed == Typed::HospitalNumber ? QString() : s.lastName.left(letters);
    const QString hospNum = typed == Typed::HospitalNumber ? s.hospNum : QString();
    db::Database &d = w.app->db();
    constexpr int rows = ui::GridLoader::kFirstScreenRows;
    // The reprint lists read a search by a number whole, through their procedures; the requests
    // are those addressed to the department ("KV": the benchmark's program reads no department
    // parameters).
    const QString revenue = QStringLiteral("KV");
    switch (list) {
    case List::Results:
        return int(results::ResultListPages(d, name, hospNum, QString(), QString(), QStringLiteral("X"))->next(rows).size());
    case List::Worklist:
        return int(registration::WorklistPages(d, name, hospNum, QString())->next(rows).size());
    case List::HospitalList:
        return int(registration::HospitalPatientPages(d, true, name, hospNum, QString())->next(rows).size());
    case List::MasterSearch:
        return int(registration::MasterSearchPages(d, name, QString(), QString(), QString(), QString(), QString())
                       ->next(rows)
                       .size());
    case List::CensusCases:
        return int(hospNum.isEmpty()
                       ? db::reprintCaseNamePages(d, name)->next(rows).size()
                       : d.call(QStringLiteral("CLINICAL_AREA..KVSearchCases"), {QStringLiteral("A"), hospNum})
                             .readAll()
                             .size());
    case List::RequestForms:
        return int(hospNum.isEmpty()
                       ? db::reprintRequestNamePages(d, name, revenue)->next(rows).size()
                       : d.call(QStringLiteral("CLINICAL_AREA..KVSearchRequest"), {QStringLiteral("A"), hospNum, revenue})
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
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::None, {{}, [] {
        bench_support::closeWorld<World>();
        bench_support::closeWorld<FewActiveWorld>();
    }});
}
