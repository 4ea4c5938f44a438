#pragma once
// An opened report: its definition, the heading texts, the parameter values the caller gave,
// its sub-reports, and once rendered the one QTextDocument that the viewer, the printer and
// PDF files all show.

#include "ui/report/ReportDefinition.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class QTextDocument;
namespace db { class Database; }

namespace ui::report {

// One group heading of the rendered report, for the viewer's group tree.
struct GroupMark {
    int level = 0;      // 0 for the outermost group
    QString text;       // the printed group heading
    QString anchor;     // anchor name at the heading in the rendered document
};

// Whether a printed text is a date, a time or a number ("12/14/2026 07:30:00 AM", "1,250.00"):
// such texts are never set on two lines.
bool isWholeValue(const QString &text);

class ReportDocument {
public:
    // Opens a definition file and the definitions of its sub-reports, found in the same folder.
    // The file name is matched without regard to case, and "\" separators are accepted, since
    // callers write paths as "...\Reports\Name.RPT". Raises ReportError.
    static std::shared_ptr<ReportDocument> open(const QString &path);
    ~ReportDocument();

    const Definition &definition() const { return m_def; }
    QString path() const { return m_path; }
    // The printed title, its placeholders filled by the last rendering (before it: the title
    // as written, or the file's name when the title has placeholders or is empty). PDF files
    // and print jobs carry it as their title.
    QString title() const;

    // The two heading texts printed at the top of the first page.
    QString HospitalName;
    QString HospitalAddress;

    // Gives the parameters, in the report's order, the values from the first on as far as the
    // list reaches: parameters beyond the list get no value, values beyond the parameters are
    // not used.
    void setParameterValues(const QVariantList &values);
    // The value parameter i was given, or nullopt when it got none.
    std::optional<QVariant> parameterValue(int i) const;

    // The sub-report callers know by this name (case-insensitive). Raises ReportError when the
    // report has none of that name.
    ReportDocument &subreport(const QString &name);

    // Runs the queries (through the program's connection) and lays the report out. The result
    // stays with the report, so the viewer and the printer use the very same document.
    // Raises ReportError when a query fails or a parameter value does not fit its type.
    QTextDocument &render(db::Database &db, const QDateTime &printedAt);
    // The last rendering, or null before the first.
    QTextDocument *rendered() const { return m_rendered.get(); }
    QString html() const { return m_html; }
    QDateTime printedAt() const { return m_printedAt; }
    const QList<GroupMark> &groupMarks() const { return m_marks; }

private:
    ReportDocument() = default;
    static QString resolve(const QString &path);
    QString renderBody(db::Database &db, bool withHeading, int &anchorCounter, QList<GroupMark> &marks);

    Definition m_def;
    QString m_path;
    std::vector<std::optional<QVariant>> m_values;
    std::vector<std::unique_ptr<ReportDocument>> m_subreports; // in the order of the definition
    std::unique_ptr<QTextDocument> m_rendered;
    QString m_html;
    QDateTime m_printedAt;
    QList<GroupMark> m_marks;
    QString m_title;
};

} // namespace ui::report
