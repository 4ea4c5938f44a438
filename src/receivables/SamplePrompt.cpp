/*
 * A frameless dialog in which the user picks the specimen for a lab item, keeping the choice in
 * AppState's PackageSpecimenID. LoadData asks LabSpecimens for the item's specimens. One specimen
 * fills a read-only text box, none leaves it empty, and several fill a grid whose ID column is
 * hidden, where a double-click picks one. Typing or the search button shows the grid again only
 * when there were several specimens, and Enter accepts the dialog.
 */
#include "receivables/SamplePrompt.h"

#include "receivables/PackagePicker.h"
#include "shell/AppState.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace receivables {

using ui::place;

frmSpecimenEntry::frmSpecimenEntry(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmSpecimenEntry"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(ui::arial(11.25));
    // Sizes and positions are given in twips, which ui::twips and place convert.
    setFixedSize(ui::twips(4530), ui::twips(3165));

    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("Picture1"));
    band->setAutoFillBackground(true);
    QPalette grey = band->palette();
    grey.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight).lighter(170));
    band->setPalette(grey);
    place(band, 0, 0, 4530, 495);
    Label1 = ui::caption(QStringLiteral("Specimen Entry"), band, 120, 60, 4215, 330);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::arial(14.25, true));
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, ui::vbColor(0x00FF0000));
    Label1->setPalette(blue);

    txtSpecimen = new QLineEdit(this);
    txtSpecimen->setObjectName(QStringLiteral("txtSpecimen"));
    place(txtSpecimen, 60, 600, 3975, 375);
    cmdSearch = ui::button(QStringLiteral("cmdSearch"), QStringLiteral("..."), this, 4080, 600, 375, 375);
    cmdSearch->setFont(ui::arial(9.75, true));
    // cmdSearch is kept from becoming the auto-default, so Enter in the text box goes to cmdEnter,
    // the default button.
    cmdSearch->setAutoDefault(false);
    grdSpecimen = new ui::FlexGrid(this);
    grdSpecimen->setObjectName(QStringLiteral("grdSpecimen"));
    grdSpecimen->setFixedRows(0);
    grdSpecimen->setFixedCols(0);
    place(grdSpecimen, 60, 980, 3975, 1455);
    // The grid starts hidden; LoadData shows it only when there is more than one specimen.
    grdSpecimen->hide();
    cmdEnter = ui::button(QStringLiteral("cmdEnter"), QStringLiteral("&Enter"), this, 3240, 2640, 1095, 375);
    cmdEnter->setFont(ui::arial(9.75, true));
    cmdEnter->setDefault(true);

    connect(grdSpecimen, &ui::FlexGrid::dblClick, this, &frmSpecimenEntry::grdSpecimen_DblClick);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSpecimenEntry::ShowListAgain);
    // Every text change calls ShowListAgain, which reopens the grid only while the box is empty.
    connect(txtSpecimen, &QLineEdit::textChanged, this, &frmSpecimenEntry::ShowListAgain);
    connect(cmdEnter, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSpecimenEntry::LoadData()
{
    // Both the flag and the specimen ID are reset first, so a reload never keeps the previous
    // item's choice.
    m_moreThanOne = false;
    m_app.PackageSpecimenID.clear();
    const std::vector<Specimen> specimens = LabSpecimens(m_app, m_itemID);
    if (specimens.size() == 1) {
        txtSpecimen->setText(specimens.front().name);
        m_app.PackageSpecimenID = specimens.front().id;
        // A single specimen is chosen outright, and the box is locked against edits.
        txtSpecimen->setReadOnly(true);
        grdSpecimen->hide();
    } else if (specimens.empty()) {
        txtSpecimen->clear();
        m_app.PackageSpecimenID.clear();
        grdSpecimen->hide();
    } else {
        grdSpecimen->setEnabled(true);
        grdSpecimen->show();
        txtSpecimen->setReadOnly(false);
        std::vector<QStringList> rows;
        for (const Specimen &s : specimens)
            rows.push_back({s.id, s.name});
        // Column 0 holds the ID and column 1 the name, and FormatSpecimenGrid then hides column 0
        // by giving it zero width.
        grdSpecimen->fill(rows, 0);
        FormatSpecimenGrid();
        m_moreThanOne = true;
    }
}

void frmSpecimenEntry::FormatSpecimenGrid()
{
    grdSpecimen->setCols(2);
    grdSpecimen->setColWidth(0, 0);
    grdSpecimen->setColWidth(1, 3975);
}

void frmSpecimenEntry::grdSpecimen_DblClick()
{
    const int row = grdSpecimen->Row();
    // The ID in the double-clicked row's hidden column becomes the chosen specimen, and the row's
    // name goes into the box.
    m_app.PackageSpecimenID = grdSpecimen->TextMatrix(row, 0);
    txtSpecimen->setText(grdSpecimen->TextMatrix(row, 1));
    grdSpecimen->hide();
}

void frmSpecimenEntry::ShowListAgain()
{
    // While the box holds text, or with at most one specimen, the grid stays as it is.
    if (!txtSpecimen->text().trimmed().isEmpty() || !m_moreThanOne)
        return;
    grdSpecimen->show();
    // The first row is made current each time the list reopens.
    grdSpecimen->setRow(0);
}

} // namespace receivables
