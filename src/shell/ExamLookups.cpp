/*
 * Answers the nursing station's exam and request questions, each with one stored procedure call or
 * query through app.db(): pending or already-posted exams, exam amounts, maximum quantities, lab
 * specimens, STAT defaults, package rates and revoke refusals. Several also store what they find
 * in AppState (SpecimenCode, SpecimenMultiple, TransplantID, DialysisID and their texts) besides
 * returning it. The Check functions show their own message through app.ui() and return true when
 * they showed one, or, for a repeat, when the user declined it. Database errors are not caught
 * here and reach the caller.
 */
#include "shell/ExamLookups.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "shell/WindowPatient.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QAbstractButton>

namespace shell {

namespace {

// Runs a query that takes the trimmed exam ID as its one parameter and yields a MaxQty column. An
// exam with no row counts as quantity 1, the same as an exam the query's CASE does not open to
// quantities.
double maxQty(AppState &app, const QString &sql, const QString &examID)
{
    db::RowSet rs = app.db().query(sql, {examID.trimmed()});
    return rs.next() ? detail::direct(rs, QStringLiteral("MaxQty")).toDouble() : 1.0;
}

// The old client's number-to-text: a blank in front of a zero or positive number.
QString numberText(double value)
{
    // Gives up to 15 significant digits, so 1500 becomes "1500" and the caller gets " 1500", while
    // -3 stays "-3".
    const QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

} // namespace

QString GetRoomClassification(AppState &app, const QString &roomID)
{
    // Returns the first row's RoomClassID, or an empty string when the procedure returns no row.
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), {roomID.trimmed()});
    return rs.next() ? detail::direct(rs, QStringLiteral("RoomClassID")).toString() : QString();
}

bool CheckExamPending(AppState &app, const QString &idNum, const QString &examCode, const QString &departmentCode)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..Nurse_CheckExamStatus"),
                                  {idNum.trimmed(), examCode.trimmed(), departmentCode.trimmed()});
    // No row means the exam is not pending. A row shows the stored head and tail texts around the
    // formatted request date, and true tells the caller a message was shown.
    if (!rs.next())
        return false;
    const QString requested = ui::fmt::dateTimeText(detail::direct(rs, QStringLiteral("Requestdate")).toString().trimmed());
    app.ui().message(app.ExamPendingMsgHead + requested + app.ExamPendingMsgTail, ui::Buttons::OK, ui::Icon::None,
                     QStringLiteral("Message "));
    return true;
}

bool CheckRequestProcessedToday(AppState &app, const QString &idNum, const QString &examCode,
                                const QString &departmentCode)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..Nurse_CheckExam_Posted"),
                                  {idNum.trimmed(), examCode.trimmed(), departmentCode.trimmed()});
    // Returns true only when a posted row exists and the user answers No to repeating it; Yes, or
    // no row, gives false.
    if (!rs.next())
        return false;
    const QString processed = ui::fmt::dateTimeText(detail::direct(rs, QStringLiteral("ProcessDate")).toString().trimmed());
    return app.ui().message(QStringLiteral("This Request has been PROCCESSED TODAY AT ") + processed +
                                QStringLiteral("! Do you wish to REPEAT it ?"),
                            ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("Message ")) == ui::Answer::No;
}

QString GetExamAmount(AppState &app, const QString &departmentCode, const QString &roomClass, const QString &examCode)
{
    // Unlike the other lookups here, the three arguments go to the procedure untrimmed.
    db::RowSet rs = app.db().call(QStringLiteral("STATION..Nurse_GetExamAmount"), {departmentCode, roomClass, examCode});
    // A missing row or a null Amount gives an empty string; otherwise the blank-led number text,
    // e.g. 350 gives " 350".
    if (!rs.next() || rs.isNull(QStringLiteral("Amount")))
        return QString();
    return numberText(rs.value(QStringLiteral("Amount")).toDouble());
}

