/*
 * Lets the user pick one package from the admission's package list and choose which of its items
 * to charge. A click in the left list loads that package's items into the right list. While
 * loading, it warns about items out of stock and, for laboratory items, asks for a specimen
 * through frmSpecimenEntry. Each item row keeps its state in the hidden flag column, "1" selected
 * and "2" unused; the tick column mirrors that flag and a click flips it. Accept checks the
 * selection, writes each selected item as a row of SourceGrid with the package code and gross in
 * its last two columns, and closes the dialog.
 */
#include "receivables/frmListPackage.h"

#include "charging/TickMarks.h"
#include "receivables/PackagePicker.h"
#include "receivables/SamplePrompt.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

namespace receivables {

namespace {

using ui::place;

// Title of the dialog's message boxes.
const QString kNotification = QStringLiteral("Notification");
// Columns of the item list.
constexpr int kMark = 1, kCode = 2, kDepartment = 3, kDescription = 4, kQuantity = 5, kAmount = 6, kLocation = 7,
              kFlag = 8, kSpecimen = 9, kSection = 10;

// Colour of the chosen package row, of unused item rows and of the legend headings.
QColor red() { return ui::vbColor(0x0000FF); }

// A filled rectangle placed in twips; it serves as the banner, the two list backgrounds and the
// white rule under the package list.
QFrame *panel(QWidget *parent, const char *name, quint32 colour, int left, int top, int width, int height)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, ui::vbColor(colour));
    f->setPalette(p);
    place(f, left, top, width, height);
    return f;
}

void colourText(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

frmListPackage::frmListPackage(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmListPackage"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(ui::twips(10755), ui::twips(6675));
    setFont(ui::arial(9));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The banner is the parent of the heading and of the X button, so both are placed relative to
    // it.
    QFrame *banner = panel(this, "Image1", 0x00800000, 0, 0, 10740, 510);
    lblPSI = ui::caption(QStringLiteral("CORVANE PACKAGE"), banner, 600, 120, 4000, 285);
    lblPSI->setObjectName(QStringLiteral("lblPSI"));
    lblPSI->setFont(ui::arial(9.75, true));
    colourText(lblPSI, Qt::white);

    panel(this, "Image2", 0x00F5E6D7, 60, 600, 3780, 6030);
    panel(this, "Image4", 0x00E0C8B0, 60, 600, 3780, 405);
    lblInfo[0] = ui::caption(QStringLiteral("LIST OF PACKAGES"), this, 120, 660, 3675, 285);
    lblInfo[0]->setAlignment(Qt::AlignCenter);
    lblInfo[0]->setFont(ui::arial(9.75, true));
    colourText(lblInfo[0], ui::vbColor(0x00FF0000));
    mshflexPackage = new ui::FlexGrid(this);
    mshflexPackage->setObjectName(QStringLiteral("mshflexPackage"));
    place(mshflexPackage, 180, 1035, 3555, 4095);
    panel(this, "Line1", 0x00FFFFFF, 120, 5160, 3660, 15);

    const struct {
        int index;
        const char *text;
        int left, top, width, height;
    } messages[] = {{4, "Guideline:", 180, 5340, 1200, 255},
                    {0, "Click on the List of Packages to view the details.", 420, 5580, 3375, 435},
                    {3, "LEGEND:", 180, 6105, 800, 255},
                    {1, "Selected Item", 1260, 6105, 1800, 255},
                    {2, "Un-used Item", 1260, 6345, 1800, 255}};
    // Each message is stored in lblMessage at its own index, so the array order follows the index
    // field, not the order of the table.
    for (const auto &m : messages) {
        // Drawn smaller where the text needs it to show whole in its box.
        QLabel *l = new ui::WrappedLabel(this);
        l->setText(QString::fromLatin1(m.text));
        place(l, m.left, m.top, m.width, m.height);
        l->setObjectName(QStringLiteral("lblMessage(%1)").arg(m.index));
        l->setWordWrap(true);
        lblMessage[size_t(m.index)] = l;
    }
    ui::setBold(lblMessage[0]);
    // Indexes 3 and 4 are the LEGEND and Guideline headings, made bold and red.
    for (int i : {3, 4}) {
        lblMessage[size_t(i)]->setFont(ui::arial(9, true));
        colourText(lblMessage[size_t(i)], red());
    }

    // The three pictures: each closes the dialog.
    const struct {
        int index, left, top, size;
        QString text;
        quint32 colour;
    } pictures[] = {{1, 10320, 60, 360, QStringLiteral("X"), 0x00FFFFFF},
                    {2, 960, 6060, 300, charging::checkedMark(), 0x008000},
                    {0, 960, 6300, 300, charging::crossedMark(), 0x0000FF}};
    // The X goes on the banner and the two legend marks on the dialog; all three are flat, never
    // act as default, and reject on click.
    for (const auto &p : pictures) {
        QPushButton *b = ui::button(QStringLiteral("imgLegend(%1)").arg(p.index), p.text, p.index == 1 ? static_cast<QWidget *>(banner) : this,
                                    p.left, p.top, p.size, p.size);
        b->setFlat(true);
        b->setAutoDefault(false);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, ui::vbColor(p.colour));
        b->setPalette(pal);
        imgLegend[size_t(p.index)] = b;
        connect(b, &QPushButton::clicked, this, &QDialog::reject);
    }
    imgLegend[1]->setToolTip(QStringLiteral("Exit"));
    imgLegend[1]->setFont(ui::arial(12, true));

    panel(this, "Image3", 0x00E0C8B0, 3960, 600, 6720, 405);
    lblInfo[1] = new ui::ElidedLabel(this); // the chosen package's name
    place(lblInfo[1], 4140, 660, 4695, 255);
    lblInfo[2] = ui::caption(QString(), this, 9000, 660, 1575, 255);
    lblInfo[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 3; ++i)
        lblInfo[size_t(i)]->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
    mshflexPackageItems = new ui::FlexGrid(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    place(mshflexPackageItems, 3960, 1035, 6735, 5115);

    cmdOption[1] = ui::button(QStringLiteral("cmdOption(1)"), QStringLiteral("Accept "), this, 8880, 6240, 855, 375);
    cmdOption[0] = ui::button(QStringLiteral("cmdOption(0)"), QStringLiteral("Exit"), this, 9840, 6240, 855, 375);
    // Accept stays off until a package is clicked.
    cmdOption[1]->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)]->setAutoDefault(false);
        // Both buttons run inside guardAction, so an error while accepting is handled there and
        // the dialog stays open.
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guardAction(m_app.ui(), [this, i] { cmdOption_Click(i); }); });
    }
    connect(mshflexPackage, &ui::FlexGrid::click, this,
            [this] { ui::guardAction(m_app.ui(), [this] { mshflexPackage_Click(); }); });
    connect(mshflexPackageItems, &ui::FlexGrid::click, this, [this] { mshflexPackageItems_Click(); });

    // The package list is filled once, as the dialog is built; showing the dialog again does not
    // reload it.
    Form_Load();
}

