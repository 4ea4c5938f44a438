#pragma once
// The laboratory results of one admission as a day-by-day table: a row per examination under
// its section's header row, the examination's normal values beside its name, a column per
// calendar day from the first result day ("mm/dd/yy") holding that day's results, and a hidden
// last column with the examination code. The layout is worked out without widgets
// (LayOutLabTabular); clsLabTabularFormat reads the two procedures and fills a grid with it.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace db { class Database; }
namespace ui { class FlexGrid; }

namespace chart {

// The day range of the results: the number of day columns and the first day.
struct LabDayRange {
    int maxCol = 0;
    QDate startDate;
};

// One result as the results procedure returns it; `result` is numeric.
struct LabResultRow {
    QVariant section, exam, normalValue, labExamId;
    QDate resultDate;
    QVariant result;
};

// The table for the grid. Columns: 0 examination, 1 normal values, 2.. days, last the code.
struct LabTabularLayout {
    int cols = 3;
    QStringList header;               // row 0; empty texts when nothing is headed
    std::vector<QStringList> rows;    // rows 1 on, each `cols` texts
    std::vector<bool> sectionRow;     // per row of `rows`: a section header row
    std::vector<int> widths;          // per column, in twips
};

// A result value as the grid shows it: no thousands separator, no zero before the point of a
// value below one (0.5 reads ".5").
QString LabResultText(const QVariant &result);

// Lays the results out. Without a day range there is no day column; without results the table
// has two empty rows and no header text.
LabTabularLayout LayOutLabTabular(const std::optional<LabDayRange> &range, const std::vector<LabResultRow> &results);

class clsLabTabularFormat {
public:
    QString LabExamID() const { return m_labExamId; }
    void setLabExamID(const QString &id) { m_labExamId = id; }
    QString AdmissionNumber() const { return m_admissionNumber; }
    void setAdmissionNumber(const QString &idNum) { m_admissionNumber = idNum; }

    // Reads the admission's day range and results and fills the grid; a failing read raises
    // db::DbError and leaves the grid as it was.
    void Load_Results(db::Database &db, ui::FlexGrid &grid) const;

private:
    QString m_admissionNumber;
    QString m_labExamId;
};

} // namespace chart
