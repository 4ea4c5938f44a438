/*
 * Turns a loaded report definition into HTML and then into a QTextDocument for printing. open
 * resolves the file, loads the definition and the sub-reports it names, and keeps them in the same
 * order as the definition's list. Callers then set parameter values on the report and on each
 * sub-report, and call render. render runs renderBody for the main report with its title block,
 * then for each sub-report without one. Each body binds its parameters, runs its queries, formats
 * every cell, fits the column widths and writes the table with group headers, footers and totals.
 * The anchor counter and group marks are shared across all the bodies.
 */
#include "ui/report/ReportDocument.h"

#include "db/Database.h"
#include "ui/Fonts.h"
#include "ui/Formats.h"
#include "ui/report/ReportPrinter.h"
#include "ui/rtf/Rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>

#include <cmath>
#include <numeric>

namespace ui::report {

namespace {

// A parameter value as the query binds it and as the report prints it.
struct Bound {
    // bind is what the query receives; shown is the text that {Name} placeholders print for the
    // parameter.
    QVariant bind;
    QString shown;
};

// Converts one parameter's value by its declared type and throws ReportError when the value cannot
// be read as that type. A date binds as yyyy-MM-dd text and shows through fmt::date. A number is
// parsed from its trimmed text, so " 12.50 " binds 12.5 and shows "12.5". A boolean accepts true,
// 1 or -1 for 1 and false or 0 for 0, in any letter case.
Bound bindValue(const Definition &def, const Parameter &p, const std::optional<QVariant> &value)
{
    // Only an exactly empty string counts as no value here. A blank " " stays a value: a Text
    // parameter binds it as it is, and a Number parameter rejects it, because its trimmed text
    // does not parse.
    if (!value || value->isNull() || (value->typeId() == QMetaType::QString && value->toString().isEmpty()))
        return {QStringLiteral(""), QString()}; // no value: the empty text (a null QString binds as NULL)
    const QVariant &v = *value;
    // The message quotes the raw value as text, so the user sees what was entered, not what it was
    // converted to.
    auto wrong = [&](const char *what) -> ReportError {
        return ReportError(QStringLiteral("Report %1: \"%2\" is not %3 for the parameter %4.")
                               .arg(def.fileName, v.toString(), QString::fromLatin1(what), p.name));
    };
    switch (p.type) {
    case ParamType::Text:
        return {v.toString(), v.toString()};
    case ParamType::Date: {
        QDate d;
        if (v.typeId() == QMetaType::QDate)
            d = v.toDate();
        else if (v.typeId() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        else
            d = fmt::parseDateTime(v.toString()).date();
        if (!d.isValid())
            throw wrong("a date");
        return {d.toString(QStringLiteral("yyyy-MM-dd")), fmt::date(d)};
    }
    case ParamType::Number: {
        bool ok = false;
        const double n = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw wrong("a number");
        return {n, QString::number(n, 'g', 15)};
    }
    case ParamType::Bool: {
        if (v.typeId() == QMetaType::Bool)
            return {v.toBool() ? 1 : 0, v.toBool() ? QStringLiteral("True") : QStringLiteral("False")};
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("-1"))
            return {1, QStringLiteral("True")};
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return {0, QStringLiteral("False")};
        throw wrong("true or false");
    }
    }
    // Reached only for a type outside the enum; it gives an invalid bind and an empty shown text.
    return {};
}

// Replaces :Name and ? in the query with bound values, leaving quoted text and comments alone.
QString bindQuery(const Definition &def, const QString &sql, const std::vector<Bound> &bound, QVariantList &args)
{
    // Output keeps every character except :Name, which becomes ?, so args lists one value per ? of
    // the output in textual order.
    QString out;
    out.reserve(sql.size());
    // A ? takes parameters in their declared order and counts only the ? seen so far; named
    // placeholders do not advance it. With parameters [From, To], "a = :To AND b = ?" binds [To,
    // From].
    int positional = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Inside quotes everything is copied until the same quote character. A doubled quote, as
        // in 'it''s', closes the quote and at once reopens it, so the text stays unbound.
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            // A comment runs to the end of its line; nothing in it is bound.
            while (i < sql.size() && sql[i] != QLatin1Char('\n'))
                out += sql[i++];
            // Copies the newline itself; the loop's increment then steps past it. At the end of
            // the text nothing more is copied.
            if (i < sql.size())
                out += sql[i];
        } else if (c == QLatin1Char('?')) {
            if (positional >= int(bound.size()))
                throw ReportError(QStringLiteral("Report %1: the query has more ? than the report has parameters.")
                                      .arg(def.fileName));
            args << bound[positional++].bind;
            out += c;
        } else if (c == QLatin1Char(':') && i + 1 < sql.size() &&
                   (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            // A name the definition does not declare fails the whole report, not just this query.
            const int index = def.parameterIndex(name);
            if (index < 0)
                throw ReportError(QStringLiteral("Report %1: the query uses :%2, which is not a parameter.")
                                      .arg(def.fileName, name));
            args << bound[index].bind;
            out += QLatin1Char('?');
            // Leaves i on the name's last character, so the loop's increment lands on the first
            // character after it.
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

// Fixed to English (United States), so counts and integers always group with commas and use a
// point, whatever the system locale.
const QLocale &cLocale()
{
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}

// Null reads as 0, so empty cells add nothing to sums. Strings go through fmt::amountValue, and
// every other type is converted directly.
double number(const QVariant &v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return fmt::amountValue(v.toString());
    return v.toDouble();
}

// Blank or null values print as empty text in every format. A date that cannot be parsed prints
// its raw text instead.
QString formatField(const QVariant &v, FieldFormat format)
{
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return QString();
    switch (format) {
    case FieldFormat::Text:
        return v.toString();
    case FieldFormat::Date:
    case FieldFormat::DateTime: {
        QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0))
                       : v.typeId() == QMetaType::QDateTime ? v.toDateTime()
                                                            : fmt::parseDateTime(v.toString());
        if (!dt.isValid())
            return v.toString();
        return format == FieldFormat::Date ? fmt::date(dt.date()) : fmt::dateTime(dt);
    }
    case FieldFormat::Amount:
        return fmt::amount(number(v));
    case FieldFormat::Integer: {
        // A whole number as "#,##0"; a quantity with a fraction keeps it ("1.5"), so a line prints
        // the quantity it was priced with. Read to the 15 digits a stored number holds, so a
        // sum's 0.1 + 0.2 prints 0.3.
        const double n = number(v);
        // Rounding to 15 significant digits also hides noise in whole values: 2.0000000000000004
        // becomes "2", which reads back as 2.0 and prints "2".
        if (std::isfinite(n) && n != std::trunc(n))
            return cLocale().toString(QString::number(n, 'g', 15).toDouble(), 'f', QLocale::FloatingPointShortest);
        // A whole 1234 prints "1,234".
        return cLocale().toString(qlonglong(std::llround(n)));
    }
    case FieldFormat::Rtf:
        // This plain text serves for width measuring and as the fallback. Table cells of this
        // format print richTextHtml instead.
        return ui::rtf::plainText(ui::rtf::restoreDegreeSigns(v.toString()));
    }
    return v.toString();
}

QString esc(const QString &s) { return s.toHtmlEscaped(); }

// A summed column's total as it prints. An integer column (quantities, counts) adds its
// numbers; any other prints as an amount and adds the centavos each row prints, so its total is
// the sum of the printed amounts, exact on both back ends however many rows and however large
// (doubles no longer hold every centavo from about 90,000,000,000,000 on).
class Sum {
public:
    // The column's format picks the mode once. noSums copies Sums as zeroed templates for the
    // grand total and for every group level.
    explicit Sum(FieldFormat format) : m_integer(format == FieldFormat::Integer) {}
    void add(const QVariant &v)
    {
        if (m_integer)
            m_value += number(v);
        else
            m_cents += fmt::cents(number(v));
    }
    void clear()
    {
        m_value = 0;
        m_cents = 0;
    }
    QString text() const
    {
        // Integer totals reuse the Integer cell format, so a total of 0.1 + 0.2 prints "0.3", like
        // a cell would.
        return m_integer ? formatField(m_value, FieldFormat::Integer) : fmt::amountOfCents(m_cents);
    }

private:
    bool m_integer;
    double m_value = 0;
    qint64 m_cents = 0;
};

// Stored rich text as the cell's HTML, with the formatting the interpretation windows show.
QString richTextHtml(const QVariant &v)
{
    // Null prints as an empty cell.
    if (v.isNull())
        return QString();
    QTextDocument doc;
    ui::rtf::read(ui::rtf::restoreDegreeSigns(v.toString()), doc);
    const QString html = doc.toHtml();
    // Keeps only what lies between the '>' ending the <body ...> tag and </body>, so the fragment
    // can sit inside a table cell.
    const qsizetype body = html.indexOf(QLatin1String("<body"));
    const qsizetype start = body < 0 ? -1 : html.indexOf(QLatin1Char('>'), body);
    const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    // Without these markers the cell falls back to escaped plain text.
    if (start < 0 || end < start)
        return esc(formatField(v, FieldFormat::Rtf));
    return html.mid(start + 1, end - start - 1);
}

// The rows of the query with their fields by name.
struct Rows {
    // Keys are lower-cased, so field() finds "WardName" and "wardname" alike.
    QHash<QString, int> index; // lower-cased name -> position
    std::vector<QVariantList> rows;

