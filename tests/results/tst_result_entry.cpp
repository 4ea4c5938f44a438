// Result entry without windows: the admissions found, an admission's exams and their colours,
// and the angiogram result's save and delete with what they write, on the demo data.

#include "db/PatientLists.h"
#include "results/ResultEntry.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;
using namespace results;

namespace {

// Admission 2026-001201: a draft (KVR-0000311), a verified result (KVR-0000313) and an exam not
// yet formatted (KVR-0000314). Visit 2871B: KVR-0000312 without a result.
const QString kDraft = QStringLiteral("KVR-0000311"), kNoResult = QStringLiteral("KVR-0000312"),
              kVerified = QStringLiteral("KVR-0000313");

// Collects column 1 of every row, the admission number as resultListColumns shows, so a search can
// be compared as an ordered list. The row set is taken by value and read whole here, so a caller
// cannot read it again afterwards.
QStringList admissions(db::RowSet rs)
{
    QStringList ids;
    for (const QVariantList &row : rs.readAll())
        ids << row.value(1).toString();
    return ids;
}

// Runs a query with one bound parameter and returns its single value as text. Several columns
// joined with '|' in the SQL can then be checked in one comparison.
QString field(Fixture &f, const QString &sql, const QString &key)
{
    return f.db().scalar(sql, {key}).toString();
}

QString status(Fixture &f, const QString &requestNum)
{
    // Each null becomes '-', so a request that was never written reads X|-|-|-. A draft reads D,
    // then its result date, then two dashes, and only a verification fills the last two fields.
    // Joining the fields in SQL lets one QCOMPARE cover the status, the result date, the
    // verification date and the verifier together.
    return field(f,
                 "SELECT RequestStatus || '|' || IFNULL(ResultDate, '-') || '|' || IFNULL(DateVerified, '-') || '|' || "
                 "IFNULL(VerifiedBy, '-') FROM CLINICAL_AREA..tbCorvaneMaster WHERE RequestNum = ?",
                 requestNum);
}

int count(Fixture &f, const QString &table, const QString &requestNum)
{
    // Only the request number is bound. The table name is pasted into the SQL because a
    // placeholder cannot stand for a table. The tests use it to prove that a repeated save keeps
    // one row and that a delete leaves none.
    return f.db().scalar("SELECT COUNT(*) FROM " + table + " WHERE RequestNum = ?", {requestNum}).toInt();
}

// A draft of the visit's request, typed as 5 ft 7 in and 70 kg.
AngiogramSave visitDraft(const QString &letter = "D")
{
    // Every field is filled as the window would send it. The status letter is the only part that
    // varies, 'D' for a draft or 'W' for a verification.
    AngiogramSave s;
    s.requestNum = kNoResult;
    s.status = letter;
    s.datePerformed = "12/14/2026";
    s.timeStarted = "09:00:00 AM";
    s.timeEnded = "10:00:00 AM";
    s.resultDate = "12/14/2026";
    s.bsa = "1.82";
    // The result carries the height rounded to whole centimetres, while historyHeight keeps the
    // exact value written to the visit's history. Worked: 5 ft 7 in is 5 × 12 + 7 = 67 in, and 67
    // × 2.54 = 170.18 cm, sent as "170" here.
    s.resultHeight = "170";
    s.weight = "70";
    s.race = "FILIPINO";
    s.approvedBy = "NURSE1";
    s.outOfVZR = "10:30:00 AM";
    s.referringId = "1002";
    s.referring = "TAN, GRACE";
    s.room = "CATH LAB 2";
    s.rtf = "{\\rtf1 O'Brien's \\ul LAD\\ulnone  lesion\\par}";
    s.plainText = "O'Brien's LAD lesion";
    s.refNum = "KV-0000125";
    s.hospNum = "000107";
    // 2871B is the visit's number, so the height and weight go to tbOutpatientHistory. An
    // admission's values go to tbPatientHistory instead, as historyHeightOnlyWhenEdited shows.
    s.idNum = "2871B";
    s.examId = "KV001";
    // Optional. historyHeightOnlyWhenEdited resets it to model unedited feet and inches, and the
    // stored history height then stays as it was.
    s.historyHeight = "170.18";
    return s;
}

// Patients whose last names start with "Z" (after every demo patient), each admission with a
// department exam: two patients of one name (their admissions listed by number across both), a
// middle name that puts a namesake first, an admission registered twice, a discharged
// registration, a revoked exam, a last name stored after a blank (found by no name's start).
void addNamesakes(Fixture &f)
{
    // A null pointer becomes an SQL NULL through the value lambda below. status is the
    // registration's RecordStatus ('X' active, 'D' discharged). request is the exam's
    // RequestStatus, where 'R' is the revoked exam that searches must skip.
    struct Row {
        const char *hospNum, *last, *first, *middle, *idNum, *status, *request;
    };
    // T902 holds two admissions, T-A0 and T-A2, under the same name as T901. T-A3 is registered
    // twice, once active and once discharged. T905's only exam is revoked. T907's middle name "A"
    // sorts it before the "B" namesakes. T908 has an empty middle name. T909's last name starts
    // with a blank.
    const Row rows[] = {
        {"T901", "ZAMORA", "ANA", "B", "T-A1", "X", "X"},   {"T902", "ZAMORA", "ANA", "B", "T-A0", "X", "X"},
        {"T902", "ZAMORA", "ANA", "B", "T-A2", "X", "X"},   {"T903", "ZAMBRANO", "LUIS", nullptr, "T-A3", "X", "X"},
        {"T903", "ZAMBRANO", "LUIS", nullptr, "T-A3", "D", "X"}, {"T904", "ZAPATA", "ZOE", "C", "T-A4", "D", "X"},
        {"T905", "ZAPATA", nullptr, nullptr, "T-A5", "X", "R"}, {"T907", "ZAMORA", "ANA", "A", "T-A7", "X", "X"},
        {"T908", "ZABALA", "PEDRO", "", "T-A8", "X", "X"},     {"T909", " ZORRO", "ELENA", "D", "T-A9", "X", "X"},
    };
    // Counts the rows from 1 so that each row's registration (T1, T2, …) and request (TR-1, TR-2,
    // …) get a distinct number. This matters because T-A3 appears on two rows.
    int n = 0;
    for (const Row &r : rows) {
        const auto value = [](const char *t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
        ++n;
        // The NOT EXISTS guard inserts each patient once, even though T902 and T903 appear on two
        // rows each. The birth date is fixed, so ages cannot change the order.
        f.db().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) "
                       "SELECT ?, ?, ?, ?, '1980-06-01' WHERE NOT EXISTS "
                       "(SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?)",
                       {r.hospNum, r.last, value(r.first), value(r.middle), r.hospNum});
        // The same guard keeps one admission T-A3 for its two rows, while each row still adds its
        // own registration and exam below.
        f.db().execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate) SELECT ?, ?, '2026-12-01 08:00:00' "
                       "WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?)",
                       {r.idNum, r.hospNum, r.idNum});
        // Unguarded, so T-A3 gets one active and one discharged registration. A search must still
        // list that admission once.
        f.db().execute("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, RecordStatus) "
                       "VALUES (?, ?, ?, ?)",
                       {QString("T%1").arg(n), r.hospNum, r.idNum, r.status});
        // Every namesake exam is requested on the same day and moment. That lets the "day of the
        // request" case find them all, including T-A9, which no name search reaches.
        f.db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, IDNum, HospNum, ItemID, RequestStatus, "
                       "RequestDate) VALUES (?, ?, ?, 'KV001', ?, '2026-12-02 09:00:00')",
                       {QString("TR-%1").arg(n), r.idNum, r.hospNum, r.request});
    }
}