void frmListPackage::Form_Load()
{
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    ui::FlexGrid &g = *mshflexPackage;
    g.Clear();
    g.setCols(4);
    g.setRows(2);
    // Columns 0 and 3 get no width; column 3 holds the gross that a click shows after "Gross:" and
    // that Accept copies.
    const int widths[] = {0, 500, 2500, 0};
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, widths[c]);
    g.setTextMatrix(0, 1, QStringLiteral("Code"));
    g.setTextMatrix(0, 2, QStringLiteral("Description"));
    const std::vector<QVariantList> packages = AdmPackages(m_app);
    // An empty package list stays disabled, holding its one blank row.
    g.setEnabled(!packages.empty());
    if (!packages.empty()) {
        g.fill(packages);
        ui::widenColumnsToValues(&g);
    }
    // The picker's width is fixed: the names take what the codes leave of the list, beside its
    // scroll bar, and a longer one ends in "…" with the whole name as its tool tip.
    const int inside = g.height() - 2 * g.frameWidth() - g.horizontalHeader()->sizeHint().height();
    // The width of the vertical scroll bar is subtracted only when the rows are taller than the
    // space under the header.
    const int bar = g.verticalHeader()->length() > inside ? g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g) : 0;
    const int room = g.width() - 2 * g.frameWidth() - bar - g.columnWidth(1);
    g.setTextElideMode(Qt::ElideRight);
    // The room is measured in pixels and converted back to twips, the unit setColWidth takes.
    g.setColWidth(2, ui::toTwips(room));
    // The first click chooses a package.
    g.setRow(0);
}

void frmListPackage::mshflexPackage_Click()
{
    ui::FlexGrid &g = *mshflexPackage;
    const int row = g.Row();
    // A click on the header row does nothing.
    if (row < g.FixedRows())
        return;
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    // Accept is enabled here and switched off again by LoadPackageItems if the package has no
    // items.
    cmdOption[1]->setEnabled(true);
    g.setRedraw(false);
    LoadPackageItems(g.TextMatrix(row, 1));
    lblInfo[1]->setText(g.TextMatrix(row, 2));
    lblInfo[2]->setText(QStringLiteral("Gross: ") + g.TextMatrix(row, 3).trimmed());
    // The chosen package red and underlined, every other row plain.
    const QColor text = g.palette().color(QPalette::Text);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        g.setRowColors(r, r == row ? red() : text, QColor(), 1);
        g.setRowUnderline(r, r == row, 1);
    }
    g.setRow(row);
    g.setRedraw(true);
}

