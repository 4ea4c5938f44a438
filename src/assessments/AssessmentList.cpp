/*
 * Reads a patient's assessment lines through the station procedures and judges what each line's
 * status allows, with each window's refusal texts. The functions share no state: the list
 * functions give the rows, the status tests and refusals drive the window's choices, and
 * RevokeAssessmentLine writes the revoke, checking the approving user's right before anything is
 * written. NoLongerPendingText turns the status RevokeAssessmentLine hands back into the message
 * for a line that stopped being pending.
 */
#include "assessments/AssessmentList.h"

#include "shell/AppState.h"
#include "shell/UserRights.h"

namespace assessments {

namespace {
// The user right an approving user must hold for RevokeAssessmentLine to write anything.
const QString kRevokeRight = QStringLiteral("22");

// The procedure's rows, all read before the call returns.
db::RowSet readLines(shell::AppState &app, const QString &procedure, const QVariantList &args)
{
    // The rows are taken out with readAll and rebuilt under the same column names, so every row is
    // read before the function returns.
    db::RowSet rows = app.db().call(procedure, args);
    const QStringList columns = rows.columns();
    return db::RowSet::fromRows(columns, rows.readAll());
}

} // namespace

db::RowSet AssessmentLines(shell::AppState &app, const QString &idNum)
{
    return readLines(app, QStringLiteral("STATION..sp_KV_AssessmentStatus"), {idNum});
}

db::RowSet ClinicalAssessmentLines(shell::AppState &app, const QString &idNum)
{
    // The second argument narrows the clinical list to the department "KV".
    return readLines(app, QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {idNum, QStringLiteral("KV")});
}

const LineRefusalTexts &CashLineTexts()
{
    static const LineRefusalTexts texts{
        QStringLiteral("Can't revoke this assessment! It is already been PROCESSED by the CASHIER."),
        QStringLiteral("Can't revoke this assessment! It is already been REVOKED."),
        QStringLiteral("You can't print this assessment. This assessment is already REVOKED."),
        QStringLiteral("Sorry, you don't have access right to revoke assessments!")};
    return texts;
}

const LineRefusalTexts &ClinicalLineTexts()
{
    static const LineRefusalTexts texts{
        QStringLiteral("Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER."),
        QStringLiteral("Can't revoke this asssessment! It is already been REVOKED."),
        QStringLiteral("Can't reprint this asssessment! It is already been REVOKED."),
        QStringLiteral("Sorry, you don't have access right to revoke Assessment(s)!")};
    return texts;
}

bool TakenByCashier(const QString &status)
{
    const QString s = status.trimmed();
    // The pending test ignores case but the revoked test does not: "pending" counts as pending,
    // while "revoked" counts as taken by the cashier.
    return s.toUpper() != QLatin1String("PENDING") && s != QLatin1String("REVOKED");
}

bool IsRevokedStatus(const QString &status) { return status.trimmed() == QLatin1String("REVOKED"); }

QString RevokeRefusal(const QString &status, const LineRefusalTexts &texts)
{
    const QString s = status.trimmed();
    // Only an exact "Given" or "REVOKED" (after trimming) refuses; any other status, "PENDING"
    // included, gives "" and lets the revoke go on.
    if (s == QLatin1String("Given"))
        return texts.revokeGiven;
    if (s == QLatin1String("REVOKED"))
        return texts.revokeRevoked;
    return QString();
}

QString ReprintRefusal(const QString &status, const LineRefusalTexts &texts)
{
    return IsRevokedStatus(status) ? texts.reprintRevoked : QString();
}

QString NoRevokeRightText() { return CashLineTexts().noRevokeRight; }

bool RevokeAssessmentLine(shell::AppState &app, const QString &idNum, const QString &key, const QString &userId,
                          const QString &reason, QString *statusNow)
{
    // The right is checked before the transaction opens, so a refusal writes nothing.
    if (!shell::HasUserRight(app, kRevokeRight, userId))
        return false;
    db::Database &d = app.db();
    db::Transaction tx(d);
    db::RowSet rs = d.call(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), {idNum, key, userId, reason});
    // The procedure reports success as a positive first value in its first row; a missing row
    // counts as not revoked.
    const bool revoked = rs.next() && rs.value(0).toInt() > 0;
    // The procedure's result set is dropped before the status query runs on the same connection.
    rs = db::RowSet();
    if (!revoked && statusNow)
        *statusNow = d.scalar(QStringLiteral("SELECT IFNULL(Status, '') FROM STATION..tbKVAssessment "
                                             "WHERE IDNum = ? AND LineID = ?"),
                              {idNum.trimmed(), key.trimmed().toLongLong()})
                         .toString();
    // The transaction is committed on both outcomes; true only means the user held the right, and
    // a line found no longer pending is told through statusNow.
    tx.commit();
    return true;
}

QString NoLongerPendingText(const QString &statusNow, const LineRefusalTexts &texts)
{
    const QString refusal = RevokeRefusal(statusNow, texts);
    // A status that neither RevokeRefusal case names, such as one the cashier set, falls back to
    // the "processed by the cashier" text.
    return refusal.isEmpty() ? texts.revokeGiven : refusal;
}

} // namespace assessments
