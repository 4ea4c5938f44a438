/*
 * Builds the chart's clinical summary page: the patient's personal details, a grid of the
 * patient's confinement periods, and a read-only box in which a chosen period is written out with
 * its medications and imaging results. The chart's Get_ClinicalSummary hook and Refresh fill the
 * labels and grid. A row click keeps that row's admission number and enables Print, and View or a
 * double click builds the document for the row. Building repoints the shared patient search at the
 * chosen period, and a guard points it back at the chart's patient when the build ends or throws.
 */
#include "chart/frame/ClinicalSummary.h"

#include "chart/frame/ChartLoad.h"
#include "chart/frame/frmFinal.h"
#include "components/Brisune/clsConfinement.h"
#include "components/Brisune/clsConfinementResults.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/modHelpers.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

#include <algorithm>

namespace chart {

namespace {

using ui::twips;

constexpr qint32 kBlue = 0xFF0000; // &HFF0000
constexpr qint32 kBlack = 0;
// The rich-text box's line break (a new paragraph of the box).
const QString kBreak = QStringLiteral("\n");
const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier New");
const QString kCorsiva = QStringLiteral("Monotype Corsiva");

using ui::place;

// Changes only the label's text colour role and leaves the rest of its palette as it was.
void colour(QLabel *label, qint32 bgr)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::vbColor(quint32(bgr)));
    label->setPalette(p);
}

// An identifier ending in B after trimming, such as 12345B, is taken as an out-patient visit;
// anything else as an admission.
bool isVisitNumber(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

// Negative counts are clamped to zero, so a centring result below zero gives no blanks.
QString blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

// Fits a value to a fixed column width for the Courier lines of the document, through the shell
// helper.
QString pad(const QString &text, int width) { return shell::PadTextRight(text, qint16(width), 1); }

// "mm/dd/yyyy" of a list cell's date; empty when the cell holds no date.
QString cellDate(const QString &text)
{
    // A cell that does not parse gives an invalid value, so the caller prints nothing instead of a
    // bad date.
    const QDateTime d = ui::fmt::parseDateTime(text.trimmed());
    return d.isValid() ? ui::fmt::date(d) : QString();
}

// Puts the title just written (the document's last full line) over the middle of the hospital's
// lines above it, which their blanks centre on the 40th column of their fixed-pitch font. The
// title's blanks are of another font, wider or narrower by the fonts installed: its line is
// indented by the difference.
void centreTitle(QTextEdit &box)
{
    QTextDocument &document = *box.document();
    // The last block is the empty paragraph after the title's closing line break, so the title is
    // the block before it and the address line the one before that.
    const QTextBlock block = document.lastBlock().previous();
    const QTextBlock above = block.previous();
    const QString text = block.text();
    qsizetype lead = 0;
    // Counts the title's leading blanks so its visible text can be measured apart from them.
    while (lead < text.size() && text.at(lead) == QLatin1Char(' '))
        ++lead;
    // There is nothing to centre when there is no line above to measure against or the title line
    // is only blanks.
    if (!above.isValid() || lead == text.size())
        return;
    // Asking for the bounding rectangle forces layout, so the block's QTextLayout has lines to
    // measure below.
    document.documentLayout()->blockBoundingRect(block); // lays the line out
    if (!block.layout() || block.layout()->lineCount() == 0)
        return;
    const QTextLine line = block.layout()->lineAt(0);
    // The midpoint of the visible title in pixels, halfway between the x of its first non-blank
    // character and its end.
    const qreal title = (line.cursorToX(int(lead)) + line.cursorToX(int(text.size()))) / 2;
    // The target is 40 space widths in the font of the line above; with a 7 px Courier space that
    // is 280 px.
    const qreal middle = 40 * QFontMetricsF(above.begin().fragment().charFormat().font()).horizontalAdvance(QLatin1Char(' '));
    QTextBlockFormat format = block.blockFormat();
    // Shifts the line by the difference, which is negative when the title font's blanks carried it
    // past the middle: a midpoint at 310 px against 280 px gives an indent of -30.
    format.setTextIndent(middle - title);
    QTextCursor(block).setBlockFormat(format);
}

// The tab's fixed picture: a chart board with a heart.
QPixmap summaryPicture(QSize size)
{
    // Everything is scaled from the requested size, so the picture fits whatever size the label
    // was placed at.
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The board takes 76% of the width and 86% of the height, with 12% side margins; the grey clip
    // drawn next sits across its top edge.
    const QRectF board(size.width() * 0.12, size.height() * 0.08, size.width() * 0.76, size.height() * 0.86);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
    p.setBrush(QColor(0xF4, 0xE9, 0xD2));
    p.drawRoundedRect(board, 6, 6);
    p.setBrush(QColor(0x88, 0x88, 0x88));
    p.drawRoundedRect(QRectF(size.width() * 0.36, size.height() * 0.03, size.width() * 0.28, size.height() * 0.09), 3, 3);
    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1.5));
    // Five ruled lines, 7% of the height apart, fill the lower part of the board below the heart.
    for (int i = 0; i < 5; ++i) {
        const qreal y = size.height() * (0.58 + i * 0.07);
        p.drawLine(QPointF(board.left() + 10, y), QPointF(board.right() - 10, y));
    }
    // The heart is w wide (36% of the picture) and runs from a notch at top + 0.3w to a tip at top
    // + 0.95w. The four curves trace the left lobe down to the tip and the right lobe back up.
    const qreal cx = size.width() / 2.0, top = size.height() * 0.22, w = size.width() * 0.36;
    QPainterPath heart;
    heart.moveTo(cx, top + w * 0.3);
    heart.cubicTo(cx, top, cx - w / 2, top, cx - w / 2, top + w * 0.3);
    heart.cubicTo(cx - w / 2, top + w * 0.6, cx, top + w * 0.75, cx, top + w * 0.95);
    heart.cubicTo(cx, top + w * 0.75, cx + w / 2, top + w * 0.6, cx + w / 2, top + w * 0.3);
    heart.cubicTo(cx + w / 2, top, cx, top, cx, top + w * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x10, 0x20));
    p.drawPath(heart);
    return pix;
}

