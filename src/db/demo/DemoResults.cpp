// Result entry of the demo: the procedure rooms, and angiography exams of the department in
// every state of their result: none, a draft, verified, and one not yet formatted.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

namespace {

// Builds a minimal RTF document around the body: a header with a single Arial font entry, \fs20
// for 10-point text (RTF sizes are in half-points), then the body verbatim, a closing \par and
// brace, all with CRLF line ends.
QString rtf(const char *body)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                          "\\viewkind4\\uc1\\pard\\f0\\fs20 ") +
           QString::fromLatin1(body) + QStringLiteral("\\par\r\n}\r\n");
}

// An empty string becomes a null QVariant, so the column is bound as SQL NULL. Any other text is
// bound as Latin-1. The pointer is dereferenced, so it must not be null.
QVariant orNull(const char *s) { return *s ? QVariant(QString::fromLatin1(s)) : QVariant(); }

} // namespace

void seedDemoResults(Database &d)
{
    // Room name and Status. Three rooms are marked Y and one is marked N.
    const char *rooms[][2] = {{"CATH LAB 1", "Y"}, {"CATH LAB 2", "Y"}, {"HYBRID SUITE", "Y"}, {"OLD CATH LAB", "N"}};
    for (const auto &r : rooms)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVRooms (Room, Status) VALUES (?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});

    // The two requests of the look-ups: processed, formatted, referred.
    const char *known[][4] = {{"KVR-0000311", "2026-12-09 14:00:00", "NURSE1", "1001"},
                              {"KVR-0000312", "2026-12-14 09:30:00", "NURSE1", "1002"}};
    // These are UPDATEs, so they change only tbCorvaneMaster rows that already carry these request
    // numbers. If no such row exists, nothing is written. Each matching row gets a process date, a
    // processor, result format 'A' and a doctor.
    for (const auto &k : known)
        d.execute(QStringLiteral("UPDATE CLINICAL_AREA..tbCorvaneMaster SET ProcessDate = ?, ProcessedBy = ?, "
                                 "ResultFormat = 'A', DoctorID = ? WHERE RequestNum = ?"),
                  {QString::fromLatin1(k[1]), QString::fromLatin1(k[2]), QString::fromLatin1(k[3]),
                   QString::fromLatin1(k[0])});

    // RequestNum, RefNum, IDNum, HospNum, ItemID, status, requested, result, verified, by, format, doctor
    const char *requests[][12] = {
        {"KVR-0000313", "KV-0000126", "2026-001201", "000101", "KV002", "W", "2026-12-10 08:00:00",
         "2026-12-10 15:00:00", "2026-12-10 15:00:00", "ADMIN", "A", "1001"},
        {"KVR-0000314", "KV-0000127", "2026-001201", "000101", "KV004", "X", "2026-12-11 08:00:00", "", "", "", "", "1001"},
        {"KVR-0000315", "KV-0000128", "2026-001203", "000103", "KV002", "X", "2026-12-13 10:00:00", "", "", "", "A",
         "1003"},
        {"KVR-0000316", "KV-0000129", "2026-001205", "000105", "KV002", "W", "2026-12-03 09:00:00",
         "2026-12-03 16:00:00", "2026-12-04 08:00:00", "ADMIN", "A", "1005"},
    };
    // ProcessDate is bound to the request date r[6] a second time, and ProcessedBy is fixed to
    // 'NURSE1'. Result date, verified date and verifier go through orNull, while the format does
    // not. For KVR-0000314 this gives NULL for the first three and an empty-string ResultFormat.
    for (const auto &r : requests)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, RefNum, IDNum, HospNum, ItemID, "
                                 "RequestStatus, RequestDate, ResultDate, DateVerified, VerifiedBy, ProcessDate, "
                                 "ProcessedBy, ResultFormat, DoctorID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'NURSE1', ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                   QString::fromLatin1(r[3]), QString::fromLatin1(r[4]), QString::fromLatin1(r[5]),
                   QString::fromLatin1(r[6]), orNull(r[7]), orNull(r[8]), orNull(r[9]), QString::fromLatin1(r[6]),
                   QString::fromLatin1(r[10]), QString::fromLatin1(r[11])});

    // The stored results: the draft and the two verified ones.
    struct Stored {
        // day is month/day/year text and is bound both as DatePerformed and as Resultdate. saved
        // is a full timestamp and is used as DateSaved and as the generic result's ResultDate.
        const char *requestNum, *idNum, *hospNum, *refNum, *itemId, *status, *day, *saved, *height, *weight, *bsa,
            *referringId, *referring, *room, *body;
    };
    // One row has status D and two have status W. KVR-0000311 is one of the request numbers
    // updated above, and KVR-0000313 and KVR-0000316 are inserted above with status W.
    const Stored stored[] = {
        {"KVR-0000311", "2026-001201", "000101", "KV-0000123", "KV001", "D", "12/10/2026", "2026-12-10 09:00:00", "170",
         "70", "1.82", "1001", "REYES, ANTONIO", "CATH LAB 1",
         "Left main coronary artery: normal. Draft, to be completed."},
        {"KVR-0000313", "2026-001201", "000101", "KV-0000126", "KV002", "W", "12/10/2026", "2026-12-10 15:00:00", "170",
         "70", "1.82", "1001", "REYES, ANTONIO", "CATH LAB 2",
         "Impression: two-vessel coronary artery disease. Recommend PTCA of the LAD."},
        {"KVR-0000316", "2026-001205", "000105", "KV-0000129", "KV002", "W", "12/03/2026", "2026-12-03 16:00:00", "165",
         "68", "1.77", "1005", "OCAMPO, RAMON", "CATH LAB 1", "Impression: normal coronary arteries."},
    };
    for (const Stored &s : stored) {
        // The RTF is built once so that the angiogram row and the generic result store identical
        // text.
        const QString text = rtf(s.body);
        // Start, end and out times, race, user and the interventionist, technician and scrub
        // entries are literals shared by all three rows. Only the measurements, referrer, room and
        // text vary per row.
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKV_Angiogram (RequestNum, Status, DatePerformed, "
                                 "TimeStarted, TimeEnded, Resultdate, BSA, Height, Weight, Race, UserID, OutOfVZR, "
                                 "ReferringID, Referring, InterventionistID, Interventionist, RadTechID, RadTech, ScrubID, "
                                 "Scrub, CorvaneRoom, ResultRTF, DateSaved) VALUES (?, ?, ?, '09:00:00 AM', '10:15:00 AM', "
                                 "?, ?, ?, ?, 'FILIPINO', 'ADMIN', '10:40:00 AM', ?, ?, '1005', 'OCAMPO, RAMON', 'RT01', "
                                 "'DELA CRUZ, JUAN', 'SN01', 'SANTOS, MARIA', ?, ?, ?)"),
                  {QString::fromLatin1(s.requestNum), QString::fromLatin1(s.status), QString::fromLatin1(s.day),
                   QString::fromLatin1(s.day), QString::fromLatin1(s.bsa), QString::fromLatin1(s.height),
                   QString::fromLatin1(s.weight), QString::fromLatin1(s.referringId), QString::fromLatin1(s.referring),
                   QString::fromLatin1(s.room), text, QString::fromLatin1(s.saved)});
        // The same result is also filed as a generic result: ResultText gets the plain body and
        // ResultRTF the wrapped version, with RevenueID 'KV', RecordStatus 'A' and an empty
        // DoctorID.
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbGenericResults (IDNum, RequestNum, RefNum, HospNum, "
                                 "RevenueID, ItemID, DoctorID, UserID, ResultText, ResultRTF, RecordStatus, ResultDate) "
                                 "VALUES (?, ?, ?, ?, 'KV', ?, '', 'ADMIN', ?, ?, 'A', ?)"),
                  {QString::fromLatin1(s.idNum), QString::fromLatin1(s.requestNum), QString::fromLatin1(s.refNum),
                   QString::fromLatin1(s.hospNum), QString::fromLatin1(s.itemId), QString::fromLatin1(s.body), text,
                   QString::fromLatin1(s.saved)});
    }
    // A save writes its measurements back to the patient's history: Mr. Aquino's two results
    // were saved with 170 cm and 70 kg, which his history therefore holds.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET Height = 170, Weight = 70 "
                             "WHERE IDNum = '2026-001201'"));
}

} // namespace db