QString GetLabExamSpecimen(AppState &app, const QString &labExamID, QString &specimenCode)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {labExamID.trimmed()});
    QString code;
    QString description;
    int rows = 0;
    // Reads at most two rows, which is enough to tell none, one and several apart; only the first
    // row's values are kept.
    while (rows < 2 && rs.next()) {
        if (++rows == 1) {
            code = rs.text(QStringLiteral("Code"));
            description = rs.text(QStringLiteral("Description"));
        }
    }
    // The outcomes are: one row gives its code and description; none gives code "0" and "None";
    // several give an empty code and description, with SpecimenMultiple set. The code goes both to
    // app.SpecimenCode and to the caller's specimenCode.
    app.SpecimenMultiple = rows > 1;
    if (rows == 0) {
        code = QStringLiteral("0");
        description = QStringLiteral("None");
    } else if (rows > 1) {
        code.clear();
        description.clear();
    }
    app.SpecimenCode = code;
    specimenCode = code;
    return description;
}

std::vector<QVariantList> LabExamSpecimens(AppState &app, const QString &labExamID)
{
    // Every specimen row of the exam, as Code and Description pairs in the procedure's order, with
    // no limit on their number.
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {labExamID.trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next())
        rows.push_back({rs.value(QStringLiteral("Code")), rs.value(QStringLiteral("Description"))});
    return rows;
}

std::optional<StatDefault> StatDefaultFor(AppState &app, const QString &labExamID)
{
    // Weekday (1 Sunday .. 7 Saturday) and hour are the server's.
    db::RowSet rs = app.db().query(
        QStringLiteral("SELECT IFNULL(Stat, '') AS Stat, CAST(strftime('%w', GETDATE()) AS INTEGER) + 1 AS DayofWeek, "
                       "CASE WHEN GETDATE() > date(GETDATE()) || ' 17:00:00.000' THEN 'T' ELSE 'F' END AS After5 "
                       "FROM BUILD_FILE..tbcoLabExam WHERE LabexamID = ?"),
        {labExamID});
    // No exam row gives nullopt, and SetStatOption then leaves the buttons as they are.
    if (!rs.next())
        return std::nullopt;
    const QString flag = rs.text(QStringLiteral("Stat"));
    StatDefault d;
    // "Y" and "N" fill all three fields with fixed values. Any other flag sets only stat: true on
    // the server's Saturday (DayofWeek 7, since %w counts Sunday as 0) or after 17:00. For
    // example, a Tuesday at 17:30 gives stat and a Tuesday at 09:00 gives routine.
    if (flag == QLatin1String("Y")) {
        d = {true, false, true};
    } else if (flag == QLatin1String("N")) {
        d = {false, true, false};
    } else {
        d.stat = rs.value(QStringLiteral("DayofWeek")).toInt() == 7 || rs.text(QStringLiteral("After5")) == QLatin1String("T");
    }
    return d;
}

void SetStatOption(AppState &app, const QString &labExamID, QAbstractButton &routine, QAbstractButton &stat)
{
    const std::optional<StatDefault> d = StatDefaultFor(app, labExamID);
    if (!d)
        return;
    // Enables each button as the default says, then checks the one it picks.
    routine.setEnabled(d->routineEnabled);
    stat.setEnabled(d->statEnabled);
    (d->stat ? stat : routine).setChecked(true);
}

void UpdatePatientOtherInfo(AppState &app, const QString &chartIdNum, const QString &transplantID,
                            const QString &dialysisID)
{
    // Writes the transplant and dialysis IDs for the chart's visit through the procedure, with the
    // fixed fourth argument "I"; nothing is read back.
    app.db().call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                  {chartIdNum, transplantID, dialysisID, QStringLiteral("I")});
}