// Points the patient component back at the chart's own admission when it goes out of scope.
class RestoreChartPatient {
public:
    // The guard holds references only, so the search and the chart must outlive it; it lives on
    // the stack of BuildDocument.
    RestoreChartPatient(Calvento::clsPatientSearch &search, const frmFinal &chart) : m_search(search), m_chart(chart) {}
    ~RestoreChartPatient()
    {
        // Reopens the chart's own visit or admission from the chart's text boxes, using the same
        // B-suffix rule. Any failure is swallowed because an exception escaping a destructor would
        // end the program, all the more while another exception is unwinding.
        try {
            const QString idNum = m_chart.txtId->text().trimmed();
            if (isVisitNumber(idNum))
                m_search.PatientClass().clsOutPatient().OpenOutPatient(m_chart.txtPno->text().trimmed(), idNum);
            else
                m_search.ValidateAdmission(idNum);
        } catch (...) {
            // The chart's next read of the component reports a failing database itself.
        }
    }

private:
    Calvento::clsPatientSearch &m_search;
    const frmFinal &m_chart;
};

} // namespace

// The controls are built first so the connections below have their widgets. The chart's hook runs
// the load inside guardAction with this page's failure notice.
ClinicalSummary::ClinicalSummary(shell::AppState &app, frmFinal &chart) : QObject(&chart), m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("ClinicalSummary"));
    buildControls();
    chart.Get_ClinicalSummary = [this](frmFinal &) {
        ui::guardAction(m_app.ui(), failure(), [this] { Get_ClinicalSummary(); });
    };
    // Opening a new patient clears the previous patient's values, grid and document.
    connect(&chart, &frmFinal::patientOpening, this, &ClinicalSummary::ClearPatient);
    connect(mshflexClin, &ui::FlexGrid::click, this, &ClinicalSummary::mshflexClin_Click);
    connect(mshflexClin, &ui::FlexGrid::dblClick, this, &ClinicalSummary::mshflexClin_DblClick);
    // Both button pairs belong to the chart; each lambda passes its array index, 0 or 1, to the
    // shared handler.
    for (int i = 0; i < 2; ++i) {
        connect(chart.cmdClinicalOption[i], &QPushButton::clicked, this, [this, i] { cmdClinicalOption_Click(i); });
        connect(chart.cmdClinical[i], &QPushButton::clicked, this, [this, i] { cmdClinical_Click(i); });
    }
    connect(cmdViewSummary, &QPushButton::clicked, this, &ClinicalSummary::cmdViewSummary_Click);
}

