/*
 * Implements the patient look-ups. Each function binds the number (trimmed or as passed, as noted
 * below) into one query or stored procedure through app.db(), reads at most the first row, and
 * turns its presence, a flag or a text column into the answer. Four functions catch db::DbError:
 * GetPrecautions shows it and gives "", and the three drug checks log and show it through
 * reportCheckFailure, then raise CheckFailed or give false. detail::direct turns a NULL in a
 * required column into a failure instead of an empty answer. Every other failure reaches the
 * caller.
 */
#include "shell/PatientLookups.h"

#include "shell/modLogs.h"

#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/WindowPatient.h"
#include "ui/Ui.h"

#include <QSysInfo>

namespace shell {

namespace {

// Separates the failure text from the advice line in each message built in this file.
const QString kTwoLines = QStringLiteral("\n\n");

// Tests the last character exactly as given, so "123B " is false; each caller decides whether to
// trim first.
bool endsWithB(const QString &s) { return s.endsWith(QLatin1Char('B')); }

// Shows a failure the way the checks of regulated drugs and medicines do.
void showCheckFailure(AppState &app, const QString &description)
{
    app.ui().message(description + kTwoLines + QStringLiteral("Please notify your IT department."), ui::Buttons::OK,
                     ui::Icon::Information, QStringLiteral("Notification"));
}

// Logs and shows a failed check. A failure of the log itself does not hide the message.
void reportCheckFailure(AppState &app, const QString &description, const QString &function)
{
    // The log is written before the message is shown. Only db::DbError from it is swallowed; any
    // other exception from WriteErrorLog skips the message.
    try {
        WriteErrorLog(app, errorLogModule(), app.ValidatedUserID, description, errorLogSource(function));
    } catch (const db::DbError &) {
        // The user is told below either way; the log is best effort here.
    }
    showCheckFailure(app, description);
}

} // namespace

namespace detail {

// For example, a NULL RateType raises "Invalid use of Null (RateType)", while a missing column or
// empty text passes through as its QVariant.
QVariant direct(const db::RowSet &rs, const QString &column)
{
    const QVariant v = rs.value(column);
    if (v.isNull())
        throw db::DbError(QStringLiteral("Invalid use of Null (%1)").arg(column));
    return v;
}


} // namespace detail

bool IsDepartmentCleared(AppState &app, const QString &idNum, const QString &departmentCode)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
                                  {idNum.trimmed(), departmentCode.trimmed()});
    // Only the first row counts. No row or an empty ClearDate both mean not cleared.
    return rs.next() && !rs.text(QStringLiteral("ClearDate")).isEmpty();
}

bool IsNotOkeyKV(AppState &app, const QString &idNum)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT IFNULL(OkeyKV, 0) AS OKeyKV FROM Patient_data..tbPatient2 "
                                                  "WHERE IDNum = ?"),
                                   {idNum.trimmed()});
    // IFNULL makes a NULL flag 0, so such a row answers true. No row (not an admission) answers
    // false.
    return rs.next() && !rs.value(QStringLiteral("OKeyKV")).toBool();
}

bool IsAccountClosed(AppState &app, const QString &idNum)
{
    // The closed state comes from AccountClosed. This wrapper only adds the message, and it shows
    // nothing when the account is open.
    if (!AccountClosed(app, idNum))
        return false;
    app.ui().message(QStringLiteral("The patient's account has already been closed. ") + kTwoLines +
                         QStringLiteral("If you have transactions to make, please notify the Billing staff") +
                         QStringLiteral(" immediately for further instructions."),
                     ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Notification"));
    return true;
}

QString GetOPDClassification(AppState &app, const QString &idNum)
{
    db::RowSet rs = app.db().call(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {idNum.trimmed()});
    // No row gives "", but a row with a NULL RateType raises through direct.
    return rs.next() ? detail::direct(rs, QStringLiteral("RateType")).toString() : QString();
}

QString GetPatientRateType(AppState &app, const QString &idNum, const QString &patientType, const QString &room)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_Nurse_Get_PatientType"),
                                  {idNum.trimmed(), patientType.trimmed()});
    if (!rs.next())
        return QStringLiteral("A");
    // The cases are traced in order. isSpecial "0" gives "A" for type "O" and the room's letter
    // otherwise. "1" or "9" gives "F". NULL or any other value gives the room's letter whatever
    // the type, so an "O" patient with NULL gets GetRoomClassification(room), not "A".
    const QVariant special = rs.value(QStringLiteral("isSpecial"));
    const QString text = special.toString().trimmed();
    if (!special.isNull() && text == QLatin1String("0"))
        return patientType == QLatin1String("O") ? QStringLiteral("A") : GetRoomClassification(app, room);
    if (text == QLatin1String("1") || text == QLatin1String("9"))
        return QStringLiteral("F");
    return GetRoomClassification(app, room);
}

