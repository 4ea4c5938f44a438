/*
 * Checks the patient's room, collects the basket grid's rows and sends them. It then stages and
 * formats the laboratory request form. SendBasket writes every log-book row, stat row, bypass note
 * and direct charge inside one transaction, committed only at its end, and returns the request
 * numbers drawn. Its labRequestNum and referenceNum feed a LabFormStaging. StageLabRequestForm
 * reads the stat rows back and replaces the employee's staged form rows through StageLabFormRows.
 * The last row's stat and section then go into LabRequestFormValues together with
 * RoomAccommodation and the transplant and dialysis texts.
 */
#include "chart/requests/RequestSend.h"

#include "db/Database.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"

namespace chart {

namespace {

// Every time written by a send or a staged form goes through this one format.
QString stamp(const QDateTime &when) { return ui::fmt::dateTime(when); }

// A trimmed number ending in 'B' is a visit, e.g. "10234B " is a visit and "10234" an admission.
bool isVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

} // namespace

std::optional<RoomMove> CheckPatientRoom(db::Database &d, const QString &idNum, const QString &hospNum,
                                         const QString &room)
{
    db::RowSet rs = d.call(QStringLiteral("STATION..Nurse_CheckPatientRoom"), {idNum, hospNum, room});
    // No row from the check means the patient is still in the room the chart shows.
    if (!rs.next())
        return std::nullopt;
    return RoomMove{rs.text(QStringLiteral("RoomID")), rs.text(QStringLiteral("StationID"))};
}

QString RoomMoveText(const RoomMove &move)
{
    return QStringLiteral("Patient is transfered to room ") + move.roomID + QStringLiteral("  -") + move.stationID;
}

std::vector<BasketRow> BasketRows(const ui::FlexGrid &basket)
{
    std::vector<BasketRow> rows;
    // Row 0 holds the headers, so data rows start at 1; an empty basket returns before any cell is
    // read.
    if (BasketIsEmpty(basket))
        return rows;
    for (int r = 1; r < basket.Rows(); ++r) {
        auto cell = [&](int c) { return basket.TextMatrix(r, c); };
        using namespace basket;
        // The cells go in BasketRow's member order, so this list must change together with that
        // struct.
        rows.push_back({cell(Dept), cell(Code), cell(Description), cell(Qty), cell(Amount), cell(Section), cell(Stat),
                        cell(Remarks), cell(List), cell(ListLine), cell(ListIndex), cell(Specimen), cell(Transplant),
                        cell(Dialysis), cell(AMPickUp), cell(Portable), cell(Reason)});
    }
    return rows;
}

SendResult SendBasket(db::Database &d, const SendHeader &h, const std::vector<BasketRow> &rows)
{
    SendResult result;
    const QString when = stamp(h.serverTime);
    const QString idTrimmed = h.idNum.trimmed();
    const QString approver = h.approver;
    // A bare number argument: an empty cell counts as 0.
    auto bare = [](const QString &cell) { return int(ui::fmt::val(cell)); };
    // Each flag turns on when any row goes to that department; after the loop they decide which
    // direct charges run.
    bool xray = false, ultrasound = false, ct = false, heartStation = false;

    db::Transaction tx(d);
    // The approver's earlier staging rows are cleared first, so only this send's rows sit under
    // that user.
    d.execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {approver});
    d.execute(QStringLiteral("DELETE FROM STATION..tbNurse_DepartmentCharging WHERE UserID = ?"), {approver});

