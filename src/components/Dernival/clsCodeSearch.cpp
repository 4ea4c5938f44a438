/*
 * Two layers: a modal pick dialog that filters a fixed list of rows, and
 * clsCodeSearch::SearchListing, which sends each kind to the doctor, other-revenue or diet search
 * or to the table-driven searchCoded. Every database search first tries the key as an exact code,
 * then lists the partial matches in the dialog and copies the picked row into that kind's record
 * field. The dialog reports its pick as an index into the rows it was given, so each search keeps
 * a parallel vector of full records. Connection must be set before any database search, and
 * Cancelled is reset by each SearchListing call.
 */
#include "components/Dernival/clsCodeSearch.h"

#include "db/Database.h"
#include "ui/Ui.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Dernival {

// The rows are moved in and never change; filtering only rebuilds the table from them, so the
// indexes stored on the shown rows stay valid.
frmCodeSearchList::frmCodeSearchList(const QString &caption, const QStringList &headers, std::vector<Row> rows,
                                     const QString &filter, QWidget *parent)
    : QDialog(parent), m_rows(std::move(rows))
{
    setObjectName(QStringLiteral("frmCodeSearchList"));
    setWindowTitle(caption);
    // Only a title bar and a close button are shown, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *label = new QLabel(QStringLiteral("Search:"), this);
    m_filter = new QLineEdit(filter, this);
    m_filter->setObjectName(QStringLiteral("txtSearch"));
    m_list = new QTableWidget(0, int(headers.size()), this);
    m_list->setObjectName(QStringLiteral("grdList"));
    m_list->setHorizontalHeaderLabels(headers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Neither button becomes the dialog's default, so Return is not swallowed by a button;
    // eventFilter picks the current row instead.
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_filter);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(560, 360);

    // The list is refiltered on every keystroke.
    connect(m_filter, &QLineEdit::textChanged, this, &frmCodeSearchList::applyFilter);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &frmCodeSearchList::pickCurrent);
    connect(ok, &QPushButton::clicked, this, &frmCodeSearchList::pickCurrent);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both widgets are filtered, so Return picks from either one and the arrow keys in the search
    // box move the list's selection.
    m_filter->installEventFilter(this);
    m_list->installEventFilter(this);
    // This builds the first rows from the given filter text, so a caller's key narrows the list
    // before it is shown.
    applyFilter();
    m_list->setColumnWidth(0, 90);
    m_list->setColumnWidth(1, 260);
}

// The filter is trimmed and upper-cased; a row matches when its code starts with it or its other
// cells, joined by spaces, contain it. For example, filter " am " becomes "AM": code "AMX01"
// matches by prefix, and cells {"Amoxicillin"} match because "AMOXICILLIN" contains it. Code "XAM"
// with no matching cell is left out. Each shown code cell carries its row's index in m_rows under
// Qt::UserRole, and cells beyond the header count are dropped.
void frmCodeSearchList::applyFilter()
{
    const QString f = m_filter->text().trimmed().toUpper();
    m_list->setRowCount(0);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row &r = m_rows[size_t(i)];
        const bool match = f.isEmpty() || r.code.toUpper().startsWith(f) ||
                           r.cells.join(QLatin1Char(' ')).toUpper().contains(f);
        if (!match)
            continue;
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        auto *code = new QTableWidgetItem(r.code);
        code->setData(Qt::UserRole, i);
        m_list->setItem(row, 0, code);
        for (int c = 0; c < r.cells.size() && c + 1 < m_list->columnCount(); ++c)
            m_list->setItem(row, c + 1, new QTableWidgetItem(r.cells.at(c)));
    }
    // The first shown row is made current, so Return or OK picks it without any arrow key; an
    // empty result leaves no current row.
    if (m_list->rowCount() > 0)
        m_list->setCurrentCell(0, 0);
}

// With no current row this returns without closing, so a Return on an empty list does nothing.
// Otherwise it stores the original index, not the shown row number, and accepts.
void frmCodeSearchList::pickCurrent()
{
    const int row = m_list->currentRow();
    if (row < 0 || !m_list->item(row, 0))
        return;
    m_picked = m_list->item(row, 0)->data(Qt::UserRole).toInt();
    accept();
}

// Only rows shown under the current filter are searched, by exact code text; the first match is
// picked and closes the dialog.
bool frmCodeSearchList::pickCode(const QString &code)
{
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (m_list->item(row, 0)->text() == code) {
            m_list->setCurrentCell(row, 0);
            pickCurrent();
            return true;
        }
    }
    return false;
}