void ClinicalSummary::buildControls()
{
    // Page 6 of the chart's tab widget holds this summary.
    QWidget *page = m_chart.tabSSTab1->widget(6);

    // Personal information, top left.
    auto *personal = new QGroupBox(page);
    personal->setObjectName(QStringLiteral("fraClinPersonal"));
    place(personal, 60, 60, 6135, 2475);
    // Values may be longer than their line (an address): those elide, whole in the tool tip.
    auto label = [&](int index, const QString &text, QWidget *parent, bool value = false) {
        QLabel *l = value ? new ui::ElidedLabel(text, parent) : new QLabel(text, parent);
        l->setObjectName(QStringLiteral("lblClinHEad(%1)").arg(index));
        lblClinHEad[index] = l;
        return l;
    };
    QLabel *head = label(0, QStringLiteral("PERSONAL INFORMATION"), personal);
    head->setFont(ui::arial(9.75, true));
    head->setAlignment(Qt::AlignCenter);
    colour(head, 0x008D5500);
    place(head, 60, 120, 6015, 255);
    auto *line = new QFrame(personal);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #a0a0a0"));
    place(line, 120, 390, 5895, 30);
    const char *captions[] = {"ADDRESS :",     "BIRTH PLACE :", "NATIONALITY :", "RELIGION :",
                              "CIVIL STATUS :", "SPOUSE :",      "FATHER :",      "MOTHER :"};
    const int values[] = {9, 12, 13, 14, 15, 16, 17, 18};
    // Eight rows 240 apart starting at 480, so the eighth caption sits at 480 + 7 × 240 = 2160.
    for (int i = 0; i < 8; ++i) {
        const int top = 480 + i * 240;
        QLabel *c = label(i + 1, QString::fromLatin1(captions[i]), personal);
        c->setFont(ui::arial(8.25, true));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colour(c, kBlack);
        place(c, 60, top, 1500, 225);
        QLabel *v = label(values[i], QString(), personal, true);
        v->setFont(ui::arial(8.25, true));
        colour(v, 0x00FF0000);
        place(v, 1620, top, 4455, 225);
    }

    // The confinement periods, top right.
    auto *periods = new QGroupBox(page);
    periods->setObjectName(QStringLiteral("fraClinAdmissions"));
    place(periods, 6255, 60, 5535, 2475);
    mshflexClin = new ui::FlexGrid(periods);
    mshflexClin->setObjectName(QStringLiteral("mshflexClin"));
    place(mshflexClin, 60, 180, 5415, 2235);

    QLabel *title = label(10, QStringLiteral("Clinical Summary"), page);
    title->setFont(ui::arial(9.75, true));
    colour(title, 0x00C00000);
    place(title, 60, 2610, 1680, 255);
    imgClinical = new QLabel(page);
    imgClinical->setObjectName(QStringLiteral("imgClinical"));
    imgClinical->setScaledContents(true);
    place(imgClinical, 60, 2880, 1590, 1860);
    // The picture is drawn after place so the pixmap matches the label's final size.
    imgClinical->setPixmap(summaryPicture(imgClinical->size()));

    // The summary box below the list, right of the picture; the buttons under it.
    place(m_chart.rtbClinical, 1740, 2610, 9915, 2955);
    // rtbClinical belongs to the chart. No wrapping keeps the padded Courier columns of the
    // document aligned.
    m_chart.rtbClinical->setReadOnly(true);
    m_chart.rtbClinical->setLineWrapMode(QTextEdit::NoWrap);
    m_chart.cmdClinicalOption[1]->setText(QStringLiteral("Print"));
    // Print starts disabled and is only enabled by a click on a grid row.
    m_chart.cmdClinicalOption[1]->setEnabled(false);
    m_chart.cmdClinicalOption[0]->setText(QStringLiteral("Refresh"));
    m_chart.cmdClinical[0]->setText(QStringLiteral("&View"));
    m_chart.cmdClinical[1]->setText(QStringLiteral("Exit"));
    place(m_chart.cmdClinicalOption[1], 60, 5640, 1035, 375);
    place(m_chart.cmdClinicalOption[0], 1155, 5640, 1035, 375);
    place(m_chart.cmdClinical[0], 2250, 5640, 975, 375);
    // Exit is right-aligned: 11835 − 120 − 975 − 60 = 10680 from the left.
    place(m_chart.cmdClinical[1], 11835 - 120 - 975 - 60, 5640, 975, 375);

    // The grid's shape before the first load.
    mshflexClin->setCols(5);
    mshflexClin->setRows(2);
    mshflexClin->setFormatString(
        QStringLiteral(" |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No."));

    // The profile tab's button (the chart keeps that tab hidden).
    cmdViewSummary = new QPushButton(QStringLiteral("View Clinical Summary"), m_chart.tabSSTab1->widget(5));
    // The button sits on page 5, the profile tab, and prints the chart's current admission rather
    // than a grid row.
    cmdViewSummary->setObjectName(QStringLiteral("cmdViewSummary"));
    place(cmdViewSummary, 120, 1920, 2400, 375);
}