    // Gives -1 for an unknown field. QList::value(-1) then gives an invalid QVariant, which
    // formatField prints as empty.
    int field(const QString &name) const { return index.value(name.toLower(), -1); }
};

// Context in which {Name} placeholders of titles, group headers and footers are filled.
struct Fill {
    // count is set only for group footers and the grand total line, and head only for the title
    // block's fill, so {Count} and heading fields are read only there.
    const Definition &def;
    const std::vector<Bound> &params;
    const Rows *rows = nullptr;
    const QVariantList *row = nullptr;
    std::optional<long long> count;
    const Rows *head = nullptr; // the heading query's row, read before `row`

    // Copies the text between matches unchanged. Braces that do not form a valid name, such as
    // {1x}, stay as literal text.
    QString operator()(const QString &templ) const
    {
        static const QRegularExpression re(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
        QString out;
        qsizetype last = 0;
        auto it = re.globalMatch(templ);
        while (it.hasNext()) {
            const auto m = it.next();
            out += templ.mid(last, m.capturedStart() - last);
            out += value(m.captured(1));
            last = m.capturedEnd();
        }
        out += templ.mid(last);
        return out;
    }

    // Looks up a name in this order: Count (when set), the heading query's row, the current row,
    // then the parameters. Fields take the format of the column with the same field name, or Text
    // if there is none. So {Count} in a footer of 1234 rows prints "1,234".
    QString value(const QString &name) const
    {
        if (count && name.compare(QLatin1String("count"), Qt::CaseInsensitive) == 0)
            return cLocale().toString(*count);
        const int c = def.columnIndex(name);
        const FieldFormat format = c >= 0 ? def.columns[c].format : FieldFormat::Text;
        // The heading row wins over the data row when both have a field of this name.
        if (head && !head->rows.empty()) {
            const int f = head->field(name);
            if (f >= 0)
                return formatField(head->rows.front().value(f), format);
        }
        if (row) {
            const int f = rows->field(name);
            if (f >= 0)
                return formatField(row->value(f), format);
        }
        const int p = def.parameterIndex(name);
        if (p >= 0)
            return params[p].shown;
        // With no row, as in a report without rows, an unknown name prints empty instead of
        // failing.
        if (!row)
            return QString(); // no row to read the field from
        throw ReportError(QStringLiteral("Report %1: {%2} is neither a field of the query nor a parameter.")
                              .arg(def.fileName, name));
    }
};

// The report's text font; headings and totals are its bold.
QFont reportFont() { return ui::font(QStringLiteral("Arial"), 9); }

// Widths of printed text in points, measured at the printer's resolution.
class Measure {
public:
    // A 1x1 image at 1200 dots per inch serves as the measuring device, so widths are measured
    // finely and then converted to points: 1200 device pixels make 72 points.
    Measure() : m_device(1, 1, QImage::Format_RGB32)
    {
        // Dots per metre are the dpi divided by 0.0254 metres per inch, about 47,244.
        m_device.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
        m_device.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
        QFont bold = reportFont();
        bold.setBold(true);
        // The metrics are built after the device's resolution is set, which is why they are held
        // in optionals. m_device is declared before them, so it exists when they are built.
        m_normal.emplace(reportFont(), &m_device);
        m_bold.emplace(bold, &m_device);
    }