void frmListPackage::LoadPackageItems(const QString &packageCode)
{
    ui::FlexGrid &g = *mshflexPackageItems;
    g.hide();
    g.Clear();
    g.setCols(11);
    g.setRows(2);
    // Columns 0, 7, 8 and 10 get no width: 7 keeps the location, 8 the flag and 10 the lab
    // section, all read later but never shown.
    const int widths[] = {0, 350, 600, 800, 3500, 400, 800, 0, 0, 1000, 0};
    const char *headers[] = {"", "", "Code", "Revenue", "Description", "Qty", "Amt", "Location", "", "Specimen", ""};
    for (int c = 0; c < 11; ++c) {
        g.setColWidth(c, widths[c]);
        g.setTextMatrix(0, c, QString::fromLatin1(headers[c]));
    }
    g.show();
    // The headed list is shown before the items are read, so an empty package still shows empty
    // headers.
    const std::vector<QVariantList> items = AdmPackageItems(m_app, packageCode);
    if (!items.empty())
        g.fill(items);
    g.setEnabled(!items.empty());
    cmdOption[1]->setEnabled(!items.empty());
    if (items.empty())
        return;

    g.setRedraw(false);
    g.setCols(11);
    for (int r = 1; r < g.Rows(); ++r) {
        // When zero on-hand stock is allowed, each item found out of stock is reported and flagged
        // "2" (unused) before its tick is drawn.
        if (m_app.AllowZeroOnHand && IsOutOfStock(m_app, g.TextMatrix(r, kDepartment), g.TextMatrix(r, kCode))) {
            showNoStock(r);
            g.setTextMatrix(r, kFlag, QStringLiteral("2"));
        }
        if (m_app.IsAllowOPDShowLabSpecimen && g.TextMatrix(r, kDepartment) == QLatin1String("LB")) {
            // Each laboratory row gets its own specimen prompt: one specimen is taken silently,
            // several show the dialog modally, and none leaves the choice empty. Whatever is left
            // in PackageSpecimenID goes into column 9, and the item's lab section into column 10.
            frmSpecimenEntry specimen(m_app, this);
            specimen.setItemID(g.TextMatrix(r, kCode));
            specimen.LoadData();
            if (specimen.Morethan1())
                m_app.ui().exec(specimen);
            g.setTextMatrix(r, kSpecimen, m_app.PackageSpecimenID);
            g.setTextMatrix(r, kSection, shell::GetLabSectionID(m_app, g.TextMatrix(r, kCode)));
        }
        g.setRowHeightTwips(r, 280);
        const QString flag = g.TextMatrix(r, kFlag).trimmed();
        // A flag of "1" draws the check and "2" the cross; any other flag leaves the tick cell
        // blank, and the row then counts as neither selected nor unused.
        if (flag == QLatin1String("1") || flag == QLatin1String("2"))
            charging::setTickMark(g, r, kMark, flag == QLatin1String("1"));
        else
            g.setTextMatrix(r, kMark, QString());
    }
    ui::widenColumnsToValues(&g);
    g.setRedraw(true);
}

void frmListPackage::showNoStock(int row)
{
    m_app.ui().critical(QStringLiteral("There is no stock left for ") + mshflexPackageItems->TextMatrix(row, kDescription) +
                            QStringLiteral(". The item will not be included in the request."),
                        kNotification);
}

void frmListPackage::mshflexPackageItems_Click()
{
    ui::FlexGrid &g = *mshflexPackageItems;
    const int row = g.Row();
    // Header clicks and rows with a blank code, such as the placeholder of an empty package, do
    // nothing.
    if (row < g.FixedRows() || g.TextMatrix(row, kCode).isEmpty())
        return;
    g.setRedraw(false);
    g.setCol(kMark);
    // The click ignores a failing stock read: the toggle still happens.
    if (m_app.AllowZeroOnHand) {
        try {
            if (IsOutOfStock(m_app, g.TextMatrix(row, kDepartment), g.TextMatrix(row, kCode))) {
                showNoStock(row);
                g.setTextMatrix(row, kFlag, QStringLiteral("1"));
            }
        } catch (const std::exception &) {
        }
    }
    // The flip turns "1" into "2" and any other flag, blank included, into "1".
    const bool used = g.TextMatrix(row, kFlag).trimmed() != QLatin1String("1");
    charging::setTickMark(g, row, kMark, used);
    g.setTextMatrix(row, kFlag, used ? QStringLiteral("1") : QStringLiteral("2"));
    markItem(row);
    g.setRow(row);
    g.setRedraw(true);
}