// Every page of a search, `pageRows` at a time: the admission numbers.
QStringList paged(db::PagedQuery &pages, int pageRows)
{
    // Takes up to pageRows rows per call until atEnd reports no more. The pages joined together
    // must equal the whole search, with no row repeated or lost at page edges.
    QStringList ids;
    while (!pages.atEnd())
        for (const QVariantList &row : pages.next(pageRows))
            ids << row.value(1).toString();
    return ids;
}

} // namespace

class TestResultEntry : public QObject {
    Q_OBJECT
private slots:
    // The status argument is a registration's RecordStatus, where "X" means active, "D" discharged
    // and empty means any. An empty text argument places no condition.
    void resultList_data()
    {
        QTest::addColumn<QStringList>("args"); // last name, hospital no., admission no., date, status
        QTest::addColumn<QStringList>("found");
        const QStringList active{"2026-001201", "2026-001203", "2871B"};
        QTest::newRow("everything active") << QStringList{"", "", "", "", "X"} << active;
        QTest::newRow("any status") << QStringList{"", "", "", "", ""}
                                    << QStringList{"2026-001201", "2026-001203", "2026-001205", "2871B"};
        // The last name matches at its start and ignores case, so "cas" finds one patient.
        // "STILLO", which lies inside a name, finds nothing.
        QTest::newRow("last name start, any case") << QStringList{"cas", "", "", "", "X"} << QStringList{"2026-001203"};
        QTest::newRow("last name inside") << QStringList{"STILLO", "", "", "", "X"} << QStringList{};
        // '%' and '_' are LIKE wildcards. These two rows show the search text is matched
        // literally, so neither one widens the match.
        QTest::newRow("percent is a plain character") << QStringList{"%", "", "", "", "X"} << QStringList{};
        QTest::newRow("underscore is a plain character") << QStringList{"_QUINO", "", "", "", "X"} << QStringList{};
        // A quote in the search text must neither break the statement nor match anything in the
        // demo data.
        QTest::newRow("apostrophe") << QStringList{"O'", "", "", "", ""} << QStringList{};
        QTest::newRow("hospital number") << QStringList{"", "000107", "", "", "X"} << QStringList{"2871B"};
        QTest::newRow("admission number") << QStringList{"", "", "2026-001203", "", "X"} << QStringList{"2026-001203"};
        QTest::newRow("requested today") << QStringList{"", "", "", "12/14/2026", "X"} << QStringList{"2871B"};
        QTest::newRow("requested yesterday") << QStringList{"", "", "", "12/13/2026", "X"} << QStringList{"2026-001203"};
        QTest::newRow("discharged registration") << QStringList{"", "", "", "", "D"} << QStringList{"2026-001205"};
        // An admission appears only through its exams, so one without exams is never listed, even
        // with any status.
        QTest::newRow("admission without exams") << QStringList{"", "", "2026-001202", "", ""} << QStringList{};
        QTest::newRow("hospital number, requested that day") << QStringList{"", "000107", "", "12/14/2026", "X"}
                                                             << QStringList{"2871B"};
        QTest::newRow("hospital number, not requested that day")
            << QStringList{"", "000101", "", "12/14/2026", "X"} << QStringList{};
        // The conditions combine. A last name with another patient's admission number therefore
        // finds nothing.
        QTest::newRow("last name and another's admission") << QStringList{"cas", "", "2026-001201", "", ""}
                                                           << QStringList{};
    }
    void resultList()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, found);
        Fixture f;
        // The arguments are passed in the column order named above: last name, hospital number,
        // admission number, request date, status.
        QCOMPARE(admissions(ResultList(f.db(), args[0], args[1], args[2], args[3], args[4])), found);
    }

    // Read in pages, from the patients' names or from the registrations, small pages or large:
    // every matching admission once, in the list's order (last, first and middle name, then the
    // admission number).
    void resultListPages_data()
    {
        QTest::addColumn<QStringList>("args"); // last name, hospital no., admission no., date, status
        QTest::addColumn<QStringList>("found");
        // The list is ordered by name and then by admission number. T-A7 comes first because
        // middle name "A" sorts before "B". T-A0, T-A1 and T-A2 follow by admission number across
        // both hospital numbers T901 and T902.
        const QStringList zamora{"T-A7", "T-A0", "T-A1", "T-A2"};
        // Ordered by last name, ZABALA (T-A8) comes before ZAMBRANO (T-A3) and then ZAMORA. T-A4
        // is left out because it is registered only as discharged. T-A5's exam is revoked. "
        // ZORRO" does not start with Z.
        QTest::newRow("one letter") << QStringList{"Z", "", "", "", "X"}
                                    << QStringList{"T-A8", "T-A3"} + zamora;
        // With any status, ZAPATA's discharged T-A4 joins the list. T-A3 still appears once
        // despite its two registrations.
        QTest::newRow("two letters, any status") << QStringList{"za", "", "", "", ""}
                                                 << QStringList{"T-A8", "T-A3"} + zamora + QStringList{"T-A4"};
        QTest::newRow("three letters") << QStringList{"ZAM", "", "", "", "X"} << QStringList{"T-A3"} + zamora;
        QTest::newRow("whole last name") << QStringList{"ZAMORA", "", "", "", "X"} << zamora;
        // T-A3 is found through its discharged registration only, next to T-A4.
        QTest::newRow("discharged") << QStringList{"ZA", "", "", "", "D"} << QStringList{"T-A3", "T-A4"};
        QTest::newRow("no such name") << QStringList{"ZX", "", "", "", "X"} << QStringList{};
        QTest::newRow("hospital number") << QStringList{"", "T902", "", "", "X"} << QStringList{"T-A0", "T-A2"};
        QTest::newRow("admission registered twice") << QStringList{"", "", "T-A3", "", ""} << QStringList{"T-A3"};
        // A date alone reaches T-A9, whose leading blank hides it from every name search.
        QTest::newRow("day of the request") << QStringList{"", "", "", "12/02/2026", "X"}
                                            << QStringList{"T-A8", "T-A3"} + zamora + QStringList{"T-A9"};
        // The demo patients' names sort before every "Z" name, so the demo admissions lead the
        // list.
        QTest::newRow("everything active") << QStringList{"", "", "", "", "X"}
                                           << QStringList{"2026-001201", "2026-001203", "2871B", "T-A8", "T-A3"} +
                                                  zamora + QStringList{"T-A9"};
    }
    void resultListPages()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, found);
        Fixture f;
        addNamesakes(f);
        // Each case is read with few at 0 and at 1000, and with pages from one row to more than
        // all. Every combination must give the same list.
        for (int few : {0, 1000}) {
            for (int pageRows : {1, 2, 3, 500}) {
                auto pages = db::resultListPages(f.db(), args[0], args[1], args[2], args[3], args[4], few);
                QCOMPARE(paged(*pages, pageRows), found);
            }
        }
        // Reading the whole search through ResultList must give that same list as the paged reads.
        QCOMPARE(admissions(ResultList(f.db(), args[0], args[1], args[2], args[3], args[4])), found);
    }

    // Many namesakes, their name equal in capitals but written in small letters, mixed or with a
    // blank after, some without a first name: read in pages of any size, from the names or from
    // the registrations, the list holds every admission once, in the order of the search read
    // whole.
    void namesakesComeWholeInPages_data()
    {
        QTest::addColumn<QString>("lastName");
        QTest::newRow("one letter") << "Z";
        QTest::newRow("two letters") << "za";
        QTest::newRow("whole name") << "zamora";
    }
    void namesakesComeWholeInPages()
    {
        QFETCH(QString, lastName);
        Fixture f;
        addNamesakes(f);
        // Spellings cycle every four patients and first names every three, with every third one
        // null. The 24 patients therefore cover each pairing of spelling and first name twice.
        const char *written[] = {"ZAMORA", "Zamora", "zamora", "ZAMORA "};
        const char *first[] = {"ANA", nullptr, "BEA"};
        // There are 24 added patients, each with one active admission and one KV001 exam requested
        // on the same day as the namesakes' exams.
        for (int i = 0; i < 24; ++i) {
            // Admission numbers are zero-padded (T-N00 … T-N23), so their text order follows i.
            const QString hospNum = QString("T%1").arg(950 + i), idNum = QString("T-N%1").arg(i, 2, 10, QChar('0'));
            f.db().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                           "VALUES (?, ?, ?, 'B')",
                           {hospNum, written[i % 4], first[i % 3] ? QVariant(first[i % 3]) : QVariant()});
            f.db().execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate) "
                           "VALUES (?, ?, '2026-12-01 08:00:00')",
                           {idNum, hospNum});
            f.db().execute("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, RecordStatus) "
                           "VALUES (?, ?, ?, 'X')",
                           {QString("TN%1").arg(i), hospNum, idNum});
            f.db().execute("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, IDNum, HospNum, ItemID, "
                           "RequestStatus, RequestDate) VALUES (?, ?, ?, 'KV001', 'X', '2026-12-02 09:00:00')",
                           {QString("TN-%1").arg(i), idNum, hospNum});
        }
        const QStringList whole = admissions(ResultList(f.db(), lastName, "", "", "", "X"));
        // At least the 24 added admissions plus the four ZAMORA ones from addNamesakes, which
        // proves the case-insensitive match took them all. "Z" and "za" find more.
        QVERIFY(whole.size() >= 28);
        for (int few : {0, 1000})
            for (int pageRows : {1, 3, 7, 1000}) {
                auto pages = db::resultListPages(f.db(), lastName, "", "", "", "X", few);
                QCOMPARE(paged(*pages, pageRows), whole);
            }
    }

    void resultListColumns()
    {
        Fixture f;
        // There are nine columns: hospital number, admission number, full name, admission date and
        // time, sex, civil status, birth date, age and room.
        db::RowSet rs = ResultList(f.db(), "", "", "2026-001201", "", "X");
        const std::vector<QVariantList> rows = rs.readAll();
        QCOMPARE(rows.size(), size_t(1));
        QStringList cells;
        for (const QVariant &v : rows[0])
            cells << v.toString();
        QCOMPARE(cells, (QStringList{"000101", "2026-001201", "AQUINO, BENIGNO SIMEON", "12/08/2026 09:15:00 AM", "M",
                                     "Married", "02/08/1950", "76", "P301"}));
    }

    // Today and Yesterday read the server clock; a date read earlier does not count.
    void searchDate_data()
    {
        // The date text is MM/dd/yyyy. AllDates gives an empty text, and ByDate gives the date
        // passed in, even a leap day.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << int(SearchDate::Today) << "12/15/2026";
        QTest::newRow("yesterday after midnight") << int(SearchDate::Yesterday) << "12/14/2026";
        QTest::newRow("all dates") << int(SearchDate::AllDates) << "";
        QTest::newRow("by date") << int(SearchDate::ByDate) << "02/29/2028";
    }
    void searchDate()
    {
        QFETCH(int, option);
        QFETCH(QString, text);
        Fixture f;
        // GetServerDate keeps the value it read. Moving f.now past midnight afterwards makes Today
        // and Yesterday prove they read the clock again rather than reuse that value.
        f.app->GetServerDate();                            // read before midnight
        f.now = QDateTime(QDate(2026, 12, 15), QTime(0, 5)); // the clock went on
        QCOMPARE(SearchDateText(*f.app, SearchDate(option), QDate(2028, 2, 29)), text);
    }

    void patientExams()
    {
        Fixture f;
        db::RowSet rs = PatientExams(*f.app, "2026-001201");
        // Of the twelve columns, only whether 6 (the verification) and 8 (the marker) are empty is
        // compared, since both hold dates.
        QCOMPARE(rs.columns().size(), 12);
        QStringList rows;
        for (const QVariantList &r : rs.readAll())
            rows << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                                r[6].toString().isEmpty() ? "-" : "verified", r[8].toString().isEmpty() ? "-" : "marker",
                                r[9].toString(), r[10].toString(), r[11].toString()}
                        .join('|');
        // The exam not yet formatted has no marker and an empty format column, which is what makes
        // SelectExam answer NotFormatted for it.
        QCOMPARE(rows, (QStringList{
                           "KV-0000123|KV001|LEFT HEART CATHETERIZATION|KVR-0000311|-|marker|A|1001|REYES, ANTONIO",
                           "KV-0000126|KV002|CORONARY ANGIOGRAPHY|KVR-0000313|verified|marker|A|1001|REYES, ANTONIO",
                           "KV-0000127|KV004|PTCA, SINGLE VESSEL|KVR-0000314|-|-||1001|REYES, ANTONIO"}));
        // Revoked requests and other admissions' are not listed.
        f.db().execute("UPDATE CLINICAL_AREA..tbCorvaneMaster SET RequestStatus = 'R' WHERE RequestNum = ?", {kDraft});
        // Revoking the draft's request drops it from the list and leaves two exams.
        QCOMPARE(PatientExams(*f.app, "2026-001201").readAll().size(), size_t(2));
        QCOMPARE(PatientExams(*f.app, "2026-001202").readAll().size(), size_t(0));
    }

    // The verification alone decides the colour, whatever the marker. A marker without a
    // verification marks a draft. Neither gives the colour of an exam without a result.
    void rowColour_data()
    {
        QTest::addColumn<QString>("verified");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("verified") << "12/10/2026" << "12/10/2026" << quint32(0x00C0FFC0);
        QTest::newRow("verified without marker") << "12/10/2026" << "" << quint32(0x00C0FFC0);
        QTest::newRow("marker only: draft") << "" << "12/10/2026" << quint32(0x00C0C0FF);
        QTest::newRow("neither: no result") << "" << "" << quint32(0x00FFFFFF);
        // A single blank counts as a verification. The text is not trimmed, so only a truly empty
        // string means unverified.
        QTest::newRow("a blank is not empty") << " " << "" << quint32(0x00C0FFC0);
    }
    void rowColour()
    {
        QFETCH(QString, verified);
        QFETCH(QString, marker);
        QFETCH(quint32, colour);
        QCOMPARE(ExamRowColour(verified, marker), colour);
    }

    // The format is trimmed and then compared with "A" case-sensitively, so " A " opens the
    // angiogram while "a" or "B" opens nothing. A format of blanks alone means not formatted. A
    // request of blanks gives Nothing whatever the format.
    void selectExam_data()
    {
        QTest::addColumn<QString>("requestNum");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("outcome");
        QTest::newRow("angiogram") << "KVR-1" << "A" << int(ExamSelect::Angiogram);
        QTest::newRow("angiogram, blanks around") << "KVR-1" << " A " << int(ExamSelect::Angiogram);
        QTest::newRow("blank format") << "KVR-1" << "  " << int(ExamSelect::NotFormatted);
        QTest::newRow("another form") << "KVR-1" << "B" << int(ExamSelect::Nothing);
        QTest::newRow("lower-case letter") << "KVR-1" << "a" << int(ExamSelect::Nothing);
        QTest::newRow("no request") << " " << "" << int(ExamSelect::Nothing);
    }
    void selectExam()
    {
        QFETCH(QString, requestNum);
        QFETCH(QString, format);
        QFETCH(int, outcome);
        QCOMPARE(int(SelectExam(requestNum, format)), outcome);
    }

    void activeRoomsOnly()
    {
        Fixture f;
        // The three rooms come in this order. frmAngiogram's room list holds these three as well.
        QCOMPARE(ActiveRooms(f.db()), (QStringList{"CATH LAB 1", "CATH LAB 2", "HYBRID SUITE"}));
    }

    void storedResultOrNone()
    {
        Fixture f;
        // Returns something that tests true only when the request has a stored angiogram result.
        // The visit's request without a result gives none.
        const auto stored = LoadAngiogramResult(f.db(), kDraft);
        QVERIFY(stored);
        QCOMPARE(stored->DatePerformed, QString("12/10/2026"));
        QCOMPARE(stored->Referring, QString("REYES, ANTONIO"));
        QCOMPARE(stored->CorvaneRoom, QString("CATH LAB 1"));
        QVERIFY(stored->ResultRTF.startsWith("{\\rtf1"));
        QVERIFY(!LoadAngiogramResult(f.db(), kNoResult));
    }

    void saveValuesInOrder()
    {
        Fixture f;
        const AngiogramSave s = visitDraft();
        const QVariantList result = AngiogramSaveValues(s);
        QCOMPARE(result.size(), 22);
        QCOMPARE(result[1].toString(), QString("D"));
        QCOMPARE(result[7].toString(), QString("170"));
        QCOMPARE(result[10].toString(), QString("NURSE1"));
        QCOMPARE(result[20].toString(), QString("CATH LAB 2"));
        QCOMPARE(result[21].toString(), QString("{\\rtf1 O'Brien's \\ul LAD\\ul0  lesion\\par}"));
        // The 11 generic values include the constant "KV" at 4, the exam at 5, the approver at 7,
        // the plain text at 8 and "A" at 10. saveWrites finds that "A" as the generic row's
        // RecordStatus.
        const QVariantList generic = GenericResultValues(*f.app, s);
        QCOMPARE(generic.size(), 11);
        QCOMPARE(generic[4].toString(), QString("KV"));
        QCOMPARE(generic[5].toString(), QString("KV001"));
        QCOMPARE(generic[7].toString(), QString("NURSE1"));
        QCOMPARE(generic[8].toString(), QString("O'Brien's LAD lesion"));
        QCOMPARE(generic[10].toString(), QString("A"));
    }

    // The result, its generic copy and the history, apostrophes intact; a draft or a verification.
    void saveWrites_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("master");
        // The stored ResultDate joins resultDate with timeEnded (10:00:00 AM becomes 10:00:00). A
        // verification also sets DateVerified to the same moment and VerifiedBy to the approver.
        QTest::newRow("draft") << "D" << "D|2026-12-14 10:00:00|-|-";
        QTest::newRow("verified") << "W" << "W|2026-12-14 10:00:00|2026-12-14 10:00:00|NURSE1";
    }
    void saveWrites()
    {
        QFETCH(QString, letter);
        QFETCH(QString, master);
        Fixture f;
        // The request had no result before, so this save inserts the result row, the generic row
        // and the history values.
        QCOMPARE(SaveAngiogram(*f.app, visitDraft(letter)), SaveOutcome::Saved);
        QCOMPARE(status(f, kNoResult), master);
        QCOMPARE(field(f, "SELECT Status || '|' || Height || '|' || Weight || '|' || UserID || '|' || Referring || '|' || "
                          "CorvaneRoom FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = ?",
                       kNoResult),
                 letter + "|170|70|NURSE1|TAN, GRACE|CATH LAB 2");
        QCOMPARE(field(f, "SELECT ResultRTF FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = ?", kNoResult),
                 QString("{\\rtf1 O'Brien's \\ul LAD\\ul0  lesion\\par}"));
        QCOMPARE(field(f, "SELECT ResultText || '|' || RecordStatus || '|' || UserID || '|' || RefNum FROM "
                          "CLINICAL_AREA..tbGenericResults WHERE RequestNum = ?",
                       kNoResult),
                 QString("O'Brien's LAD lesion|A|NURSE1|KV-0000125"));
        // The visit's history gets historyHeight, 170.18, and not the result's rounded 170.
        QCOMPARE(f.db().scalar("SELECT Height FROM PATIENT_DATA..tbOutpatientHistory WHERE IDNum = '2871B'").toDouble(),
                 170.18);
        QCOMPARE(f.db().scalar("SELECT Weight FROM PATIENT_DATA..tbOutpatientHistory WHERE IDNum = '2871B'").toDouble(),
                 70.0);
        // Saved again: still one result and one generic row.
        QCOMPARE(SaveAngiogram(*f.app, visitDraft(letter)), SaveOutcome::Saved);
        QCOMPARE(count(f, "CLINICAL_AREA..tbKV_Angiogram", kNoResult), 1);
        QCOMPARE(count(f, "CLINICAL_AREA..tbGenericResults", kNoResult), 1);
    }

    // The height written back only when the feet or inches were edited.
    void historyHeightOnlyWhenEdited()
    {
        Fixture f;
        // The admission's history is preset so that a change of weight without a change of height
        // can be told apart.
        f.db().execute("UPDATE PATIENT_DATA..tbPatientHistory SET Height = 182.5, Weight = 80 WHERE IDNum = '2026-001201'");
        AngiogramSave s = visitDraft();
        s.requestNum = kDraft;
        s.idNum = "2026-001201";
        s.weight = "81";
        // Without historyHeight the save writes the new weight, 81, and leaves the preset 182.5
        // height alone.
        s.historyHeight.reset();
        SaveAngiogram(*f.app, s);
        QCOMPARE(f.db().scalar("SELECT Height FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2026-001201'").toDouble(),
                 182.5);
        QCOMPARE(f.db().scalar("SELECT Weight FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2026-001201'").toDouble(),
                 81.0);
    }

    void draftOfVerifiedResultRefused()
    {
        Fixture f;
        AngiogramSave s = visitDraft();
        s.requestNum = kVerified;
        s.idNum = "2026-001201";
        // Everything the refused draft save might touch is captured first: the status fields, then
        // below the stored RTF, which must still hold its "two-vessel" text.
        const QString before = status(f, kVerified);
        QCOMPARE(SaveAngiogram(*f.app, s), SaveOutcome::AlreadyVerified);
        QCOMPARE(status(f, kVerified), before);
        QVERIFY(field(f, "SELECT ResultRTF FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = ?", kVerified)
                    .contains("two-vessel"));
        // A verified result may still be saved again as a verification ('W'); only a draft is
        // refused.
        s.status = "W";
        QCOMPARE(SaveAngiogram(*f.app, s), SaveOutcome::Saved);
    }

    // A failing last statement leaves the result, its generic copy and the status as they were.
    void saveIsAllOrNothing()
    {
        Fixture f;
        // The trigger fails the history update, the last statement of the save. The exception must
        // reach the caller, and the result, the generic row and the master status must all be
        // rolled back.
        injectWriteFailure(f.db(), "BEFORE UPDATE", "PATIENT_DATA..tbOutpatientHistory", "disk full");
        QVERIFY_THROWS_EXCEPTION(db::DbError, SaveAngiogram(*f.app, visitDraft()));
        removeWriteFailure(f.db());
        QCOMPARE(status(f, kNoResult), QString("X|-|-|-"));
        QCOMPARE(count(f, "CLINICAL_AREA..tbKV_Angiogram", kNoResult), 0);
        QCOMPARE(count(f, "CLINICAL_AREA..tbGenericResults", kNoResult), 0);
    }

    void deleteWrites()
    {
        Fixture f;
        // Blanks around the request number are trimmed before it is used, otherwise nothing would
        // be deleted and the checks below would fail.
        DeleteAngiogram(*f.app, " " + kVerified + " ", "2026-001201", "NURSE1");
        // A deleted result puts the request back to X with the result date, the verification date
        // and the verifier all null, the same as a request never written.
        QCOMPARE(status(f, kVerified), QString("X|-|-|-"));
        QCOMPARE(count(f, "CLINICAL_AREA..tbKV_Angiogram", kVerified), 0);
        QCOMPARE(count(f, "CLINICAL_AREA..tbGenericResults", kVerified), 0);
        // The stored result is copied to the history table before its row goes, and the copy keeps
        // the RTF text.
        QVERIFY(field(f, "SELECT ResultRTF FROM CLINICAL_AREA..tbKV_Angiogram_History WHERE RequestNum = ?", kVerified)
                    .contains("two-vessel"));
        QCOMPARE(f.db().scalar("SELECT Idnum || '|' || UserID || '|' || StationID FROM STATION..tbStationLogs "
                               "WHERE Remarks = 'DELETED CORVANE RESULT'")
                     .toString(),
                 QString("2026-001201|NURSE1|CORVANE"));
        // The other results of the admission stay.
        QCOMPARE(count(f, "CLINICAL_AREA..tbKV_Angiogram", kDraft), 1);
    }

    void deleteIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("table");
        // One failure is placed on each of three statements. Whichever fails, the status, both
        // rows and the earlier history copy must all be undone, and no station log row may remain.
        QTest::newRow("result row (third statement)") << "BEFORE DELETE" << "CLINICAL_AREA..tbKV_Angiogram";
        QTest::newRow("generic row") << "BEFORE DELETE" << "CLINICAL_AREA..tbGenericResults";
        QTest::newRow("station log") << "BEFORE INSERT" << "STATION..tbStationLogs";
    }
    void deleteIsAllOrNothing()
    {
        QFETCH(QString, event);
        QFETCH(QString, table);
        Fixture f;
        const QString before = status(f, kVerified);
        injectWriteFailure(f.db(), event, table, "disk full");
        QVERIFY_THROWS_EXCEPTION(db::DbError, DeleteAngiogram(*f.app, kVerified, "2026-001201", "NURSE1"));
        removeWriteFailure(f.db());
        QCOMPARE(status(f, kVerified), before);
        QCOMPARE(count(f, "CLINICAL_AREA..tbKV_Angiogram", kVerified), 1);
        QCOMPARE(count(f, "CLINICAL_AREA..tbGenericResults", kVerified), 1);
        QCOMPARE(count(f, "CLINICAL_AREA..tbKV_Angiogram_History", kVerified), 0);
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'DELETED CORVANE RESULT'")
                     .toInt(),
                 0);
    }

    void printValues()
    {
        // The eleven inputs become ten printed values. Feet "5" and inches "7" merge into one
        // value, "5ft. 7in.", so everything after them shifts down one position and race ends at
        // 9.
        const QVariantList v = ResultPrintValues(
            {"KVR-1", "AQUINO, BENIGNO", "02/08/1950", "76", "M", "5", "7", "70", "1.82", "CORONARY ANGIOGRAPHY", "FILIPINO"});
        QCOMPARE(v.size(), 10);
        QCOMPARE(v[5].toString(), QString("5ft. 7in."));
        QCOMPARE(v[6].toString(), QString("70 kgs."));
        QCOMPARE(v[9].toString(), QString("FILIPINO"));
    }
};

QTEST_MAIN(TestResultEntry)
#include "tst_result_entry.moc"
