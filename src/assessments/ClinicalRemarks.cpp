/*
 * Flattens typed remarks to one line; trimming comes first, so leading or trailing line breaks
 * vanish instead of becoming blanks.
 */
#include "assessments/ClinicalRemarks.h"

namespace assessments {

QString acceptedRemarks(const QString &typed)
{
    QString remarks = typed.trimmed();
    remarks.replace(QLatin1Char('\''), QLatin1Char('`'));
    remarks.replace(QLatin1Char('\r'), QLatin1Char(' '));
    remarks.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return remarks;
}

} // namespace assessments
