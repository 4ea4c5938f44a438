#pragma once
// The specimen prompt of the package picker ("Specimen Entry"): finds the specimens a laboratory
// examination is taken on and settles which one goes with it. One specimen is taken without
// showing anything, none leaves the choice empty; with two or more the caller shows the dialog
// and the user double-clicks one in the list. The choice is left in the program-wide specimen
// value (AppState::PackageSpecimenID).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace receivables {

class frmSpecimenEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmSpecimenEntry(shell::AppState &app, QWidget *parent = nullptr);

    QString ItemID() const { return m_itemID; }
    void setItemID(const QString &id) { m_itemID = id; }
    // Looks the examination's specimens up: one is chosen at once, none chooses nothing, more
    // fill the list (Morethan1). Starts from an empty choice.
    void LoadData();
    // A specimen ID that nothing sets: always empty.
    QString SpecimenID() const { return m_specimenID; }
    bool Morethan1() const { return m_moreThanOne; }

    void grdSpecimen_DblClick();
    // "..." and a change of the text box: the list again, on its first row, while the box is empty
    // and there were two or more specimens.
    void ShowListAgain();

    QLabel *Label1;
    QLineEdit *txtSpecimen;
    QPushButton *cmdSearch;
    ui::FlexGrid *grdSpecimen;
    QPushButton *cmdEnter;

private:
    void FormatSpecimenGrid();

    shell::AppState &m_app;
    QString m_itemID;
    QString m_specimenID;
    bool m_moreThanOne = false;
};

} // namespace receivables