void LoadPatientOtherInfo(AppState &app, const QString &chartIdNum, ChartCaption &caption)
{
    db::RowSet rs = app.db().query(
        QStringLiteral("SELECT IFNULL(A.transplantID, '0') AS transplantID, IFNULL(A.dialysisID, '0') AS dialysisID, "
                       "IFNULL(B.Description, '') AS Package, IFNULL(A.VIP, 0) AS VIP FROM PATIENT_DATA..tbPatient2 A "
                       "LEFT OUTER JOIN build_file..tbExecPackageCode B ON A.PackageId = B.PackageID "
                       "WHERE A.IDNum = ?"),
        {chartIdNum});
    // An out-patient visit has no record: neither transplant nor dialysis ("0"), the caption as
    // it was.
    const bool recorded = rs.next();
    app.TransplantID = recorded ? rs.text(QStringLiteral("transplantID")) : QStringLiteral("0");
    app.DialysisID = recorded ? rs.text(QStringLiteral("dialysisID")) : QStringLiteral("0");
    if (recorded) {
        const QString executive = rs.text(QStringLiteral("Package")).trimmed();
        const bool vip = rs.value(QStringLiteral("VIP")).toBool();

        // Built from the chart's own caption every time, so a second load does not repeat the notes.
        QString text = caption.base;
        // A non-empty executive package replaces the base caption instead of extending it. For
        // example, base "Ward 3" with package "Gold" becomes " Executive Package Type : Gold",
        // which is trimmed later.
        if (!executive.isEmpty())
            text = QStringLiteral(" Executive Package Type : ") + executive;
        // The VIP note follows the trimmed text after ten blanks; the senior citizen note follows
        // after one.
        if (vip)
            text = text.trimmed() + QString(10, QLatin1Char(' ')) + QStringLiteral("( Patient is Tag As VIP PATIENT )");
        if (IsSeniorCitizen(app, chartIdNum))
            text = text.trimmed() + QStringLiteral(" ( Patient is Senior Citizen )");
        // The admission package comes from the caption when the chart already has it, else from
        // GetAdmissionPackage for the visit's patient type. It is appended straight after the
        // trimmed text, with no blank between them.
        const QString package =
            (caption.package ? *caption.package : GetAdmissionPackage(app, chartIdNum, PatientTypeOf(chartIdNum)))
                .trimmed();
        text = text.trimmed();
        if (!package.isEmpty())
            text += QStringLiteral("Executive Package Type : ") + package;
        caption.shown = text;
    }

    // An ID outside "0" and "1" (or "0" to "2" for dialysis) leaves TransplantText or DialysisText
    // as it was.
    const QString transplant = app.TransplantID.trimmed();
    if (transplant == QLatin1String("0"))
        app.TransplantText = QStringLiteral("Non_Transplant");
    else if (transplant == QLatin1String("1"))
        app.TransplantText = QStringLiteral("Transplant");
    const QString dialysis = app.DialysisID.trimmed();
    if (dialysis == QLatin1String("0"))
        app.DialysisText = QStringLiteral("None");
    else if (dialysis == QLatin1String("1"))
        app.DialysisText = QStringLiteral("Pre-Dialysis");
    else if (dialysis == QLatin1String("2"))
        app.DialysisText = QStringLiteral("Post-Dialysis");
}

QString GetPackageRate(AppState &app, const QString &packageID, const QString &rateLetter)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT RateA, RateB, RateC, RateD, RateE FROM INVENTORY..tbInvPackage "
                                                  "WHERE PackageID = ?"),
                                   {packageID.trimmed()});
    if (!rs.next())
        return QString();
    const QString letter = rateLetter.trimmed();
    static const QStringList letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                        QStringLiteral("D"), QStringLiteral("E")};
    // Only the letters A to E name a rate column; any other letter, or no package row, gives an
    // empty string. The check is case-sensitive, so " b " trims to "b" and is refused.
    if (!letters.contains(letter))
        return QString();
    return numberText(detail::direct(rs, QStringLiteral("Rate") + letter).toDouble());
}

QString RequestRevokeRefusal(AppState &app, const QString &requestNum)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Check_Request"), {requestNum.trimmed()});
    // No row gives an empty string, so nothing blocks the revoke.
    if (!rs.next())
        return {};
    const QString station = detail::direct(rs, QStringLiteral("StationID")).toString();
    // The checks run in order: a request from another station is refused, naming that station;
    // status "R" names who revoked it and when, and "X" who processed it and when.
    if (station.trimmed() != app.DepartmentCode.trimmed())
        return QStringLiteral("You can't revoked item(s)/exam(s) requested from station: ") + station;
    const QString status = rs.text(QStringLiteral("RecordStatus"));
    if (status == QLatin1String("R"))
        return QStringLiteral("Item(s)/exam(s) requested has been revoked By: ") + rs.text(QStringLiteral("RevokeBy")) +
               QStringLiteral(" at ") + ui::fmt::dateTimeText(rs.value(QStringLiteral("RevokeDate")).toString().trimmed());
    if (status == QLatin1String("X"))
        return QStringLiteral("Item(s)/exam(s) requested has been processed By: ") +
               rs.text(QStringLiteral("ProcessBy")) + QStringLiteral(" at ") +
               ui::fmt::dateTimeText(detail::direct(rs, QStringLiteral("ProcessDate")).toString().trimmed());
    return {};
}

