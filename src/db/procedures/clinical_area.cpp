// The department's result areas: the interpretation templates' list.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The interpretation templates whose exam ID begins with the search text or whose description
// holds it (every template for a blank text), by exam ID: exam ID, description, code. The text
// is matched as written, letter case aside: "%" and "_" are plain characters.
RowSet getInterpretations(Database &d, const Params &args)
{
    const QString search = args.value(0).toString().trimmed().toUpper();
    return d.query(QStringLiteral("SELECT ExamID AS \"Exam ID\", IFNULL(Description, '') AS \"Description\", "
                                  "Code AS \"Code\" FROM CLINICAL_AREA..TBKVINTERPRETATION "
                                  "WHERE ? = '' OR instr(upper(ExamID), ?) = 1 "
                                  "OR instr(upper(IFNULL(Description, '')), ?) > 0 "
                                  "ORDER BY ExamID"),
                   {search, search, search});
}

} // namespace

void registerClinicalAreaProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KV_GetInterpretations"), getInterpretations);
}

} // namespace db