// Return and Enter are consumed here, so they never reach the line edit or the table.
bool frmCodeSearchList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pickCurrent();
            return true;
        }
        // Up and Down are sent on to the table and consumed, so the cursor in the search box stays
        // put while the selection moves.
        if (watched == m_filter && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every database search goes through this, so a null Connection raises db::DbError rather than
// being dereferenced.
db::Database &clsCodeSearch::database()
{
    if (!Connection)
        throw db::DbError(QStringLiteral("The code search has no database connection."));
    return *Connection;
}

bool clsCodeSearch::SearchListing(int kind, const QString &key)
{
    // Cancelled is cleared first so that it describes only this call.
    Cancelled = false;
    if (kind == Doctor)
        return searchDoctor(key.trimmed());
    if (kind == OtherRevenue)
        return searchOtherRevenue(key.trimmed());
    if (kind == Diet)
        return searchDiet(key.trimmed());
    // Every other kind goes to the table-driven search; a kind without a source there, such as
    // Address (0), makes it answer false.
    Found found;
    if (!searchCoded(kind, key.trimmed(), found))
        return false;
    if (kind == Dosage) {
        // For dosages the only value after code and name is the Frequency column.
        DosageRecord = {found.code, found.name, found.rest.value(0).toString()};
        return true;
    }
    ServiceRates rates;
    double *rateOf[] = {&rates.RateA, &rates.RateB, &rates.RateC, &rates.RateD,
                       &rates.RateE, &rates.RateF, &rates.RateG, &rates.RateH};
    for (int i = 0; i < 8; ++i)
        *rateOf[i] = found.rest.value(i).toDouble();
    switch (kind) {
    case CTExam: CTExamRecord = {rates, found.code, found.name}; break;
    case HSExam: HSExamRecord = {rates, found.code, found.name}; break;
    // Only the laboratory's source has a ninth value, its section.
    case LabExam: LabExamRecord = {rates, found.code, found.name, found.rest.value(8).toString()}; break;
    case NuclearExam: NuclearExamRecord = {rates, found.code, found.name}; break;
    case PTExam: PTExamRecord = {rates, found.code, found.name}; break;
    case RTSExam: RTSExamRecord = {rates, found.code, found.name}; break;
    case UltraExam: UltrasoundRecord = {rates, found.code, found.name}; break;
    case XrayExam: XrayExamRecord = {rates, found.code, found.name}; break;
    default: break;
    }
    return true;
}

// The exact lookup runs only for a non-blank key and matches the key as given, among active
// doctors; a NULL Status counts as active. The fallback upper-cases the key and matches a code
// prefix or the text "LastName, FirstName". For example, key "sant" becomes "SANT" and finds
// "Santos, Maria" through the name. A blank key makes "? = ''" true, so every active doctor is
// listed.
bool clsCodeSearch::searchDoctor(const QString &key)
{
    db::Database &d = database();
    auto fill = [this](const db::RowSet &rs) {
        DoctorRecord = {rs.text(QStringLiteral("DoctorID")), rs.text(QStringLiteral("LastName")),
                        rs.text(QStringLiteral("FirstName")), rs.text(QStringLiteral("MiddleName")),
                        rs.text(QStringLiteral("Specialty"))};
    };
    const QString columns = QStringLiteral("DoctorID, LastName, FirstName, MiddleName, Specialty");
    if (!key.isEmpty()) {
        db::RowSet exact = d.query(QStringLiteral("SELECT %1 FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ? "
                                                  "AND IFNULL(Status, 'A') = 'A'").arg(columns),
                                   {key});
        if (exact.next()) {
            fill(exact);
            return true;
        }
    }
    const QString upper = key.toUpper();
    db::RowSet rs = d.query(
        QStringLiteral("SELECT %1 FROM BUILD_FILE..tbCoDoctor WHERE IFNULL(Status, 'A') = 'A' "
                       "AND (? = '' OR instr(upper(DoctorID), ?) = 1 "
                       "     OR instr(upper(IFNULL(LastName, '') || ', ' || IFNULL(FirstName, '')), ?) > 0) "
                       "ORDER BY LastName, FirstName")
            .arg(columns),
        {upper, upper, upper});
    std::vector<frmCodeSearchList::Row> rows;
    std::vector<CodeRecord> records;
    // records and rows grow together, so a picked index addresses the matching CodeRecord; the
    // shown name is "Last, First Middle" with each part trimmed.
    while (rs.next()) {
        records.push_back({rs.text(QStringLiteral("DoctorID")), rs.text(QStringLiteral("LastName")),
                           rs.text(QStringLiteral("FirstName")), rs.text(QStringLiteral("MiddleName")),
                           rs.text(QStringLiteral("Specialty"))});
        const CodeRecord &r = records.back();
        rows.push_back({r.ResultCode, {r.LastName.trimmed() + QStringLiteral(", ") + r.FirstName.trimmed() +
                                           QLatin1Char(' ') + r.MiddleName.trimmed(),
                                       r.Description}});
    }
    // No matches: false without a list, and Cancelled stays false.
    if (rows.empty())
        return false;
    frmCodeSearchList list(QStringLiteral("Search Doctor"),
                           {QStringLiteral("Code"), QStringLiteral("Doctor's Name"), QStringLiteral("Specialty")},
                           std::move(rows), QString());
    m_env.ui.exec(list);
    // A negative pick means the list was closed without a choice.
    if (list.picked() < 0) {
        Cancelled = true;
        return false;
    }
    DoctorRecord = records[size_t(list.picked())];
    return true;
}

// Both queries are limited to the section in OtherSectionID, trimmed, and neither filters on
// Status. The exact query binds the key as given; the fallback binds it raw for the blank test and
// upper-cased for the matches.
bool clsCodeSearch::searchOtherRevenue(const QString &key)
{
    db::Database &d = database();
    const QString columns = QStringLiteral("OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, "
                                           "RateG, RateH");
    auto record = [](const db::RowSet &rs) {
        OtherRevenueRow r;
        r.ResultCode = rs.text(QStringLiteral("OtherRevenueID"));
        r.OtherRevenue = rs.text(QStringLiteral("OtherRevenue"));
        double *rates[] = {&r.RateA, &r.RateB, &r.RateC, &r.RateD, &r.RateE, &r.RateF, &r.RateG, &r.RateH};
        // The column names are built from the letter: i = 0 gives "RateA" and i = 7 gives "RateH".
        for (int i = 0; i < 8; ++i)
            *rates[i] = rs.value(QStringLiteral("Rate") + QChar(u'A' + i)).toDouble();
        return r;
    };
    if (!key.isEmpty()) {
        db::RowSet exact = d.query(QStringLiteral("SELECT %1 FROM BUILD_FILE..tbCoOtherRevenue "
                                                  "WHERE OtherSectionID = ? AND OtherRevenueID = ?").arg(columns),
                                   {OtherSectionID.trimmed(), key});
        if (exact.next()) {
            OtherRevenueRecord = record(exact);
            return true;
        }
    }
    db::RowSet rs = d.query(
        QStringLiteral("SELECT %1 FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? "
                       "AND (? = '' OR instr(upper(OtherRevenueID), ?) = 1 OR instr(upper(IFNULL(OtherRevenue, '')), ?) > 0) "
                       "ORDER BY OtherRevenue").arg(columns),
        {OtherSectionID.trimmed(), key, key.toUpper(), key.toUpper()});
    std::vector<frmCodeSearchList::Row> rows;
    std::vector<OtherRevenueRow> records;
    while (rs.next()) {
        records.push_back(record(rs));
        rows.push_back({records.back().ResultCode, {records.back().OtherRevenue}});
    }
    if (rows.empty())
        return false;
    frmCodeSearchList list(QStringLiteral("Search Procedure"), {QStringLiteral("Code"), QStringLiteral("Description")},
                           std::move(rows), QString());
    m_env.ui.exec(list);
    if (list.picked() < 0) {
        Cancelled = true;
        return false;
    }
    OtherRevenueRecord = records[size_t(list.picked())];
    return true;
}

// The comparison is case-sensitive and needs exactly one character. " C " trims to "C", which
// gives index 2 and RateC. "c", "AB" and "" all fall back to RateA.
double ServiceRates::rate(const QString &letter) const
{
    const QString l = letter.trimmed();
    const double rates[] = {RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH};
    if (l.size() == 1 && l.at(0) >= QLatin1Char('A') && l.at(0) <= QLatin1Char('H'))
        return rates[l.at(0).unicode() - 'A'];
    return RateA;
}

// No key reaches the query: every diet is loaded and the key only fills the dialog's search box.
// So even an exact code still shows the list, and clearing the box brings back every diet.
bool clsCodeSearch::searchDiet(const QString &key)
{
    db::RowSet rs = database().query(QStringLiteral("SELECT DietID, IFNULL(Diet, '') AS Diet, IFNULL(Remarks, '') AS Remarks "
                                                    "FROM BUILD_FILE..tbCoDiet ORDER BY Diet"));
    std::vector<frmCodeSearchList::Row> rows;
    std::vector<DietRow> records;
    while (rs.next()) {
        // The initialiser follows DietRow's field order: the name first, then the code.
        records.push_back({rs.text(QStringLiteral("Diet")), rs.text(QStringLiteral("DietID")),
                           rs.text(QStringLiteral("Remarks"))});
        rows.push_back({records.back().ResultCode, {records.back().Diet, records.back().Remarks}});
    }
    if (rows.empty())
        return false;
    frmCodeSearchList list(QStringLiteral("Search Diet"),
                           {QStringLiteral("Code"), QStringLiteral("Diet"), QStringLiteral("Remarks")}, std::move(rows),
                           key);
    m_env.ui.exec(list);
    if (list.picked() < 0) {
        Cancelled = true;
        return false;
    }
    DietRecord = records[size_t(list.picked())];
    return true;
}

} // namespace Dernival