ui::FailureNotice ClinicalSummary::failure() const
{
    // Adds to the chart's notice a clean-up that hides the chart's meter whenever a guarded action
    // fails.
    ui::FailureNotice notice = chartFailure();
    notice.cleanUp = [meter = m_chart.pctMeter] { meter->hide(); };
    return notice;
}

// Returns the blanks that put a line's middle on column 40, rounding a .5 half to the even
// neighbour. Seven characters give 3.5 → 4 and 36 blanks; five give 2.5 → 2 and 38 blanks. Lines
// of 79 or more characters get none.
int ClinicalSummary::CentringBlanks(const QString &trimmedText)
{
    const int length = int(trimmedText.size());
    int half = length / 2;
    if (length % 2 != 0 && half % 2 != 0)
        ++half; // x.5 goes to the even neighbour
    return std::max(0, 40 - half);
}

// Any code other than M or F, after trimming, gives an empty text.
QString ClinicalSummary::SexText(const QString &code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("M"))
        return QStringLiteral("Male");
    if (c == QLatin1String("F"))
        return QStringLiteral("Female");
    return QString();
}

// Forgets the chosen row's number and disables Print with it, so Print cannot act on a previous
// patient's period.
void ClinicalSummary::ClearPatient()
{
    ClinicalAdmissionNumber.clear();
    m_chart.cmdClinicalOption[1]->setEnabled(false);
    m_chart.rtbClinical->clear();
    mshflexClin->Clear();
    mshflexClin->setRows(2);
    // Only the value labels are cleared; the captions and heading keep their text.
    for (int i : {9, 12, 13, 14, 15, 16, 17, 18})
        lblClinHEad[size_t(i)]->clear();
}