    for (const BasketRow &row : rows) {
        const QString dept = row.dept.trimmed();
        db::RowSet added = d.call(
            QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
            {h.hospNum, h.idNum, h.patientType, row.code.trimmed(), ui::fmt::val(row.amount), ui::fmt::val(row.qty),
             QStringLiteral(" "), row.section.trimmed(), when, dept, h.doctorCode, QStringLiteral(" "), approver,
             row.remarks.trimmed(), row.description.trimmed(), h.station, row.stat.trimmed(), QStringLiteral("0"),
             row.specimen.trimmed(), h.transplantID.trimmed(), h.dialysisID.trimmed(), bare(row.amPickUp),
             h.doctorName, bare(row.portable), row.reason.trimmed()});
        added.next();
        // One request number per row is kept, in basket order.
        const QString requestNum = added.text(QStringLiteral("RequestNum"));
        result.requestNums.push_back(requestNum);

        // Laboratory rows also get a stat row under the approver; StageLabRequestForm later reads
        // these back through lookupUser.
        if (dept == QLatin1String("LB")) {
            d.call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                   {row.code.trimmed(), row.specimen.trimmed(), row.section.trimmed(), approver, row.stat.trimmed(),
                    h.station, when});
            result.laboratory = true;
        }
        xray = xray || dept == QLatin1String("XR");
        ultrasound = ultrasound || dept == QLatin1String("US");
        ct = ct || dept == QLatin1String("CT");
        heartStation = heartStation || dept == QLatin1String("HS");

        // The note names the request just written, with its quantity and amount.
        if (!h.supervisorID.trimmed().isEmpty())
            d.call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
                   {idTrimmed, dept, row.code.trimmed(), ui::fmt::val(row.amount), h.supervisorID.trimmed(),
                    ui::fmt::val(row.qty),
                    requestNum.trimmed(),
                    h.validationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")});
    }

    // This runs only when the laboratory is charged at once and the basket held a laboratory row.
    if (h.charging.laboratory && result.laboratory) {
        // The first call, with no number and no reference, draws the request number. The second
        // call, given that number and "X", draws the reference number after the ward print and the
        // laboratory charging.
        db::RowSet first = d.call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                  {h.idNum, approver, QString(), QString()});
        if (first.next())
            result.labRequestNum = first.text(QStringLiteral("REQUESTNUM"));
        first = db::RowSet();
        d.call(QStringLiteral("STATION..spNurse_PrintToWard"), {when, h.station});
        d.call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {idTrimmed});
        db::RowSet reference = d.call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                      {h.idNum, approver, result.labRequestNum, QStringLiteral("X")});
        if (reference.next())
            result.referenceNum = reference.text(QStringLiteral("REFERENCENUM"));
    }

    // Pairs each department's direct-charge switch with whether a row went there. For example, CT
    // charging on with no CT row calls nothing.
    const struct {
        bool on, sent;
        const char *procedure;
    } departments[] = {
        {h.charging.xray, xray, "STATION..sp_Nurse_Save_XRCharging"},
        {h.charging.ultrasound, ultrasound, "STATION..sp_Nurse_Save_USCharging"},
        {h.charging.ct, ct, "STATION..sp_Nurse_Save_CTCharging"},
        {h.charging.heartStation, heartStation, "STATION..sp_Nurse_Save_HSCharging"},
    };
    for (const auto &dep : departments)
        if (dep.on && dep.sent)
            d.call(QString::fromLatin1(dep.procedure), {idTrimmed, approver.trimmed()});

    // Nothing before this commit stays written if a step throws.
    tx.commit();
    return result;
}

std::optional<LabFormLast> StageLabRequestForm(db::Database &d, const LabFormStaging &s)
{
    const std::vector<QVariantList> rows =
        d.call(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
               {s.idNum.trimmed(), s.lookupUser.trimmed(), s.referenceNum.trimmed()})
            .readAll();
    // With no rows the old staged form rows are left untouched and no form values follow.
    if (rows.empty())
        return std::nullopt;
    // Stat, SectionID, ExamID, SpecimenID, REQUESTNUM
    std::vector<LabFormRow> form;
    // Position mapping: exam from column 2, specimen from 3, section from 1, stat flag from 0 as
    // the request type, request number from 4; the nurse is the employee.
    for (const QVariantList &r : rows)
        form.push_back({r[2].toString(), r[3].toString(), r[1].toString(), s.employee, r[0].toString(),
                        r[4].toString(), s.doctorCode, s.serverTime});
    StageLabFormRows(d, s.employee, s.account, form);
    // Only the last row's stat flag and section reach the printed form.
    return LabFormLast{rows.back()[0].toString(), rows.back()[1].toString()};
}