    double width(const QString &text, bool bold = false) const
    {
        return (bold ? *m_bold : *m_normal).horizontalAdvance(text) * 72.0 / kDpi;
    }
    // The widest word: a text that may wrap at its blanks needs at least this much.
    double widestWord(const QString &text, bool bold = false) const
    {
        double w = 0;
        // Splits at runs of white space; empty pieces are dropped.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            w = std::max(w, width(word, bold));
        return w;
    }

private:
    static constexpr double kDpi = 1200;
    QImage m_device;
    std::optional<QFontMetricsF> m_normal, m_bold;
};

// Room a table cell takes beside its text: the 3-pixel padding at each side (pixels of 1/96
// inch), and a point to spare.
constexpr double kCellRoom = 2 * 3 * 72.0 / 96 + 1;

// Columns whose texts are never broken across lines: dates, times and numbers. (A text column's
// value that is a date, a time or a number is kept whole too: isWholeValue.)
bool keptWhole(FieldFormat f) { return f != FieldFormat::Text && f != FieldFormat::Rtf; }

// The columns' widths in per cent of the page width: as the file gives them (columns without a
// width share what is left), each widened to its widest value (a date, time or number whole, a
// text's widest word) and the heading's widest word; when that runs past the page, the text
// columns with room to spare give it back in proportion to their spare room.
std::vector<double> fitWidths(const Definition &def, const std::vector<std::vector<QString>> &cells,
                              const std::vector<QString> &totals, double pageWidth)
{
    // Each cell's width is measured in points, turned into per cent of pageWidth (also in points),
    // then raised to the declared or shared width.
    const Measure m;
    const int n = int(def.columns.size());
    int declared = 0, shared = 0;
    for (const Column &c : def.columns) {
        declared += c.width;
        shared += c.width == 0 ? 1 : 0;
    }
    // Example: declared widths adding to 60 with two unsized columns give each 20. When the
    // declared widths reach 100 or more, unsized columns start from 0 and get only what they need.
    const double share = shared ? std::max(0, 100 - declared) / double(shared) : 0;
    std::vector<double> width(n), need(n);
    for (int i = 0; i < n; ++i) {
        const Column &c = def.columns[i];
        double w = m.widestWord(c.heading, true);
        for (const std::vector<QString> &row : cells)
            w = std::max(w, keptWhole(c.format) || isWholeValue(row[i]) ? m.width(row[i]) : m.widestWord(row[i]));
        // Columns without a sum have an empty total, which measures 0 and so adds nothing.
        w = std::max(w, m.width(totals[i], true));
        // Example: 95 points of text plus 5.5 of cell room on a 540-point page needs about 18.6
        // per cent.
        need[i] = (w + kCellRoom) * 100 / pageWidth;
        width[i] = std::max(c.width > 0 ? double(c.width) : share, need[i]);
    }
    // No width is below its need, so spare is never negative.
    double excess = std::accumulate(width.begin(), width.end(), 0.0) - 100;
    double spare = 0;
    for (int i = 0; i < n; ++i)
        spare += width[i] - need[i];
    // Example: widths adding to 110 with a spare of 20 give 0.5, and each column gives back half
    // its spare, making 100. When the spare is smaller than the excess, every column shrinks to
    // its need and the table still runs past 100.
    if (excess > 0 && spare > 0) {
        const double give = std::min(excess, spare) / spare;
        for (int i = 0; i < n; ++i)
            width[i] -= (width[i] - need[i]) * give;
    }
    return width;
}

QString percent(double w) { return QString::number(w, 'f', 2) + QLatin1Char('%'); }

// The heading block: "Label:" and value pairs in the definition's number of columns, left to
// right then down. Each label column is as wide as its widest label; values wrap in the rest.
template <class FillFn>
QString headingBlock(const Definition &def, const FillFn &fill, double pageWidth)
{
    // Label widths are kept per heading column (i % cols), so the labels stacked in one column
    // line up.
    if (def.heading.isEmpty())
        return QString();
    const Measure m;
    const int cols = def.headingColumns;
    std::vector<double> label(cols, 0.0);
    for (int i = 0; i < def.heading.size(); ++i)
        label[i % cols] = std::max(label[i % cols], m.width(def.heading[i].label + QLatin1Char(':'), true));
    QString h = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\" "
                               "style=\"margin-top:8px;\">");
    for (int i = 0; i < def.heading.size(); ++i) {
        if (i % cols == 0)
            h += QStringLiteral("<tr>");
        // Each label and value pair takes 100/cols per cent. With 2 columns and a 12 per cent
        // label, the value gets 38 per cent.
        const double labelWidth = (label[i % cols] + kCellRoom) * 100 / pageWidth;
        const QString value = fill(def.heading[i].value);
        h += QStringLiteral("<td width=\"%1\" style=\"font-weight:bold; white-space:nowrap;\">%2:</td>"
                            "<td width=\"%3\"%4>%5</td>")
                 .arg(percent(labelWidth), esc(def.heading[i].label), percent(100.0 / cols - labelWidth),
                      isWholeValue(value) ? QStringLiteral(" style=\"white-space:nowrap;\"") : QString(), esc(value));
        // A row is closed after its last pair or after the last field, so a short last row has
        // fewer cells.
        if (i % cols == cols - 1 || i == def.heading.size() - 1)
            h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

// Top and bottom rules frame the column headings; totals take the top rule, and the grand total
// takes the bottom rule as well.
const char *kRule = "border-top-width:1px; border-top-style:solid; border-top-color:#000;";
const char *kUnderRule = "border-bottom-width:1px; border-bottom-style:solid; border-bottom-color:#000;";

// Right alignment wins over centred; with neither, the cell takes the table's default alignment.
QString cellAlign(const Column &c)
{
    if (c.rightAligned)
        return QStringLiteral(" align=\"right\"");
    if (c.centred)
        return QStringLiteral(" align=\"center\"");
    return QString();
}

} // namespace

// Matches a date in slash form with an optional time and AM/PM, separated by a space or a
// non-breaking space. It also matches a plain number such as "-7" or "1,234.50". A bracketed
// amount or text with a currency sign does not match, so it may wrap.
bool isWholeValue(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral(
        "^(\\d{1,2}/\\d{1,2}/\\d{4}([ \\x{00A0}]\\d{1,2}:\\d{2}(:\\d{2})?([ \\x{00A0}]?[AP]M)?)?|-?[\\d,]+(\\.\\d+)?)$"));
    return whole.match(text.trimmed()).hasMatch();
}

ReportDocument::~ReportDocument() = default;

// Before render, or when the filled title is empty, this gives the definition's title. If that
// title holds placeholders or is empty, the file's base name is used instead.
QString ReportDocument::title() const
{
    if (!m_title.isEmpty())
        return m_title;
    return m_def.title.contains(QLatin1Char('{')) || m_def.title.isEmpty() ? QFileInfo(m_def.fileName).completeBaseName()
                                                                          : m_def.title;
}

// Backslashes become slashes and the path is cleaned before lookup. If no exact file exists, the
// first name in the folder that matches when case is ignored is taken. Otherwise ReportError names
// the absolute path.
QString ReportDocument::resolve(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    p = QDir::cleanPath(p);
    const QFileInfo info(p);
    if (info.isFile())
        return info.absoluteFilePath();
    // The callers' names do not always match the files' case ("KVCensus.RPT").
    const QDir dir = info.absoluteDir();
    if (dir.exists()) {
        const QStringList files = dir.entryList(QDir::Files);
        for (const QString &f : files)
            if (f.compare(info.fileName(), Qt::CaseInsensitive) == 0)
                return dir.absoluteFilePath(f);
    }
    throw ReportError(QStringLiteral("Report file %1 does not exist.").arg(info.absoluteFilePath()));
}

// Sub-report files are resolved in the main report's folder. m_subreports keeps the definition's
// order, which subreport() and render() rely on by index. Any failure throws, and the partly built
// report is dropped.
std::shared_ptr<ReportDocument> ReportDocument::open(const QString &path)
{
    std::shared_ptr<ReportDocument> r(new ReportDocument);
    r->m_path = resolve(path);
    r->m_def = Definition::load(r->m_path);
    const QString folder = QFileInfo(r->m_path).absolutePath();
    for (const SubreportRef &ref : r->m_def.subreports) {
        std::unique_ptr<ReportDocument> sub(new ReportDocument);
        sub->m_path = resolve(folder + QLatin1Char('/') + ref.file);
        sub->m_def = Definition::load(sub->m_path);
        if (!sub->m_def.subreports.isEmpty())
            throw ReportError(QStringLiteral("Report %1: a sub-report cannot have sub-reports of its own.")
                                  .arg(sub->m_def.fileName));
        r->m_subreports.push_back(std::move(sub));
    }
    return r;
}

// Resets every parameter to no value first. Values past the parameter count are ignored, and
// parameters without a value later bind as empty text.
void ReportDocument::setParameterValues(const QVariantList &values)
{
    m_values.assign(m_def.parameters.size(), std::nullopt);
    for (qsizetype i = 0; i < m_def.parameters.size() && i < values.size(); ++i)
        m_values[i] = values[i];
}

// An index out of range reads as no value.
std::optional<QVariant> ReportDocument::parameterValue(int i) const
{
    if (i < 0 || i >= int(m_values.size()))
        return std::nullopt;
    return m_values[i];
}

// The name is compared ignoring case, and the first match is returned. The returned sub-report is
// the one render prints, so its parameter values are set through this call.
ReportDocument &ReportDocument::subreport(const QString &name)
{
    for (qsizetype i = 0; i < m_def.subreports.size(); ++i)
        if (m_def.subreports[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return *m_subreports[i];
    throw ReportError(QStringLiteral("Report %1 has no sub-report named %2.").arg(m_def.fileName, name));
}

// withHeading is true only for the main report. anchorCounter and marks run on across the main
// report and its sub-reports, so anchor names stay unique within one rendered document.
QString ReportDocument::renderBody(db::Database &db, bool withHeading, int &anchorCounter, QList<GroupMark> &marks)
{
    const Definition &def = m_def;
    std::vector<Bound> params;
    // Every parameter is converted up front, so a bad value fails the report even when no query
    // uses that parameter.
    for (int i = 0; i < def.parameters.size(); ++i)
        params.push_back(bindValue(def, def.parameters[i], parameterValue(i)));

    // Database failures are rethrown as ReportError with the report's file name in front.
    auto run = [&](const QString &query) {
        QVariantList args;
        const QString sql = bindQuery(def, query, params, args);
        Rows rows;
        try {
            db::RowSet rs = db.query(sql, args);
            const QStringList cols = rs.columns();
            for (int i = 0; i < cols.size(); ++i)
                rows.index.insert(cols[i].toLower(), i);
            rows.rows = rs.readAll();
        } catch (const db::DbError &e) {
            throw ReportError(QStringLiteral("Report %1: %2").arg(def.fileName, e.text()));
        }
        return rows;
    };
    // Without a heading query, head has no rows, and Fill skips it.
    const Rows head = def.headingSql.trimmed().isEmpty() ? Rows() : run(def.headingSql);
    const Rows data = run(def.sql);
    // Every column and group field must come from the query before any HTML is written; field
    // names are compared ignoring case.
    for (const Column &c : def.columns)
        if (data.field(c.field) < 0)
            throw ReportError(QStringLiteral("Report %1: the query gives no field %2.").arg(def.fileName, c.field));
    for (const Group &g : def.groups)
        if (data.field(g.field) < 0)
            throw ReportError(QStringLiteral("Report %1: the query gives no field %2.").arg(def.fileName, g.field));

    const int n = int(def.columns.size());
    // The first row fills the titles and the grand total line. It is null when there are no rows,
    // so unknown placeholders then print empty instead of failing.
    const QVariantList *first = data.rows.empty() ? nullptr : &data.rows.front();
    QString h;

    // Title block.
    Fill titleFill{def, params, &data, first, std::nullopt, &head};
    // Only the main report fills m_title, which title() and the document title read.
    if (withHeading) {
        m_title = titleFill(def.title);
        h += QStringLiteral("<p align=\"center\" style=\"margin:0; font-size:14pt; font-weight:bold;\">%1</p>")
                 .arg(esc(HospitalName));
        if (!HospitalAddress.isEmpty())
            h += QStringLiteral("<p align=\"center\" style=\"margin:0; font-size:9pt;\">%1</p>").arg(esc(HospitalAddress));
        if (!m_title.isEmpty())
            h += QStringLiteral("<p align=\"center\" style=\"margin-top:12px; margin-bottom:0; font-size:12pt; "
                                "font-weight:bold;\">%1</p>")
                     .arg(esc(m_title));
    }
    // Sub-reports print their subtitle too, under the title render places above them.
    if (!def.subtitle.isEmpty())
        h += QStringLiteral("<p align=\"center\" style=\"margin:0; font-size:9pt;\">%1</p>").arg(esc(titleFill(def.subtitle)));
    const double pageWidth = reportPageLayout(def.landscape).paintRect(QPageLayout::Point).width();
    h += headingBlock(def, titleFill, pageWidth);

    QList<int> sumCols;
    // Sorted, so sumCols.first() is the leftmost summed column, where totalsRow ends its label.
    for (const QString &f : def.sums)
        sumCols << int(def.columnIndex(f));
    std::sort(sumCols.begin(), sumCols.end());

    // The printed texts of every cell and of the grand totals, from which the columns take
    // their widths.
    std::vector<std::vector<QString>> cells;
    cells.reserve(data.rows.size());
    // One zeroed Sum for each summed field, in the order of sums, with the mode of its column.
    std::vector<Sum> noSums;
    for (const QString &f : def.sums)
        noSums.emplace_back(def.columns[def.columnIndex(f)].format);
    std::vector<Sum> grand = noSums;
    for (const QVariantList &row : data.rows) {
        std::vector<QString> texts;
        texts.reserve(n);
        for (const Column &c : def.columns)
            texts.push_back(formatField(row.value(data.field(c.field)), c.format));
        cells.push_back(std::move(texts));
        for (int s = 0; s < def.sums.size(); ++s)
            grand[s].add(row.value(data.field(def.sums[s])));
    }
    std::vector<QString> totalTexts(n);
    for (int s = 0; s < def.sums.size(); ++s)
        totalTexts[def.columnIndex(def.sums[s])] = grand[s].text();
    // The grand totals are summed first, because their texts also decide the column widths.
    const std::vector<double> widths = fitWidths(def, cells, totalTexts, pageWidth);

    // Column headings, repeated on every page.
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"0\" "
                        "style=\"border-collapse:collapse; margin-top:10px;\"><thead><tr>");
    for (int i = 0; i < n; ++i) {
        const Column &c = def.columns[i];
        h += QStringLiteral("<th width=\"%1\"%2 style=\"%3 %4 font-weight:bold;\">%5</th>")
                 .arg(percent(widths[i]),
                      c.rightAligned ? QStringLiteral(" align=\"right\"")
                                     : c.centred ? QStringLiteral(" align=\"center\"") : QStringLiteral(" align=\"left\""),
                      QLatin1String(kRule), QLatin1String(kUnderRule), esc(c.heading));
    }
    h += QStringLiteral("</tr></thead><tbody>");

    // A line of totals: the label up to the first summed column, then the sums under their columns.
    auto totalsRow = [&](const QString &label, const std::vector<Sum> &sums, bool grand) {
        const QString weight = QStringLiteral("font-weight:bold;");
        if (sumCols.isEmpty() || sumCols.first() == 0) {
            h += QStringLiteral("<tr><td colspan=\"%1\" style=\"%2\">%3</td></tr>").arg(n).arg(weight, esc(label));
            if (sumCols.isEmpty())
                return;
        }
        h += QStringLiteral("<tr>");
        const int start = sumCols.first();
        if (start > 0)
            h += QStringLiteral("<td colspan=\"%1\" style=\"%2\">%3</td>").arg(start).arg(weight, esc(label));
        for (int c = start; c < n; ++c) {
            const int k = int(sumCols.indexOf(c));
            if (k < 0) {
                h += QStringLiteral("<td></td>");
                continue;
            }
            QString value;
            // Matches the column's field to the summed field ignoring case; if several match, the
            // last one wins.
            for (int s = 0; s < def.sums.size(); ++s)
                if (def.sums[s].compare(def.columns[c].field, Qt::CaseInsensitive) == 0)
                    value = sums[s].text();
            h += QStringLiteral("<td align=\"right\" style=\"%1%2 %3 white-space:nowrap;\">%4</td>")
                     .arg(QLatin1String(kRule), grand ? QLatin1String(kUnderRule) : QLatin1String(""), weight,
                          esc(value));
        }
        h += QStringLiteral("</tr>");
    };

    // Per group level: the current key, the group's first row, its row count and its sums. Level 0
    // is the outermost.
    const int groups = int(def.groups.size());
    std::vector<QString> keys(groups);
    std::vector<const QVariantList *> groupFirst(groups, nullptr);
    std::vector<long long> groupCount(groups, 0);
    std::vector<std::vector<Sum>> groupSums(groups, noSums);
    long long grandCount = 0;

    // A group without a footer prints nothing when it closes, though its sums and count were still
    // kept. The footer fills from the group's first row, with {Count} set to its rows.
    auto closeGroup = [&](int level) {
        const Group &g = def.groups[level];
        if (g.footer.isEmpty())
            return;
        Fill fill{def, params, &data, groupFirst[level], groupCount[level]};
        totalsRow(fill(g.footer), groupSums[level], false);
    };

    if (data.rows.empty() && !def.emptyText.isEmpty())
        h += QStringLiteral("<tr><td colspan=\"%1\" align=\"center\" style=\"font-style:italic;\">%2</td></tr>")
                 .arg(n)
                 .arg(esc(def.emptyText));

    for (size_t r = 0; r < data.rows.size(); ++r) {
        const QVariantList &row = data.rows[r];
        // changed becomes the outermost level whose key differs from the previous row, or groups
        // if none do. On the first row it is 0, so every level opens.
        int changed = groups;
        for (int g = 0; g < groups; ++g) {
            const QString key = row.value(data.field(def.groups[g].field)).toString();
            // Keys are compared as text. With groups [Ward, Bed], a row in the same ward but a new
            // bed gives 1, so only the Bed footer closes and only a Bed header opens.
            if (r == 0 || key != keys[g]) {
                changed = g;
                break;
            }
        }
        // Inner levels close before outer ones, so footers nest inside out.
        if (r > 0)
            for (int g = groups - 1; g >= changed; --g)
                closeGroup(g);
        for (int g = changed; g < groups; ++g) {
            keys[g] = row.value(data.field(def.groups[g].field)).toString();
            groupFirst[g] = &row;
            groupCount[g] = 0;
            for (Sum &sum : groupSums[g])
                sum.clear();
            const Group &grp = def.groups[g];
            Fill fill{def, params, &data, &row, std::nullopt};
            // A group without a header prints its field's value, formatted like the column of that
            // field.
            const QString text = fill(grp.header.isEmpty() ? QStringLiteral("{%1}").arg(grp.field) : grp.header);
            // Anchors are numbered group1, group2 and so on. Each mark records the level, the
            // printed header and the anchor it points to.
            const QString anchor = QStringLiteral("group%1").arg(++anchorCounter);
            marks.append({g, text, anchor});
            h += QStringLiteral("<tr><td colspan=\"%1\" style=\"font-weight:bold; padding-top:%2px;\">"
                                "<a name=\"%3\"></a>%4%5</td></tr>")
                     .arg(n)
                     .arg(g == 0 ? 8 : 4)
                     .arg(anchor, QString(g * 4, QChar(0x00A0)), esc(text));
        }
        h += QStringLiteral("<tr>");
        for (int i = 0; i < n; ++i) {
            const Column &c = def.columns[i];
            h += QStringLiteral("<td%1%2>%3</td>")
                     .arg(cellAlign(c),
                          keptWhole(c.format) || isWholeValue(cells[r][i]) ? QStringLiteral(" style=\"white-space:nowrap;\"")
                                                                           : QString(),
                          c.format == FieldFormat::Rtf ? richTextHtml(row.value(data.field(c.field)))
                                                       : esc(cells[r][i]));
        }
        h += QStringLiteral("</tr>");
        // Each row adds to the sums and counts of every open level. New groups cleared theirs
        // above, before this row.
        for (int s = 0; s < def.sums.size(); ++s)
            for (int g = 0; g < groups; ++g)
                groupSums[g][s].add(row.value(data.field(def.sums[s])));
        for (int g = 0; g < groups; ++g)
            ++groupCount[g];
        ++grandCount;
    }
    // At the end every level is closed, innermost first. An empty report opened none, so it closes
    // none.
    if (!data.rows.empty())
        for (int g = groups - 1; g >= 0; --g)
            closeGroup(g);
    // Without a total label there is no grand total line, though the grand sums still widened
    // their columns.
    if (!def.totalLabel.isEmpty()) {
        Fill fill{def, params, &data, first, grandCount};
        totalsRow(fill(def.totalLabel), grand, true);
    }
    h += QStringLiteral("</tbody></table>");
    return h;
}

// Parameters that were never set count as no value, and bind as empty text. The document from a
// previous call is destroyed when m_rendered is replaced, so a reference kept from it must not be
// used after this call.
QTextDocument &ReportDocument::render(db::Database &db, const QDateTime &printedAt)
{
    if (m_values.size() != size_t(m_def.parameters.size()))
        m_values.resize(m_def.parameters.size());
    int anchors = 0;
    QList<GroupMark> marks;
    QString body = renderBody(db, true, anchors, marks);
    for (qsizetype i = 0; i < m_def.subreports.size(); ++i) {
        ReportDocument &sub = *m_subreports[i];
        if (sub.m_values.size() != size_t(sub.m_def.parameters.size()))
            sub.m_values.resize(sub.m_def.parameters.size());
        // A title given in the main definition's reference wins over the sub-report's own title;
        // an empty result prints no heading.
        const QString title = m_def.subreports[i].title.isEmpty() ? sub.m_def.title : m_def.subreports[i].title;
        if (!title.isEmpty())
            body += QStringLiteral("<p style=\"margin-top:16px; margin-bottom:0; font-size:10pt; font-weight:bold;\">"
                                   "%1</p>")
                        .arg(esc(title));
        body += sub.renderBody(db, false, anchors, marks);
    }
    // The combined HTML stays in m_html along with the built document.
    m_html = QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(reportFont());
    doc->setDocumentMargin(0);
    doc->setHtml(m_html);
    // Read after renderBody, so the title placeholders have already been filled from the data.
    doc->setMetaInformation(QTextDocument::DocumentTitle, title());
    m_rendered = std::move(doc);
    m_printedAt = printedAt;
    m_marks = marks;
    return *m_rendered;
}

} // namespace ui::report