bool IsReceivableUpdate(AppState &app, const QString &idNum)
{
    db::RowSet rs = app.db().call(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"),
                                  {idNum.trimmed()});
    // No row gives false. A NULL IsReceivableUpdate raises instead of reading as false.
    return rs.next() && detail::direct(rs, QStringLiteral("IsReceivableUpdate")).toBool();
}

QString GetAdmissionPackage(AppState &app, const QString &idNum, const QString &patientType)
{
    // Only type "I" reads tbPatient2; every other type, blank included, reads tbOutPatient. The
    // LEFT JOIN with IFNULL gives "" for an admission without a package, and an unknown number
    // gives no row and so "".
    const QString sql = patientType.trimmed() == QLatin1String("I")
        ? QStringLiteral("SELECT IFNULL(B.Package, '') AS Package FROM Patient_data..tbPatient2 A "
                         "LEFT OUTER JOIN Build_file..tbCoADmPackage B ON A.PackageID = B.PackageID WHERE A.IDNum = ?")
        : QStringLiteral("SELECT IFNULL(B.Package, '') AS Package FROM Patient_data..tbOutPatient A "
                         "LEFT OUTER JOIN Build_file..tbCoADmPackage B ON A.PackageID = B.PackageID WHERE A.IDNum = ?");
    db::RowSet rs = app.db().query(sql, {idNum.trimmed()});
    return rs.next() ? rs.text(QStringLiteral("Package")) : QString();
}

bool GetPatientsMedFlag(AppState &app, const QString &idNum)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT IFNULL(PatientsMed, 0) AS PatientsMed "
                                                  "FROM Patient_data..tbPatient2 WHERE IDNum = ?"),
                                   {idNum.trimmed()});
    // A NULL PatientsMed reads as 0, so false.
    return rs.next() && rs.value(QStringLiteral("PatientsMed")).toBool();
}

bool IsSeniorCitizen(AppState &app, const QString &idNum)
{
    db::RowSet rs = app.db().call(QStringLiteral("Station..sp_Nurse_Check_Patient_IsSeniorCitizen"), {idNum.trimmed()});
    // Any row at all means yes; its columns are never read.
    return rs.next();
}

QString GetPrecautions(AppState &app, const QString &idNum)
{
    // The table is chosen by the number as passed: a blank after the "B" reads the admissions.
    const QString sql = endsWithB(idNum)
        ? QStringLiteral("SELECT Precautions FROM PATIENT_DATA..tbOutpatientHistory WHERE IDNum = ?")
        : QStringLiteral("SELECT Precautions FROM PATIENT_DATA..tbpatientHistory WHERE IDNum = ?");
    // Only the query is guarded. A failure and "no precautions" both return "", so the caller
    // cannot tell them apart.
    try {
        db::RowSet rs = app.db().query(sql, {idNum.trimmed()});
        return rs.next() ? rs.text(QStringLiteral("Precautions")) : QString();
    } catch (const db::DbError &e) {
        app.ui().message(e.text() + kTwoLines + QStringLiteral("Please notify the EDP department."), ui::Buttons::OK,
                         ui::Icon::Critical, QStringLiteral("Warning"));
        return QString();
    }
}

bool HasDischargeNotice(AppState &app, const QString &idNum)
{
    // Either status F or P counts. LIMIT 1 is used because only existence matters.
    db::RowSet rs = app.db().query(QStringLiteral("SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ? "
                                                  "AND (RECORDSTATUS = 'F' OR RECORDSTATUS = 'P') LIMIT 1"),
                                   {idNum.trimmed()});
    return rs.next();
}

bool HasNotAdministeredMeds(AppState &app, const QString &idNum, const QString &itemCode, qint16 kind)
{
    try {
        // The admission number and item code go untrimmed, and kind goes as decimal text (2
        // becomes "2").
        db::RowSet rs = app.db().call(QStringLiteral("STATION..Check_NotAdministeredMeds"),
                                      {idNum, itemCode, QString::number(kind)});
        // A zero or NULL Unused reads as 0 and gives false.
        return rs.next() && rs.value(QStringLiteral("Unused")).toDouble() > 0;
    } catch (const db::DbError &e) {
        reportCheckFailure(app, e.text(), QStringLiteral("HasNotAdministeredMeds"));
        // CheckFailed is a db::DbError carrying the same text, so a caller that catches
        // db::DbError still stops here.
        throw CheckFailed(e.text());
    }
}

