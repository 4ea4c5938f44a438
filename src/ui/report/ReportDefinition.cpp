/*
 * Reads a report definition, an INI-like text of [sections] holding key = value lines, into a
 * Definition. parse first splits the text into sections and lines, appending indented continuation
 * lines to the previous value after a newline, then interprets each section by its name. Parser
 * turns parameter types and column lines into values and raises every error as a ReportError
 * naming the file and line. Section names and most keys compare case-insensitively. A valid file
 * has a [report] section, a non-empty [query] sql and at least one column, and every summed field
 * must be a column.
 */
#include "ui/report/ReportDefinition.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ui::report {

namespace {

// One key = value line, with its 1-based line number kept for error messages.
struct Line {
    int number;
    QString key;
    QString value;
};

class Parser {
public:
    Parser(const QString &fileName) : m_file(fileName) {}

    [[noreturn]] void fail(int line, const QString &what) const
    {
        throw ReportError(QStringLiteral("Report %1, line %2: %3").arg(m_file).arg(line).arg(what));
    }

    // Type names are trimmed and compared case-insensitively, so " Date " gives ParamType::Date.
    ParamType paramType(const Line &l) const
    {
        const QString t = l.value.trimmed().toLower();
        if (t == QLatin1String("text"))
            return ParamType::Text;
        if (t == QLatin1String("date"))
            return ParamType::Date;
        if (t == QLatin1String("number"))
            return ParamType::Number;
        if (t == QLatin1String("bool"))
            return ParamType::Bool;
        fail(l.number, QStringLiteral("unknown parameter type \"%1\"").arg(l.value.trimmed()));
    }

    // A column line is field = heading | width | format | alignment, where every part after the
    // heading may be left out. For example, "total = Total | 15 | amount" gives a right-aligned
    // Amount column 15 per cent wide.
    Column column(const Line &l) const
    {
        Column c;
        c.field = l.key;
        const QStringList parts = l.value.split(QLatin1Char('|'));
        c.heading = parts.value(0).trimmed();
        // A missing or empty width part leaves c.width as Column sets it; a given width must be a
        // whole number from 0 to 100.
        if (parts.size() > 1 && !parts[1].trimmed().isEmpty()) {
            bool ok = false;
            c.width = parts[1].trimmed().toInt(&ok);
            if (!ok || c.width < 0 || c.width > 100)
                fail(l.number, QStringLiteral("the width of column %1 is not a per cent").arg(c.field));
        }
        const QString format = parts.value(2).trimmed().toLower();
        if (format.isEmpty() || format == QLatin1String("text"))
            c.format = FieldFormat::Text;
        else if (format == QLatin1String("date"))
            c.format = FieldFormat::Date;
        else if (format == QLatin1String("datetime"))
            c.format = FieldFormat::DateTime;
        else if (format == QLatin1String("amount"))
            c.format = FieldFormat::Amount;
        else if (format == QLatin1String("integer"))
            c.format = FieldFormat::Integer;
        else if (format == QLatin1String("rtf"))
            c.format = FieldFormat::Rtf;
        else
            fail(l.number, QStringLiteral("unknown format \"%1\"").arg(format));
        // Amount and Integer columns are right-aligned by default, and an alignment part overrides
        // that; "center" also clears right alignment, so centred and rightAligned are never both
        // set here.
        c.rightAligned = c.format == FieldFormat::Amount || c.format == FieldFormat::Integer;
        const QString align = parts.value(3).trimmed().toLower();
        if (align == QLatin1String("right"))
            c.rightAligned = true;
        else if (align == QLatin1String("left"))
            c.rightAligned = false;
        else if (align == QLatin1String("center")) {
            c.rightAligned = false;
            c.centred = true;
        } else if (!align.isEmpty())
            fail(l.number, QStringLiteral("unknown alignment \"%1\"").arg(align));
        // A fifth part is rejected only after the first four have parsed, so errors in those are
        // reported first.
        if (parts.size() > 4)
            fail(l.number, QStringLiteral("too many parts in column %1").arg(c.field));
        return c;
    }

private:
    QString m_file;
};

// A letter or underscore, then letters, digits or underscores: "from_date" passes, "2nd" fails.
bool isName(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

} // namespace

Definition Definition::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ReportError(QStringLiteral("Report file %1 cannot be opened.").arg(QFileInfo(path).absoluteFilePath()));
    return parse(QString::fromUtf8(file.readAll()), QFileInfo(path).fileName());
}

