#include "assessments/AssessmentList.h"

#include "shell/AppState.h"
#include "shell/UserRights.h"

namespace assessments {

namespace {
const QString kRevokeRight = QStringLiteral("22");
} // namespace

db::RowSet AssessmentLines(shell::AppState &app, const QString &idNum)
{
    db::RowSet rows = app.db().call(QStringLiteral("STATION..sp_KV_AssessmentStatus"), {idNum});
    const QStringList columns = rows.columns();
    return db::RowSet::fromRows(columns, rows.readAll());
}

bool TakenByCashier(const QString &status)
{
    const QString s = status.trimmed();
    return s.toUpper() != QLatin1String("PENDING") && s != QLatin1String("REVOKED");
}

bool IsRevokedStatus(const QString &status) { return status.trimmed() == QLatin1String("REVOKED"); }

QString RevokeRefusal(const QString &status)
{
    const QString s = status.trimmed();
    if (s == QLatin1String("Given"))
        return QStringLiteral("Can't revoke this assessment! It is already been PROCESSED by the CASHIER.");
    if (s == QLatin1String("REVOKED"))
        return QStringLiteral("Can't revoke this assessment! It is already been REVOKED.");
    return QString();
}

QString ReprintRefusal(const QString &status)
{
    return IsRevokedStatus(status) ? QStringLiteral("You can't print this assessment. This assessment is already REVOKED.")
                                   : QString();
}

QString NoRevokeRightText() { return QStringLiteral("Sorry, you don't have access right to revoke assessments!"); }

bool RevokeAssessmentLine(shell::AppState &app, const QString &idNum, const QString &key, const QString &userId,
                          const QString &reason)
{
    if (!shell::HasUserRight(app, kRevokeRight, userId))
        return false;
    db::Transaction tx(app.db());
    app.db().call(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), {idNum, key, userId, reason});
    tx.commit();
    return true;
}

} // namespace assessments
