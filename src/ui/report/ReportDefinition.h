#pragma once
// A report definition: one text file in the reports folder (format: reports/FORMAT.md),
// read into plain values. No database and no widgets here.

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui::report {

// Every failure of the report engine: a missing or malformed file, an unknown sub-report,
// a query the database refuses. A kind of DbError, so the handler of the user's action that
// shows database failures shows these too.
class ReportError : public db::DbError {
public:
    explicit ReportError(const QString &text) : db::DbError(text) {}
};

enum class ParamType { Text, Date, Number, Bool };

struct Parameter {
    QString name;
    ParamType type = ParamType::Text;
};

// Rtf: stored rich text (RTF, or plain text), printed with its formatting.
enum class FieldFormat { Text, Date, DateTime, Amount, Integer, Rtf };

struct Column {
    QString field;
    QString heading;
    int width = 0;              // per cent of the page width; 0 shares what is left
    FieldFormat format = FieldFormat::Text;
    bool rightAligned = false;  // amounts and integers unless the file says otherwise
    bool centred = false;
};

struct Group {
    QString field;   // rows with the same value of this field form one group
    QString header;  // template printed above the group
    QString footer;  // template printed below it, with the group's sums
};

// One labelled field of the heading block under the title: "Label: value".
struct HeadingField {
    QString label;
    QString value; // template with {Name} placeholders
};

struct SubreportRef {
    QString name;  // the name callers open it by
    QString file;  // its definition file in the same folder
    QString title; // heading printed above it; empty takes the sub-report's own title
};

struct Definition {
    QString fileName;
    QString title;
    QString subtitle;
    bool landscape = false;
    QString emptyText;
    QList<Parameter> parameters;
    QString sql;
    // The heading block: labelled fields laid out in headingColumns columns, left to right then
    // down, printed under the title. headingSql, when given, is a query of one row whose fields
    // the titles and the heading read before the report's first row, so they are filled even
    // when the report has no rows.
    QList<HeadingField> heading;
    int headingColumns = 2;
    QString headingSql;
    QList<Column> columns;
    QList<Group> groups;       // outermost first
    QStringList sums;          // fields summed in group footers and the grand total
    QString totalLabel;        // template of the grand total line; empty prints none
    QList<SubreportRef> subreports;

    // Reads a definition file. Raises ReportError naming the file (and line) when it is
    // missing or malformed.
    static Definition load(const QString &path);
    static Definition parse(const QString &text, const QString &fileName);

    int parameterIndex(const QString &name) const;
    int columnIndex(const QString &field) const;
    const SubreportRef *subreport(const QString &name) const;
};

} // namespace ui::report