Definition Definition::parse(const QString &text, const QString &fileName)
{
    Parser p(fileName);
    Definition d;
    d.fileName = fileName;

    // First pass: sections and their key = value lines, with indented continuation lines.
    struct Section {
        QString name;
        int number;
        QList<Line> lines;
    };
    QList<Section> sections;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString raw = lines[i];
        // Removes the carriage return that remains from CRLF line endings.
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString t = raw.trimmed();
        const int number = i + 1;
        // Blank lines and lines whose first non-space character is # or ; are comments, even when
        // indented.
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char(';')))
            continue;
        // An indented line continues the last value: "sql = select a" followed by "  from t" gives
        // "select a\nfrom t".
        if (raw[0].isSpace()) {
            if (sections.isEmpty() || sections.last().lines.isEmpty())
                p.fail(number, QStringLiteral("continuation line without a key"));
            sections.last().lines.last().value += QLatin1Char('\n') + t;
            continue;
        }
        if (t.startsWith(QLatin1Char('['))) {
            if (!t.endsWith(QLatin1Char(']')))
                p.fail(number, QStringLiteral("unclosed section heading"));
            // The name is trimmed and lowercased, so "[ Columns ]" becomes "columns".
            sections.append({t.mid(1, t.size() - 2).trimmed().toLower(), number, {}});
            continue;
        }
        if (sections.isEmpty())
            p.fail(number, QStringLiteral("a line before the first section"));
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        // eq <= 0 rejects both a line without = and one with an empty key, such as "= x".
        if (eq <= 0)
            p.fail(number, QStringLiteral("expected key = value"));
        sections.last().lines.append({number, t.left(eq).trimmed(), t.mid(eq + 1).trimmed()});
    }

    auto key = [](const Line &l) { return l.key.toLower(); };
    bool seenReport = false, seenQuery = false;
    // Sections may repeat: a repeated [report] or [query] overwrites values key by key,
    // [parameters] and [columns] add to their lists, and each [group] or [subreport] adds one
    // entry.
    for (const Section &s : sections) {
        if (s.name == QLatin1String("report")) {
            seenReport = true;
            for (const Line &l : s.lines) {
                if (key(l) == QLatin1String("title"))
                    d.title = l.value;
                else if (key(l) == QLatin1String("subtitle"))
                    d.subtitle = l.value;
                else if (key(l) == QLatin1String("empty"))
                    d.emptyText = l.value;
                else if (key(l) == QLatin1String("orientation")) {
                    const QString o = l.value.toLower();
                    if (o != QLatin1String("portrait") && o != QLatin1String("landscape"))
                        p.fail(l.number, QStringLiteral("orientation is portrait or landscape"));
                    d.landscape = o == QLatin1String("landscape");
                } else
                    p.fail(l.number, QStringLiteral("unknown key \"%1\" in [report]").arg(l.key));
            }
        } else if (s.name == QLatin1String("parameters")) {
            for (const Line &l : s.lines) {
                if (!isName(l.key))
                    p.fail(l.number, QStringLiteral("\"%1\" is not a parameter name").arg(l.key));
                // parameterIndex compares case-insensitively, so "From" after "from" counts as
                // declared twice.
                if (d.parameterIndex(l.key) >= 0)
                    p.fail(l.number, QStringLiteral("parameter %1 is declared twice").arg(l.key));
                d.parameters.append({l.key, p.paramType(l)});
            }
        } else if (s.name == QLatin1String("query")) {
            seenQuery = true;
            for (const Line &l : s.lines) {
                if (key(l) != QLatin1String("sql"))
                    p.fail(l.number, QStringLiteral("unknown key \"%1\" in [query]").arg(l.key));
                // sql is the only key allowed; a later sql line replaces an earlier one.
                d.sql = l.value;
            }
        } else if (s.name == QLatin1String("columns")) {
            for (const Line &l : s.lines)
                d.columns.append(p.column(l));
        } else if (s.name == QLatin1String("group")) {
            Group g;
            for (const Line &l : s.lines) {
                if (key(l) == QLatin1String("field"))
                    g.field = l.value;
                else if (key(l) == QLatin1String("header"))
                    g.header = l.value;
                else if (key(l) == QLatin1String("footer"))
                    g.footer = l.value;
                else
                    p.fail(l.number, QStringLiteral("unknown key \"%1\" in [group]").arg(l.key));
            }
            if (g.field.isEmpty())
                p.fail(s.number, QStringLiteral("[group] needs a field"));
            d.groups.append(g);
        } else if (s.name == QLatin1String("totals")) {
            for (const Line &l : s.lines) {
                if (key(l) == QLatin1String("sum")) {
                    // Field names are separated by commas and empty items are skipped, so "a,,b"
                    // sums a and b.
                    for (const QString &f : l.value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                        d.sums << f.trimmed();
                } else if (key(l) == QLatin1String("label"))
                    d.totalLabel = l.value;
                else
                    p.fail(l.number, QStringLiteral("unknown key \"%1\" in [totals]").arg(l.key));
            }
        } else if (s.name == QLatin1String("heading")) {
            for (const Line &l : s.lines) {
                if (key(l) == QLatin1String("field")) {
                    const qsizetype bar = l.value.indexOf(QLatin1Char('|'));
                    // bar <= 0 rejects both a missing bar and an empty label.
                    if (bar <= 0)
                        p.fail(l.number, QStringLiteral("a heading field is written field = Label | value"));
                    d.heading.append({l.value.left(bar).trimmed(), l.value.mid(bar + 1).trimmed()});
                } else if (key(l) == QLatin1String("columns")) {
                    bool ok = false;
                    d.headingColumns = l.value.toInt(&ok);
                    // The value must be a whole number from 1 to 4.
                    if (!ok || d.headingColumns < 1 || d.headingColumns > 4)
                        p.fail(l.number, QStringLiteral("heading columns are 1 to 4"));
                } else if (key(l) == QLatin1String("sql")) {
                    d.headingSql = l.value;
                } else
                    p.fail(l.number, QStringLiteral("unknown key \"%1\" in [heading]").arg(l.key));
            }
        } else if (s.name == QLatin1String("subreport")) {
            SubreportRef r;
            for (const Line &l : s.lines) {
                if (key(l) == QLatin1String("name"))
                    r.name = l.value;
                else if (key(l) == QLatin1String("file"))
                    r.file = l.value;
                else if (key(l) == QLatin1String("title"))
                    r.title = l.value;
                else
                    p.fail(l.number, QStringLiteral("unknown key \"%1\" in [subreport]").arg(l.key));
            }
            if (r.name.isEmpty())
                p.fail(s.number, QStringLiteral("[subreport] needs a name"));
            // Without a file key, the file name is taken to be the sub-report's name.
            if (r.file.isEmpty())
                r.file = r.name;
            // The duplicate check runs before the append, comparing names case-insensitively.
            if (d.subreport(r.name))
                p.fail(s.number, QStringLiteral("sub-report %1 is declared twice").arg(r.name));
            d.subreports.append(r);
        } else {
            p.fail(s.number, QStringLiteral("unknown section [%1]").arg(s.name));
        }
    }
    if (!seenReport)
        p.fail(1, QStringLiteral("the file has no [report] section"));
    if (!seenQuery || d.sql.trimmed().isEmpty())
        p.fail(1, QStringLiteral("the file has no [query] sql"));
    if (d.columns.isEmpty())
        p.fail(1, QStringLiteral("the file has no [columns]"));
    // Sums are checked after every section is read, so [totals] may come before [columns].
    for (const QString &f : d.sums)
        if (d.columnIndex(f) < 0)
            p.fail(1, QStringLiteral("sum of %1, which is not a column").arg(f));
    return d;
}

int Definition::parameterIndex(const QString &name) const
{
    // The first parameter whose name matches case-insensitively wins; the result is -1 when there
    // is none.
    for (int i = 0; i < parameters.size(); ++i)
        if (parameters[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Definition::columnIndex(const QString &field) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Returns a pointer into subreports, which stays valid only until that list changes; the result is
// nullptr when no name matches.
const SubreportRef *Definition::subreport(const QString &name) const
{
    for (const SubreportRef &r : subreports)
        if (r.name.compare(name, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

} // namespace ui::report