void ClinicalSummary::Get_ClinicalSummary()
{
    // Print waits for a click on a row of this load.
    ClearPatient();
    // Resets the grid to five columns with a header row plus one empty row. The first column is 1
    // wide, which leaves the fixed column nearly hidden.
    mshflexClin->setCols(5);
    mshflexClin->setRows(2);
    const QString format = QStringLiteral(" |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.");
    mshflexClin->setFormatString(format);
    const int widths[] = {1, 2500, 4000, 4000, 1000};
    for (int c = 0; c < 5; ++c)
        mshflexClin->setColWidth(c, widths[c]);

    // Throws after the grid is reset, so a missing component leaves an empty grid and goes to the
    // guarded caller's notice.
    if (!m_app.PatientSearch || !m_app.NurseConfinement)
        throw db::DbError(QStringLiteral("The patient search or the confinement component is not available."));
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    // A visit reads its patient and date from the out-patient part of the search, and an admission
    // from the refreshed admission record.
    const bool visit = isVisitNumber(m_chart.txtId->text());
    Calvento::PatientMasterInfo patient;
    QDateTime admitted;
    if (visit) {
        Calvento::OutPatientVisit &out = search.PatientClass().clsOutPatient();
        out.Refresh();
        patient = out.Patient();
        admitted = out.AdmissionDate(); // the visit's own date asks for its periods
    } else {
        search.RefreshAdmission();
        patient = search.Admission().Patient;
        admitted = search.Admission().AdmissionDate;
    }
    lblClinHEad[9]->setText(patient.Address.CompleteAddress.trimmed());
    lblClinHEad[12]->setText(patient.BirthPlace);
    lblClinHEad[13]->setText(patient.Nationality.Description);
    lblClinHEad[14]->setText(patient.Religion.Description);
    lblClinHEad[15]->setText(patient.CivilStatus);
    lblClinHEad[16]->setText(patient.Spouse.SpouseName);
    lblClinHEad[17]->setText(patient.Father.FatherName);
    lblClinHEad[18]->setText(patient.Mother.MotherName);

    // The periods are asked for by the chart's hospital number and the date read above.
    db::RowSet rs = m_app.NurseConfinement->GetConfinementPeriod(m_app.db(), m_chart.txtPno->text(), admitted);
    const std::vector<QVariantList> rows = rs.readAll();
    const bool any = !rows.empty();
    mshflexClin->setEnabled(any);
    m_chart.cmdClinical[0]->setEnabled(any);
    // With no periods, the grid and View are disabled and left as a header plus one blank row.
    if (!any) {
        mshflexClin->setFormatString(format);
        mshflexClin->setRows(2);
        return;
    }
    const QStringList columns = rs.columns();
    // Each cell is looked up by column name, so a missing column or a short row gives an empty
    // text instead of an out-of-range read.
    auto field = [&](const QVariantList &row, const QString &name) {
        const qsizetype i = columns.indexOf(name);
        return i < 0 || i >= row.size() ? QString() : row[i].toString();
    };
    m_chart.ProgressBarMeter->setRange(0, 100);
    // Redraw is turned off while rows are filled and back on after the loop.
    mshflexClin->setRedraw(false);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Percent done after this row: with 4 rows the meter shows 25, 50, 75, then 100.
        m_chart.ProgressBarMeter->setValue(int(float(i + 1) / float(rows.size()) * 100.0f));
        // Each period gets its own row, also after a first period without a number.
        const int row = int(i) + 1;
        // Row 0 is the header, so period i goes in row i + 1 and the grid grows one row at a time.
        if (row >= mshflexClin->Rows())
            mshflexClin->setRows(row + 1);
        mshflexClin->setTextMatrix(row, 1, field(rows[i], QStringLiteral("Admision No.")));
        mshflexClin->setTextMatrix(row, 2, field(rows[i], QStringLiteral("Admision Date/Time")));
        mshflexClin->setTextMatrix(row, 3, field(rows[i], QStringLiteral("Discharged Date/Time")));
        mshflexClin->setTextMatrix(row, 4, field(rows[i], QStringLiteral("Room")));
    }
    mshflexClin->setRedraw(true);
}

// Keeps column 1 of the current row as the number Print uses, then enables Print.
void ClinicalSummary::mshflexClin_Click()
{
    m_chart.cmdClinicalOption[1]->setEnabled(false);
    ClinicalAdmissionNumber.clear();
    ClinicalAdmissionNumber = mshflexClin->TextMatrix(mshflexClin->Row(), 1);
    m_chart.cmdClinicalOption[1]->setEnabled(true);
}

// A double click builds the row's summary as View does.
void ClinicalSummary::mshflexClin_DblClick() { cmdClinical_Click(0); }

