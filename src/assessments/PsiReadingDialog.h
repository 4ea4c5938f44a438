#pragma once
// "PSI READING": an oxygen row of an entry grid priced by the pressure readings of the tank
// used. The caller sets the item's code and description, its grid and the row, then shows the
// dialog modally (through ui::Ui). Enter in the tank box looks the tank up: a tank used before
// and not empty starts at its previous last reading. Save checks the readings, writes them and
// the tank number into columns 12 to 14 of the row and leaves the consumed quantity in
// AppState::PSIConsumedQuantity; Exit marks the row as no reading row (column 11 "0", 12 to 14
// emptied, quantity 0); the icon at the top right closes the dialog and writes nothing. Nothing
// is written to the database.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace assessments {

class frmPSIReading : public QDialog {
    Q_OBJECT
public:
    explicit frmPSIReading(shell::AppState &app, QWidget *parent = nullptr);
    ~frmPSIReading() override;

    QString Code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    QString Description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    ui::FlexGrid *Grid() const { return m_grid; }
    void setGrid(ui::FlexGrid *grid) { m_grid = grid; }
    int SelectedRow() const { return m_row; }
    void setSelectedRow(int row) { m_row = row; }

    // ---- events, also called by tests
    // Enter in the tank box.
    void LookUpTank();
    // Enter in the initial and the last reading boxes: true when the check passed.
    bool InitialReadingEnter();
    bool LastReadingEnter();
    // lblExit(1) "Save", lblExit(0) "Exit".
    void lblExit_Click(int index);
    // imgLegend(1): closes, writing nothing.
    void imgLegend_Click();

    // ---- controls
    QFrame *Image1;
    QLabel *lblPSI, *lblCode, *lblDescription, *lblConsumed;
    QLineEdit *txtTank, *txtInitialReading, *txtLastReading;
    std::array<QFrame *, 2> imgOption{};
    std::array<QLabel *, 2> lblExit{};
    QLabel *imgLegend;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Save();
    void ExitReading();
    // The button pictures: the highlighted one under the pointer (-1: none).
    void highlightOption(int index);
    void refuse(const QString &text, QLineEdit *box);
    void writeCell(int col, const QString &text);

    shell::AppState &m_app;
    QString m_code, m_description;
    ui::FlexGrid *m_grid = nullptr; // the caller's, alive while the dialog is shown
    int m_row = 0;
};

// An oxygen row priced by a reading, as an entry window does it after Yes to "Is this a PSI
// Oxygen?": the row prepared (column 11 "1", 12 to 14 emptied, the consumed quantity 0), the
// dialog shown modally over `parent`, then the row's quantity (column 4) and amount (column 6)
// set from what it left. A row that consumed nothing under a computation type other than 1 is
// no reading row any more (column 11 "0", 12 to 14 emptied). True when the row stays priced by
// its reading.
// PerHundred (the clinical window): no setting chooses; the unit price is charged per hundred
// consumed, a reading below 100 (none included) as one unit; the quantity is the consumed
// quantity, empty when nothing was consumed, and the row keeps the flag the dialog left. True.
enum class ReadingPrice { BySetting, PerHundred };
bool PriceByReading(shell::AppState &app, ui::FlexGrid &grid, int row, QWidget *parent,
                    ReadingPrice rule = ReadingPrice::BySetting);

} // namespace assessments