void StageLabFormRows(db::Database &d, const QString &employee, const QString &account,
                      const std::vector<LabFormRow> &rows)
{
    db::Transaction tx(d);
    // The employee's old rows are cleaned up inside the same transaction as the saves, so a failed
    // save brings them back.
    d.call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {employee});
    for (const LabFormRow &r : rows)
        d.call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
               {QStringLiteral("NS"), r.exam, r.specimen, employee, r.section, r.nurse, r.requestType,
                account.trimmed(), r.requestNum, r.doctorCode, stamp(r.requested), employee});
    tx.commit();
}

QString RoomAccommodation(db::Database &d, const QString &room)
{
    // IFNULL turns a room class without a description into "".
    return d.scalar(QStringLiteral("SELECT IFNULL(C.Description, '') FROM BUILD_FILE..tbCoRoom R "
                                   "JOIN BUILD_FILE..tbCoRoomClass C ON C.RoomClassID = R.RoomClassID WHERE R.RoomID = ?"),
                    {room.trimmed()})
        .toString();
}

QVariantList LabRequestFormValues(const LabFormPatient &p, const QString &accommodation, const LabFormLast &last)
{
    // A visit prints "OPD/HEMODIALYSIS" in place of the room class and "Out-Patient" as its kind.
    const bool visit = isVisit(p.idNum);
    // The position of each value is the report's order, 18 in all; the eleventh is left empty.
    return {p.hospitalAddress,
            p.hospitalPhone,
            p.hospNum,
            p.idNum,
            p.name,
            p.age,
            p.sex,
            p.room,
            visit ? QStringLiteral("OPD/HEMODIALYSIS") : accommodation,
            p.referenceNum,
            QString(),
            last.stat.trimmed() == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE"),
            p.transplantText,
            p.dialysisText,
            p.doctorName,
            visit ? QStringLiteral("Out-Patient") : QStringLiteral("In-Patient"),
            p.employee,
            last.section};
}

// For example " 1" gives "Transplant", and "2" returns `current` unchanged.
QString TransplantText(const QString &transplantID, const QString &current)
{
    const QString id = transplantID.trimmed();
    if (id == QLatin1String("0"))
        return QStringLiteral("Non_Transplant");
    if (id == QLatin1String("1"))
        return QStringLiteral("Transplant");
    return current;
}

PatientCodes ReadPatientCodes(db::Database &d, const QString &idNum)
{
    // IFNULL maps NULL codes to "0"; with no row, the struct's "0" defaults remain.
    db::RowSet rs = d.query(QStringLiteral("SELECT IFNULL(transplantID, '0') AS transplantID, "
                                           "IFNULL(dialysisID, '0') AS dialysisID FROM PATIENT_DATA..tbPatient2 "
                                           "WHERE IDNum = ?"),
                            {idNum});
    PatientCodes codes;
    if (rs.next()) {
        codes.transplantID = rs.text(QStringLiteral("transplantID"));
        codes.dialysisID = rs.text(QStringLiteral("dialysisID"));
    }
    return codes;
}

// For example "2" gives "Post-Dialysis", and anything outside 0 to 2 keeps `current`.
QString DialysisText(const QString &dialysisID, const QString &current)
{
    const QString id = dialysisID.trimmed();
    if (id == QLatin1String("0"))
        return QStringLiteral("None");
    if (id == QLatin1String("1"))
        return QStringLiteral("Pre-Dialysis");
    if (id == QLatin1String("2"))
        return QStringLiteral("Post-Dialysis");
    return current;
}

} // namespace chart
