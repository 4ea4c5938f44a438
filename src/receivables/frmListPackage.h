#pragma once
// The admission package picker: the department's packages on the left, the items of the clicked
// one on the right, each ticked ("Checked", used) or crossed ("Crossed", not used); Accept
// appends the used items of the package to the caller's entry grid as charge rows (columns 1 to
// 7, 10, 15 the package code, 16 its gross amount). The caller sets SourceGrid (its entry grid)
// and PackageGrid (its hidden package-items grid, kept and never read) and shows it modally. It
// serves the receivable update's and charging entry's View Packages.
//
// While the items load, with AllowZeroOnHand on, an item of a department that keeps stock with
// less than one on hand is told and crossed; with IsAllowOPDShowLabSpecimen on, a laboratory
// item gets its specimen (the specimen prompt when it has several) and its laboratory section.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace shell { class AppState; }
namespace ui {
class EntryGrid;
class FlexGrid;
} // namespace ui

namespace receivables {

class frmListPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmListPackage(shell::AppState &app, QWidget *parent = nullptr);

    ui::EntryGrid *SourceGrid = nullptr;
    ui::FlexGrid *PackageGrid = nullptr;

    // The package list read afresh (the dialog's load).
    void Form_Load();
    // A click on the package list: its items, its name and gross amount, its row marked.
    void mshflexPackage_Click();
    void LoadPackageItems(const QString &packageCode);
    // A click on the item list: the current item used or not (a stock test first).
    void mshflexPackageItems_Click();
    bool NoItemSelected() const;
    bool PackageAlreadyAdded(const QString &packageCode) const;
    // Index 1 Accept, 0 Exit.
    void cmdOption_Click(int index);

    ui::FlexGrid *mshflexPackage, *mshflexPackageItems;
    std::array<QLabel *, 3> lblInfo{};
    std::array<QLabel *, 5> lblMessage{};
    // 0 the legend's "Un-used Item", 1 the exit picture, 2 the legend's "Selected Item".
    std::array<QPushButton *, 3> imgLegend{};
    std::array<QPushButton *, 2> cmdOption{};
    QLabel *lblPSI;

private:
    void Accept();
    void showNoStock(int row);
    void markItem(int row);

    shell::AppState &m_app;
};

} // namespace receivables