bool CheckRequestStatus(AppState &app, const QString &requestNum)
{
    const QString refusal = RequestRevokeRefusal(app, requestNum);
    // Shows the refusal, if there is one, and returns true when it did; false means nothing
    // blocked the request.
    if (refusal.isEmpty())
        return false;
    app.ui().message(refusal, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
    return true;
}

double GetLabExamMaxQty(AppState &app, const QString &examID)
{
    return maxQty(app,
                  QStringLiteral("SELECT CASE WHEN IFNULL(Isprocedure, 0) = 1 AND IFNULL(Openquantity, 0) = 1 "
                                 "THEN MaxQty ELSE 1 END AS MaxQty FROM BUILD_FILE..tbCoLabExam WHERE LabexamID = ?"),
                  examID);
}

double GetXrayExamMaxQty(AppState &app, const QString &examID)
{
    return maxQty(app,
                  QStringLiteral("SELECT CASE WHEN IFNULL(Isprocedure, 0) = 1 AND IFNULL(Openquantity, 0) = 1 "
                                 "THEN MaxQty ELSE 1 END AS MaxQty FROM BUILD_FILE..tbCoXrayExam WHERE XrayexamID = ?"),
                  examID);
}

double GetUltrasoundExamMaxQty(AppState &app, const QString &examID)
{
    return maxQty(app,
                  QStringLiteral("SELECT CASE WHEN IFNULL(Isprocedure, 0) = 1 AND IFNULL(Openquantity, 0) = 1 "
                                 "THEN MaxQty ELSE 1 END AS MaxQty FROM BUILD_FILE..tbCoultraExam WHERE UltraexamID = ?"),
                  examID);
}

bool HasPendingRequests(AppState &app)
{
    // Any row for the station's main revenue ID with an empty or null RecordStatus counts as
    // pending; LIMIT 1 stops at the first one.
    db::RowSet rs = app.db().query(QStringLiteral("SELECT 1 FROM STATION..TBNURSECOMMUNICATIONFILE WHERE REVENUEID = ? "
                                                  "AND IFNULL(RECORDSTATUS, '') = '' LIMIT 1"),
                                   {app.Parameters.MainRevenueID()});
    return rs.next();
}

bool HasPendingRequestForPatient(AppState &app, const QString &idNum)
{
    // This is the same test as HasPendingRequests, narrowed to the one patient visit given by
    // idNum.
    db::RowSet rs = app.db().query(QStringLiteral("SELECT 1 FROM STATION..TBNURSECOMMUNICATIONFILE WHERE IDNUM = ? "
                                                  "AND RevenueID = ? AND IFNULL(RecordStatus, '') = '' LIMIT 1"),
                                   {idNum, app.Parameters.MainRevenueID()});
    return rs.next();
}

QString GetLabSectionID(AppState &app, const QString &labExamID)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT IFNULL(LabSectionID, '') AS LabSectionID "
                                                  "FROM Build_File..tbcoLabExam WHERE LabExamID = ?"),
                                   {labExamID});
    // A missing exam and a null section both give an empty string; a found section is trimmed.
    return rs.next() ? rs.text(QStringLiteral("LabSectionID")).trimmed() : QString();
}

QString GetExamFormType(AppState &app, const QString &itemCode)
{
    // When an item has several form types, LIMIT 1 without an ORDER BY takes whichever row the
    // database returns first.
    db::RowSet rs = app.db().query(QStringLiteral("SELECT FormType FROM STATION..tbKVExamFormTypes WHERE ItemID = ? LIMIT 1"),
                                   {itemCode});
    return rs.next() ? rs.text(QStringLiteral("FormType")) : QString();
}

bool IsKVRequestDone(AppState &app, const QString &refNum)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT IFNULL(RequestStatus, '') AS ReqStatus "
                                                  "FROM Clinical_Area..tbCorvaneMaster WHERE RefNum = ?"),
                                   {refNum.trimmed()});
    if (!rs.next())
        return false;
    const QString status = rs.text(QStringLiteral("ReqStatus"));
    // Only statuses "D" and "W" count as done; no row, an empty status or any other status gives
    // false.
    return status == QLatin1String("D") || status == QLatin1String("W");
}

} // namespace shell