void ClinicalSummary::cmdClinicalOption_Click(int index)
{
    // Refresh reloads and Print prints the kept number. Both leave Print disabled, so another row
    // click is needed before the next print.
    if (index == 0) {
        ui::guardAction(m_app.ui(), failure(), [this] { Get_ClinicalSummary(); });
        m_chart.cmdClinicalOption[1]->setEnabled(false);
    } else if (index == 1) {
        ui::guardAction(m_app.ui(), failure(), [this] { printReport(ClinicalAdmissionNumber.trimmed()); });
        m_chart.cmdClinicalOption[1]->setEnabled(false);
    }
}

void ClinicalSummary::cmdClinical_Click(int index)
{
    // Exit goes through the chart's own exit handler.
    if (index == 1) {
        m_chart.cmdExit_Click();
        return;
    }
    const int row = mshflexClin->Row();
    // Row 0 is the header and rows past the end hold nothing, so View does nothing there.
    if (row < 1 || row >= mshflexClin->Rows())
        return;
    ui::guardAction(m_app.ui(), failure(), [&] {
        // Passes the row's admission number and its admission and discharge date cells.
        BuildDocument(mshflexClin->TextMatrix(row, 1), mshflexClin->TextMatrix(row, 2), mshflexClin->TextMatrix(row, 3));
    });
}

void ClinicalSummary::cmdViewSummary_Click()
{
    // Prints the chart's own admission number, not a grid row.
    ui::guardAction(m_app.ui(), failure(), [this] { printReport(m_chart.txtId->text().trimmed()); });
}

void ClinicalSummary::printReport(const QString &admissionNumber)
{
    // The report gets the admission number and the hospital address as its two values and is then
    // shown under the caption Clinical Summary.
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("Clinical_Summary.RPT")),
                      {admissionNumber, m_app.HospitalAddress});
    shell::ShowReport(m_app, false, QStringLiteral("Clinical Summary"), false, false);
}

