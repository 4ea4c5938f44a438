#pragma once
// The interpretation templates of the template builder, without widgets: one rich-text (RTF)
// interpretation per exam in CLINICAL_AREA..TBKVINTERPRETATION, listed, loaded, added, changed
// and deleted with bound values. Adding and deleting are written to the station log; a failing
// statement rises as db::DbError.

#include "db/Database.h"

#include <QString>

#include <optional>

namespace shell { class AppState; }

namespace results {

// One template as the builder's entry holds it.
struct InterpretationTemplate {
    QString code;           // the stored template's code; "NEW" or "" for an entry not loaded
    QString examId;
    QString description;
    QString interpretation; // RTF
};

// The templates whose exam ID begins with the search text or whose description holds it (all of
// them for a blank text): exam ID, description, code; through CLINICAL_AREA..KV_GetInterpretations.
db::RowSet InterpretationList(db::Database &d, const QString &search);

// The exam's stored template, its text as stored; nothing when the exam has none.
std::optional<InterpretationTemplate> LoadInterpretationTemplate(db::Database &d, const QString &examId);

// The code box of a new entry.
inline QString newTemplateCode() { return QStringLiteral("NEW"); }
// Whether the entry's code box makes Save add a template (rather than change the exam's).
bool IsNewTemplate(const QString &codeBox);

enum class TemplateSave {
    Saved,           // one template row was added or changed
    ExamHasTemplate, // a new entry for an exam that has a template: nothing written
};

// What Save would do with the entry now, without writing: asked before the approval.
TemplateSave CheckTemplateSave(db::Database &d, const InterpretationTemplate &entry);

// Adds the template (a new entry) or replaces the exam's text and description (storing them as
// the exam's template when it has none), then writes the station log: "ADD INTERPRETATION TEMPLATE: " code box ":" description ":" RTF, by the approving
// user, station "KV". Nothing is written or logged unless the result is Saved.
TemplateSave SaveInterpretationTemplate(shell::AppState &app, const InterpretationTemplate &entry,
                                        const QString &approvedBy);

// Whether the entry is a stored template that Delete may remove.
bool IsLoadedTemplate(const InterpretationTemplate &entry);

// Deletes the loaded template (its code and exam), then writes the station log: "DELETE CORVANE
// TEMPLATE: " exam ID ":" RTF ":" description, by the approving user, station "KV". False, with
// nothing logged, when no such template is stored.
bool DeleteInterpretationTemplate(shell::AppState &app, const InterpretationTemplate &entry,
                                  const QString &approvedBy);

} // namespace results
