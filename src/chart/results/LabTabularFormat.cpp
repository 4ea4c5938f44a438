/*
 * Turns one admission's laboratory results into a day-by-day table and puts it into a grid.
 * Load_Results reads the day range and the result rows from two stored procedures and hands both
 * to LayOutLabTabular. LayOutLabTabular works out the header, rows, section flags and column
 * widths without touching any widget, using LabResultText to format each cell. Load_Results then
 * writes that layout into the grid with redrawing held off. Only consecutive results of the same
 * examination share a row, so the layout depends on the results procedure returning its rows
 * grouped by section and examination.
 */
#include "chart/results/LabTabularFormat.h"

#include "db/Database.h"
#include "ui/FlexGrid.h"

#include <QColor>
#include <QHash>

namespace chart {

namespace {

const QString kDayFormat = QStringLiteral("MM/dd/yy");
constexpr int kNameWidth = 3500, kNormalWidth = 2000, kDayWidth = 800;

} // namespace

QString LabResultText(const QVariant &result)
{
    if (result.isNull())
        return QString();
    bool ok = false;
    const double value = result.toDouble(&ok);
    // A value that is not a number is shown as it came.
    if (!ok)
        return result.toString().trimmed();
    // Fifteen significant digits in 'g' form drop trailing zeros, and QString::number ignores the
    // locale, so 2.50 gives "2.5" and 1234567 gives "1234567". Values below about 1e-4 come out in
    // exponent form, such as "1e-05", and keep their leading digit.
    QString text = QString::number(value, 'g', 15);
    // Only the zero before the point goes: "0.5" becomes ".5", and "-0.25" loses index 1 to become
    // "-.25".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

LabTabularLayout LayOutLabTabular(const std::optional<LabDayRange> &range, const std::vector<LabResultRow> &results)
{
    // A missing range or a negative maxCol gives no day columns. For example, maxCol 4 gives 7
    // columns: name, normal values, four days and the code column at index 6.
    const int days = range ? std::max(0, range->maxCol) : 0;
    LabTabularLayout t;
    t.cols = days + 3;
    const int codeCol = t.cols - 1;
    t.header = QStringList(t.cols, QString());
    t.widths.assign(size_t(t.cols), kDayWidth);
    t.widths[0] = kNameWidth;
    t.widths[1] = kNormalWidth;
    // The code column is always hidden; the day columns are hidden below only when they have no
    // text.
    t.widths[size_t(codeCol)] = 0;
    const QStringList emptyRow(t.cols, QString());

    if (results.empty()) {
        t.rows = {emptyRow, emptyRow};
        t.sectionRow = {false, false};
    } else {
        // The day columns, headed from the start date unless it reads as the empty date.
        QHash<QString, int> dayColumn;
        // dayColumn maps each header text ("MM/dd/yy") to its column. A result whose date is
        // invalid or has no header gets no cell, so its value is dropped from the table.
        if (range && range->startDate.isValid() && range->startDate.toString(kDayFormat) != QLatin1String("01/01/00")) {
            for (int c = 2; c < codeCol; ++c) {
                const QString day = range->startDate.addDays(c - 2).toString(kDayFormat);
                t.header[c] = day;
                dayColumn.insert(day, c);
            }
        }
        t.header[0] = QStringLiteral("             EXAMINATION");
        t.header[1] = QStringLiteral("NORMAL VALUES");

        t.rows.reserve(results.size() + 8);
        // Invariant of the loop: rows.back() is always an empty waiting row. A new section turns
        // it into the section's header row, and a new examination fills it; both then append a
        // fresh waiting row.
        t.rows.push_back(emptyRow);
        t.sectionRow.push_back(false);
        QString section = results.front().section.toString();
        bool headed = false;
        std::optional<QString> previousExam;
        for (const LabResultRow &r : results) {
            const QString rowSection = r.section.toString();
            // Sections are compared trimmed, so "HEMA " and "HEMA" count as one section, while
            // examinations are compared exactly.
            if (rowSection.trimmed() != section.trimmed()) {
                section = rowSection;
                headed = false;
                // An examination of a new section always starts its own row, even when it is
                // named like the last examination of the section before.
                previousExam.reset();
            }
            if (!headed) {
                t.rows.back()[0] = rowSection.trimmed();
                t.sectionRow.back() = true;
                t.rows.push_back(emptyRow);
                t.sectionRow.push_back(false);
                headed = true;
            }
            const QString exam = r.exam.toString();
            const QString text = LabResultText(r.result).trimmed();
            const auto day = r.resultDate.isValid() ? dayColumn.constFind(r.resultDate.toString(kDayFormat))
                                                    : dayColumn.constEnd();
            if (previousExam && exam == *previousExam) {
                // Another result of the examination in the row above the empty last row.
                QStringList &row = t.rows[t.rows.size() - 2];
                row[0] = QLatin1Char(' ') + exam;
                row[1] = r.normalValue.toString().trimmed();
                if (day != dayColumn.constEnd()) {
                    QString &cell = row[*day];
                    cell = cell.isEmpty() ? text : cell.trimmed() + QStringLiteral(", ") + text;
                }
            } else {
                previousExam = exam;
                QStringList &row = t.rows.back();
                row[0] = QLatin1Char(' ') + exam;
                // The first result of an examination keeps its normal value untrimmed; a repeated
                // result replaces it with a trimmed one.
                row[1] = r.normalValue.toString();
                row[codeCol] = r.labExamId.toString();
                if (day != dayColumn.constEnd())
                    row[*day] = text;
                t.rows.push_back(emptyRow);
                t.sectionRow.push_back(false);
            }
        }
        if (t.rows.size() > 1) {
            // This drops the waiting row left after the last examination, so the table ends on a
            // filled row.
            t.rows.pop_back();
            t.sectionRow.pop_back();
        }
    }

    // Days (and the code column) without any text are hidden.
    for (int c = 2; c < t.cols; ++c) {
        bool empty = true;
        for (const QStringList &row : t.rows)
            if (!row[c].isEmpty()) {
                empty = false;
                break;
            }
        if (empty)
            t.widths[size_t(c)] = 0;
    }
    return t;
}

void clsLabTabularFormat::Load_Results(db::Database &db, ui::FlexGrid &grid) const
{
    // Both procedures receive the same trimmed admission number.
    const QString idNum = m_admissionNumber.trimmed();
    std::optional<LabDayRange> range;
    {
        db::RowSet rs = db.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {idNum});
        // Only the first row of the range procedure is used. With no row, range stays empty and
        // the table gets no day columns.
        if (rs.next())
            range = LabDayRange{rs.value(QStringLiteral("maxcol")).toInt(), rs.value(QStringLiteral("StartDate")).toDate()};
    }
    std::vector<LabResultRow> results;
    {
        db::RowSet rs = db.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {idNum});
        while (rs.next())
            results.push_back({rs.value(QStringLiteral("Section")), rs.value(QStringLiteral("Exam")),
                               rs.value(QStringLiteral("NormalValue")), rs.value(QStringLiteral("LabExamID")),
                               rs.value(QStringLiteral("Resultdate")).toDate(), rs.value(QStringLiteral("result"))});
    }
    const LabTabularLayout t = LayOutLabTabular(range, results);

    // The caller's redraw setting is saved and restored at the end, so a grid that was already
    // frozen stays frozen.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    grid.Clear();
    grid.setFixedCols(0);
    grid.setCols(t.cols);
    grid.fill(t.rows, 0);
    // The first two columns (examination and normal values) are made fixed only after the rows are
    // in.
    grid.setFixedCols(2);
    for (int c = 0; c < t.cols; ++c) {
        // The header goes into grid row 0. Layout row i is therefore grid row i + 1, as the
        // colouring below uses.
        grid.setTextMatrix(0, c, t.header[c]);
        grid.setColWidth(c, t.widths[size_t(c)]);
    }
    const QColor sectionColor(255, 192, 192);
    for (size_t i = 0; i < t.rows.size(); ++i)
        if (t.sectionRow[i])
            grid.setRowColors(int(i) + 1, QColor(), sectionColor, 0);
    grid.setRedraw(redraw);
}

} // namespace chart
