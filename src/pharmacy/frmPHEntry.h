#pragma once
// The pharmacy request window: the medicines the pharmacy is to send for the chart's patient,
// one grid row each (code, description, dosage, quantity, amount, remarks, STAT). Enter on a
// code looks the item up through the drug component, refuses what cannot be requested now and
// prices the rest for the patient; Save sends the complete rows as pending requests. Modal;
// opened by the chart's F6 and by the pharmacy request chooser. The central supply request
// window and the pharmacy transcription notes are this window with their own RequestWindowRules
// and steps.

#include "chart/frame/ChartHandOver.h"
#include "pharmacy/PharmacyRequests.h"
#include "ui/EntryGrid.h"
#include "ui/Ui.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Farvique { class DrugItem; }
namespace shell { class AppState; }

namespace pharmacy {

// What sets a window built on the pharmacy window apart: its grid, the stock location and company
// price code of its look-ups, its request checks, its messages and its save. The message defaults
// are the pharmacy window's.
struct RequestWindowRules {
    struct Say {
        QString text;
        ui::Icon icon = ui::Icon::Information;
        QString title = QStringLiteral("Notification");
    };
    QString formatString;
    QVector<int> widths;      // per column; -1: the amount, shown with IsShowAmount on
    ui::EntryColumns columns; // editor lengths, numeric columns, the closed columns at load
    QList<ui::EntryGrid::ColumnTest> complete; // what makes a row complete
    QMap<int, QString> hints;                  // the hint line per column
    QString loadHint;
    int priceCol = 0;
    int statCol = 0;                // -1: no STAT column; the Enter cycle ends at the remarks (6)
    int genericCol = -1;            // -1: no generic flag; every row a drug request ("0")
    bool freeItem = false;          // "00" is a free item, whose row has no closed column
    QString location;               // the stock location of the look-ups; empty: every location
    QString companyPriceCode;
    bool companyVisits = false;     // out-patient visits are company accounts too
    QString statRefusal;
    bool clearsDoctor = false;      // every button click first empties the requesting doctor
    RequestKind kind;
    // The request's checks and defaults: pending, processed today, unadministered medicines,
    // stock, the price by visit and account, the high-alert warning, the STAT flag, the remarks
    // of a dosage and the whole-number quantity. With them a refused item drops its row and a
    // refused quantity empties the editor; without them both stay as they were.
    bool requestChecks = true;
    // The window lays out its grid and loads itself: the constructor leaves both to it, and
    // leaves the supervisor's approval as it is.
    bool loadsItself = false;
    Say notFound{QStringLiteral("Code does not exist!")};
    Say inactive{QStringLiteral("Item is inactive. Please check build file of items."), ui::Icon::Exclamation};
    Say duplicate{QStringLiteral("Can't request the same medicine! Please check previous requests.")};
    Say noDosage{QStringLiteral("Dosage code does not exist!")};
    Say notPositive{QStringLiteral("Quantity should be greater than zero(0)!")};
    // Delete's titles: the refusal of an empty row, then the question.
    QString deleteTitle = QStringLiteral("Notification");
    QString questionTitle = QStringLiteral("Confirmation");
};

class frmPHEntry : public QDialog {
    Q_OBJECT
public:
    // Creating the window runs its load: a fresh grid, the editor on row 1, column 1. A
    // supervisor's approval given before it opened does not carry into it.
    frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent = nullptr);

    void Form_Load();
    // The editor's keys: Home and End move along the row, Up and Down change the row. True when
    // the key needs nothing more of the editor.
    bool txtEntry_KeyDown(QKeyEvent *key);
    // Enter: the step of the cell's column (item, dosage, quantity, STAT; description and
    // remarks taken as typed), then the move on. True when the step took the editor's text.
    bool EnterStep();
    // 0 "&Save", 1 "&Close", 2 "&Delete" (also F3).
    void cmdMedOption_Click(int index);

    // The chart patient the window requests for.
    const chart::ChartPatient &patient() const { return m_patient; }
    // The grid's data rows as the save reads them.
    std::vector<RequestRow> rows() const;

    ui::EntryGrid *mshflexEntry;
    QLineEdit *txtEntry;
    QLabel *lblMessage;
    std::array<QPushButton *, 3> cmdMedOption{};

    QLabel *Label1 = nullptr; // the banner's text

protected:
    void keyPressEvent(QKeyEvent *event) override;

    // ---- A twin window: its rules, its steps (item, a found drug's columns, F3, Save) and the
    // steps it shares.
    frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, RequestWindowRules rules, QWidget *parent);
    shell::AppState &app() { return m_app; }
    // True when the item was accepted; the cell then moves on.
    virtual bool ItemStep(int row);
    // A found drug's own columns: description, unit price, dosage, quantity and remarks
    // defaults; the item step then writes the amount that goes with them.
    virtual void FillDrugRow(int row, const Farvique::DrugItem &drug);
    // F3: the Delete button.
    virtual void DeleteKey();
    // The Save button: the complete rows sent as pending requests of the rules' kind.
    virtual void Save();
    void say(const RequestWindowRules::Say &message);
    // The drug component's item; a failure when the component is not loaded.
    Farvique::DrugItem &Drug();
    // The unit price of the item just looked up: its company price for a company account (with
    // IsCompanyPrice on; the selling price when it has none), else the visit's selling price.
    double PriceFor(const QString &code);
    // The end of an accepted item: STAT at its default, then, with AllowZeroOnHand on, an item
    // with no stock left is refused and its row dropped; else the row is priced (PriceItemRow).
    // False when refused.
    bool FinishItem(int row);
    // The row's amount from its quantity and unit price (RequestAmount), written with them by
    // every step that writes either. False, after the limit message, when a bill could not hold
    // it; the amount is then left as it was.
    bool PriceRow(int row);
    // An item just written on the row priced: refused by the limit, the item is dropped as any
    // refused item (DropRow). False when refused.
    bool PriceItemRow(int row);
    // A refused item: a row above the last is removed, the last is emptied; the editor goes to
    // column 1 of the last row.
    void DropRow();
    // The STAT column is typed into unless STAT is the default; else the unit price's is closed.
    void closeStatOrPrice();

    // The pharmacy window's own rules, for a twin to start from.
    static RequestWindowRules PharmacyRules();

private:
    bool DosageStep(int row);
    bool QuantityStep(int row);
    bool StatStep(int row);
    // After an accepted Enter in `col`: a complete row adds the next; the cell moves right past
    // the closed columns, or from the STAT column to column 1 of the next row.
    void AfterEnter(int col);
    bool closedAt(int col) const;
    // The row's own item: its name and stock (a generic row by its generic code).
    struct Stock { QString name; double onHand = 0; };
    Stock RowStock(int row);
    void ShowHighAlertWarning(const QString &code);
    void Delete();
    void guarded(const std::function<void()> &action);

    shell::AppState &m_app;
    chart::ChartPatient m_patient;
    const RequestWindowRules m_rules;
};

} // namespace pharmacy