void frmListPackage::markItem(int row)
{
    ui::FlexGrid &g = *mshflexPackageItems;
    const bool used = g.TextMatrix(row, kFlag).trimmed() == QLatin1String("1");
    // Selected rows take the grid's normal text colour; unused rows turn red.
    g.setRowColors(row, used ? g.palette().color(QPalette::Text) : red(), QColor(), kMark);
    // The mark keeps its own colour.
    charging::setTickMark(g, row, kMark, used);
}

bool frmListPackage::NoItemSelected() const
{
    const ui::FlexGrid &g = *mshflexPackageItems;
    int unused = 0;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, kFlag).trimmed() == QLatin1String("2"))
            ++unused;
    // True when every item row is flagged "2": with 3 rows all unused, 3 >= 3. A row with a blank
    // flag is not counted, so such a row alone keeps this false.
    return unused >= g.Rows() - 1;
}

bool frmListPackage::PackageAlreadyAdded(const QString &packageCode) const
{
    // With no source grid, no package can be a duplicate.
    if (!SourceGrid)
        return false;
    // Column 15 of the source grid holds the package code that Accept writes, so accepting the
    // same package a second time is stopped here.
    for (int r = 1; r < SourceGrid->Rows(); ++r)
        if (SourceGrid->TextMatrix(r, 15).trimmed() == packageCode)
            return true;
    return false;
}

void frmListPackage::cmdOption_Click(int index)
{
    if (index == 1)
        Accept();
    else
        reject();
}

void frmListPackage::Accept()
{
    if (NoItemSelected()) {
        m_app.ui().critical(QStringLiteral("Please select package items!"), kNotification);
        return;
    }
    const ui::FlexGrid &packages = *mshflexPackage;
    // The package is taken from the list's current row, which mshflexPackage_Click sets to the
    // clicked row.
    const QString package = packages.TextMatrix(packages.Row(), 1).trimmed();
    if (PackageAlreadyAdded(package)) {
        m_app.ui().info(QStringLiteral("Package was previously added to the list of charges."), kNotification);
        return;
    }
    const ui::FlexGrid &items = *mshflexPackageItems;
    auto selected = [&items](int r) { return items.TextMatrix(r, kFlag).trimmed() == QLatin1String("1"); };
    // The unit price is the amount over the quantity: an item without a quantity stops Accept
    // before anything is appended.
    for (int r = 1; r < items.Rows(); ++r) {
        if (!selected(r))
            continue;
        const std::optional<double> quantity = ui::fmt::strictNumber(items.TextMatrix(r, kQuantity));
        // A quantity that is missing, not strictly a number, or zero stops the whole package, so
        // no partial set of rows is appended.
        if (!quantity || *quantity == 0) {
            m_app.ui().info(QStringLiteral("The quantity of ") + items.TextMatrix(r, kDescription).trimmed() +
                                QStringLiteral(" in the package is zero or not a number. The package was not added."),
                            kNotification);
            return;
        }
    }
    // Without a source grid, the dialog just closes as accepted and writes nothing.
    if (!SourceGrid) {
        accept();
        return;
    }
    ui::EntryGrid &source = *SourceGrid;
    const QString gross = packages.TextMatrix(packages.Row(), 3).trimmed();
    for (int r = 1; r < items.Rows(); ++r) {
        if (!selected(r))
            continue;
        int target;
        // The target row is row 1 if its column 1 is blank, otherwise the last row if its column 1
        // is blank, otherwise a new row appended at the end.
        if (source.TextMatrix(1, 1).trimmed().isEmpty())
            target = 1;
        else if (source.TextMatrix(source.Rows() - 1, 1).trimmed().isEmpty())
            target = source.Rows() - 1;
        else {
            source.setRows(source.Rows() + 1);
            target = source.Rows() - 1;
        }
        auto item = [&items, r](int col) { return items.TextMatrix(r, col).trimmed(); };
        // Unit price is amount over quantity: an amount of 300 with quantity 3 gives 100, written
        // in columns 5 and 10.
        const QString unitPrice = ui::fmt::plain(ui::fmt::val(item(kAmount)) / ui::fmt::val(item(kQuantity)));
        // Column 0 takes the source's last row index at the time of writing; columns 15 and 16
        // carry the package code and its gross.
        const QString cells[] = {QString::number(source.Rows() - 1),
                                 item(kDepartment), item(kCode), item(kDescription), item(kQuantity), unitPrice,
                                 item(kAmount), item(kLocation), QString(), QString(), unitPrice,
                                 QString(), QString(), QString(), QString(), package, gross};
        for (int c = 0; c < 17; ++c)
            source.setTextMatrix(target, c, cells[c]);
    }
    accept();
}

} // namespace receivables