QString GetHospNum(AppState &app, const QString &idNum)
{
    // The table is chosen by the trimmed number; the number is looked up as passed.
    const QString sql = endsWithB(idNum.trimmed())
        ? QStringLiteral("SELECT HOSPNUM FROM PATIENT_DATA..TBOUTPATIENT WHERE IDNUM = ? LIMIT 1")
        : QStringLiteral("SELECT HOSPNUM FROM PATIENT_DATA..tbpatient WHERE IDNUM = ? LIMIT 1");
    db::RowSet rs = app.db().query(sql, {idNum});
    return rs.next() ? rs.text(QStringLiteral("HospNum")) : QString();
}

bool IsKVPatientActive(AppState &app, const QString &hospNum)
{
    // In SQL, a NULL RecordStatus makes "<> 'R'" not true, so such rows are not counted as active.
    db::RowSet rs = app.db().query(QStringLiteral("SELECT HospNum FROM clinical_area..tbKVpatient WHERE HospNum = ? "
                                                  "AND DateDischarged IS NULL AND RecordStatus <> 'R' LIMIT 1"),
                                   {hospNum});
    return rs.next();
}

bool HasKVCharges(AppState &app, const QString &hospNum, const QString &idNum)
{
    // The third argument is an empty string. A zero or NULL Amount gives false.
    db::RowSet rs = app.db().call(QStringLiteral("CLINICAL_AREA..CheckForCorvaneCharges"), {hospNum, idNum, QString()});
    return rs.next() && rs.value(QStringLiteral("Amount")).toDouble() > 0;
}

bool IsPatientConfined(AppState &app, const QString &hospNum)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbPatient WHERE HospNum = ? "
                                                  "AND DcrDate IS NULL LIMIT 1"),
                                   {hospNum});
    // The message is shown only when an undischarged admission row exists.
    if (!rs.next())
        return false;
    app.ui().message(QStringLiteral("Computer record shows that the patient is currently confined!"), ui::Buttons::OK,
                     ui::Icon::Information, QStringLiteral("Notification"));
    return true;
}

QString GetKVCaseNumber(AppState &app, const QString &idNum)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT CorvaneNum FROM Clinical_Area..tbKVPatient WHERE IDNum = ? "
                                                  "AND RecordStatus = 'X' LIMIT 1"),
                                   {idNum});
    // No active ('X') row gives the auto marker, and a row with a NULL CorvaneNum raises through
    // direct.
    return rs.next() ? detail::direct(rs, QStringLiteral("CorvaneNum")).toString() : autoNumberMarker();
}

bool CheckRegulatedDrug(AppState &app, const QString &itemCode)
{
    try {
        // The first condition keeps items with a NULL or blank classification from ever matching
        // the department parameter.
        db::RowSet rs = app.db().query(QStringLiteral("SELECT 1 FROM INVENTORY..TBINVMASTER WHERE ItemID = ? "
                                                      "AND IFNULL(ItemClassificationID, '') <> '' "
                                                      "AND IFNULL(ItemClassificationID, '') = ? LIMIT 1"),
                                       {itemCode, app.Parameters.RegulatedDrugsClassID()});
        return rs.next();
    } catch (const db::DbError &e) {
        reportCheckFailure(app, e.text(), QStringLiteral("CheckRegulatedDrug"));
        throw CheckFailed(e.text());
    }
}

bool CheckS2License(AppState &app, const QString &doctorCode)
{
    try {
        // A NULL or blank S2Number counts as no licence.
        db::RowSet rs = app.db().query(QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ? "
                                                      "AND IFNULL(S2Number, '') <> '' LIMIT 1"),
                                       {doctorCode});
        return rs.next();
    } catch (const db::DbError &e) {
        // No licence found means the caller refuses the regulated drug: false fails closed.
        reportCheckFailure(app, e.text(), QStringLiteral("CheckS2License"));
        return false;
    }
}

int DischargeNoticeCount(AppState &app)
{
    // The procedure takes no arguments. No row gives 0.
    db::RowSet rs = app.db().call(QStringLiteral("STATION..spKV_LoadDischargeNoticeCount"), {});
    return rs.next() ? rs.value(QStringLiteral("RecCount")).toInt() : 0;
}

int CountPatientPackages(AppState &app, const QString &idNum)
{
    db::RowSet rs = app.db().query(QStringLiteral("SELECT DISTINCT PackageID FROM Clinical_Area..tbCorvaneLogbook "
                                                  "WHERE IDNum = ? AND RecordStatus = 'X' "
                                                  "AND IFNULL(PackageID, '') <> ''"),
                                   {idNum.trimmed()});
    // Rows are counted one by one after DISTINCT. For example, logbook packages P1, P1 and P2 give
    // 2, and blank or NULL packages are excluded by the query.
    int n = 0;
    while (rs.next())
        ++n;
    return n;
}

} // namespace shell