// Writes the document in this order: the hospital heading, the period's patient block when the
// period opens, medications, then X-ray, ultrasound and CT results. Each write appends text in its
// own size, font, colour and italic setting.
void ClinicalSummary::BuildDocument(const QString &admissionNumber, const QString &admitted, const QString &discharged)
{
    QTextEdit *box = m_chart.rtbClinical;
    auto write = [box](const QString &text, int size, const QString &font, qint32 bgr, bool italic) {
        shell::WriteRichText(box, text, qint16(size), font, bgr, italic, false);
    };
    // Starts from an empty box, so a second View never appends to the first.
    box->clear();

    const QString name = m_app.HospitalName.trimmed();
    const QString address = m_app.HospitalAddress.trimmed();
    const QString title = QStringLiteral("Clinical Summary");
    // The heading is a blank 14-point line, then the name and address centred on column 40 in
    // 10-point Courier, then the title.
    write(kBreak, 14, kArial, kBlue, false);
    write(blanks(CentringBlanks(name)) + name + kBreak, 10, kCourier, kBlack, false);
    write(blanks(CentringBlanks(address)) + address + kBreak, 10, kCourier, kBlack, false);
    // The title's blanks are only a first placement (70 − 16/2 = 62 for Clinical Summary);
    // centreTitle then indents its line so its middle sits under the Courier lines' middle.
    write(blanks(70 - int(title.size()) / 2) + title + kBreak, 14, kCorsiva, kBlue, false);
    centreTitle(*box);
    write(kBreak, 14, kArial, kBlue, false);

    if (!m_app.PatientSearch || !m_app.NurseConfinementResults)
        throw db::DbError(QStringLiteral("The patient search or the confinement results component is not available."));
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    // From here the shared search is repointed at the chosen period. This guard points it back at
    // the chart's patient on every way out, a throw included.
    RestoreChartPatient restore(search, m_chart);

    // The period in the patient component.
    const bool visit = isVisitNumber(admissionNumber);
    bool opened = false;
    Calvento::Visit period;
    if (visit) {
        Calvento::OutPatientVisit &out = search.PatientClass().clsOutPatient();
        // Opens the visit by the chart's hospital number and the row's number. If the period does
        // not open, the patient block is skipped and only the results follow.
        opened = out.OpenOutPatient(m_chart.txtPno->text(), admissionNumber);
        if (opened)
            period = out.visit();
    } else {
        opened = search.ValidateAdmission(admissionNumber);
        if (opened)
            period = search.Admission();
    }

    if (opened) {
        const Calvento::PatientMasterInfo &p = period.Patient;
        // A visit's age comes from the patient master and an admission's from the admission. A
        // visit has no room, so ER/OPD is shown instead.
        const QString age = visit ? p.Age : period.Age;
        const QString room = visit ? QStringLiteral("ER/OPD") : period.Room.RoomID;
        struct Line {
            const char *label1;
            QString value1;
            const char *label2;
            QString value2;
            const char *label3;
            QString value3;
        };
        // Three lines of three label and value pairs. The first two values are padded to 15 and 10
        // characters so the next labels line up in Courier.
        const Line lines[] = {
            {"Lastname   :", pad(p.LastName, 15), "Age         :", pad(age, 10), "Admission Number :", period.IDNumber},
            {"Firstname  :", pad(p.FirstName, 15), "Sex         :", pad(SexText(p.Sex), 10), "Hospital Number  :",
             period.HospitalNumber},
            {"Middlename :", pad(p.MiddleName, 15), "Civil Status:", pad(p.CivilStatus, 10), "Room/Ward Number :", room},
        };
        for (const Line &l : lines) {
            write(QString::fromLatin1(l.label1), 10, kCourier, kBlue, false);
            write(QStringLiteral(" ") + l.value1, 10, kCourier, kBlack, false);
            write(QStringLiteral(" ") + QString::fromLatin1(l.label2), 10, kCourier, kBlue, false);
            write(QStringLiteral(" ") + l.value2, 10, kCourier, kBlack, false);
            write(QStringLiteral(" ") + QString::fromLatin1(l.label3), 10, kCourier, kBlue, false);
            write(QStringLiteral(" ") + l.value3 + kBreak, 10, kCourier, kBlack, false);
        }
        QString birth = p.BirthDate.isValid() ? ui::fmt::date(p.BirthDate) : QString();
        // Drops any trailing blanks of the formatted date before the line break.
        while (!birth.isEmpty() && birth.back() == QLatin1Char(' '))
            birth.chop(1);
        write(QStringLiteral("Birthdate  :"), 10, kCourier, kBlue, false);
        write(QStringLiteral(" ") + birth + kBreak, 10, kCourier, kBlack, false);

        // A rule of 57 underscores closes the patient block.
        write(QString(57, QLatin1Char('_')) + kBreak, 14, kArial, kBlack, false);
        write(kBreak, 14, kArial, kBlue, false);

        // Visits have no admitting doctor or admitting diagnosis, and they take the physician,
        // complaint and diagnosis from their own fields. Each value is written five blanks in, in
        // 8-point Arial, after its italic label.
        const std::pair<const char *, QString> facts[] = {
            {"Date Admitted        :", cellDate(admitted)},
            {"Date Discharged      :", cellDate(discharged)},
            {"Attending Physician  :", visit ? period.Doctor1.CompleteName : period.AttendingDoctor1.CompleteName},
            {"Admitting Doctor     :", visit ? QString() : period.AdmittingDoctor.CompleteName},
            {"Admitting Diagnosis  :", visit ? QString() : period.History.AdmittingDiagnosis},
            {"Chief Complaints     :", visit ? period.OPDHistory.ChiefComplaint : period.History.ChiefComplaint},
            {"Final Diagnosis      :", visit ? period.OPDHistory.Diagnosis1.Description : period.History.FinalDiagnosis},
        };
        for (const auto &[labelText, value] : facts) {
            write(QString::fromLatin1(labelText), 10, kCourier, kBlue, true);
            write(blanks(5) + value + kBreak, 8, kArial, kBlack, false);
        }
        write(kBreak, 14, kArial, kBlue, true);
    }

    // Medications.
    Brisune::clsConfinementResults &results = *m_app.NurseConfinementResults;
    db::Database &db = m_app.db();
    // The meter value for one row of a section: row 3 of 12 gives 25.
    auto progress = [this](size_t position, size_t count) {
        m_chart.ProgressBarMeter->setRange(0, 100);
        m_chart.ProgressBarMeter->setValue(int(float(position) / float(count) * 100.0f));
    };
    {
        // The medication rows are read for the chosen period's number, while the posted medicines
        // are asked for the chart's own admission.
        db::RowSet rs = results.GetConfinementResults(db, admissionNumber, QString::fromLatin1(Brisune::clsConfinementResults::Medications));
        LoadPostedMedicines(db, m_chart.txtId->text());
        const QStringList columns = rs.columns();
        const std::vector<QVariantList> rows = rs.readAll();
        auto field = [&](const QVariantList &row, const char *name) {
            const qsizetype i = columns.indexOf(QString::fromLatin1(name));
            return i < 0 || i >= row.size() ? QVariant() : row[i];
        };
        // The column heading line has no break of its own. The blank line written next ends it, or
        // stands alone when there are no medications.
        if (!rows.empty()) {
            write(QStringLiteral("Medications :") + kBreak, 10, kArial, kBlue, true);
            write(blanks(7) + pad(QStringLiteral("Rx Date"), 14) + blanks(3) + pad(QStringLiteral("Brand Name"), 45) +
                      blanks(5) + pad(QStringLiteral("Dosage"), 25) + blanks(5) + pad(QStringLiteral("Qty"), 5),
                  8, kCourier, kBlack, false);
        }
        write(kBreak, 10, kArial, kBlue, true);
        for (size_t i = 0; i < rows.size(); ++i) {
            progress(i + 1, rows.size());
            const QVariant when = field(rows[i], "Transdate");
            // Rows without a transaction date are skipped but still move the meter.
            if (when.isNull() || when.toString().isEmpty())
                continue;
            write(pad(when.toString(), 14) + blanks(3) + pad(field(rows[i], "Drug Name").toString(), 45) + blanks(5) +
                      pad(field(rows[i], "Dosage").toString(), 25) + blanks(5) +
                      pad(field(rows[i], "Quantity").toString(), 5) + blanks(2) + kBreak,
                  8, kCourier, kBlack, false);
        }
        write(kBreak, 14, kArial, kBlue, true);
    }

    // X-ray, ultrasound and CT results.
    const std::pair<const char *, const char *> sections[] = {
        {Brisune::clsConfinementResults::XrayResults, "Xray Examinations :"},
        {Brisune::clsConfinementResults::UltrasoundResults, "Ultrasound Examinations :"},
        {Brisune::clsConfinementResults::CTResults, "CT-Scan Examinations :"},
    };
    // Each imaging kind gets its heading only when it has rows. Each row writes the examination
    // and its date, then its interpretation, then a blank line.
    for (const auto &[kind, heading] : sections) {
        db::RowSet rs = results.GetConfinementResults(db, admissionNumber, QString::fromLatin1(kind));
        const QStringList columns = rs.columns();
        const std::vector<QVariantList> rows = rs.readAll();
        auto field = [&](const QVariantList &row, const char *name) {
            const qsizetype i = columns.indexOf(QString::fromLatin1(name));
            return i < 0 || i >= row.size() ? QString() : row[i].toString();
        };
        if (!rows.empty())
            write(QString::fromLatin1(heading) + kBreak, 10, kArial, kBlue, true);
        for (size_t i = 0; i < rows.size(); ++i) {
            progress(i + 1, rows.size());
            write(blanks(10) + field(rows[i], "Examination") + QStringLiteral(" ") + field(rows[i], "Exam. Date") + kBreak,
                  8, kArial, kBlue, false);
            write(field(rows[i], "Interpretation") + kBreak, 8, kArial, kBlack, false);
            write(kBreak, 8, kArial, kBlack, false);
        }
        // A 14-point blank line separates the sections; none follows CT, the last one.
        if (QLatin1String(kind) != QLatin1String(Brisune::clsConfinementResults::CTResults))
            write(kBreak, 14, kArial, kBlue, true);
    }
    // The reader starts at the top of the document.
    box->moveCursor(QTextCursor::Start);
}

} // namespace chart
