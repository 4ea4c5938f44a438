#pragma once
// The reprint list both reprint windows of the main window share: a frame holding the search type
// box, the key box, the "Search" label lying on its filled rectangle and the list grid, then
// "&Reprint" and "&Close" below it. A search (a click on "Search", or Enter in the key box) is
// refused without a type or a key; otherwise the grid is emptied and shows the window's search
// result, or stays blank when nothing is found. A search by a last name's start shows its first
// screen at once and appends the rest in batches. Each window lays its grid out, searches and
// reprints the grid's current row in its own way. The window closes only through "&Close".

#include "requests/ReprintLists.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; class GridLoader; }

namespace requests {

class ReprintListWindow : public QDialog {
    Q_OBJECT
public:
    // Runs a search with the type box's text and the key as typed.
    void Search();
    // The window's reprint of the grid's current row.
    virtual void cmdPrint_Click() = 0;

    QGroupBox *fraList;
    QComboBox *cboSearchType;
    QLineEdit *txtKey;
    QFrame *Shape6;
    QLabel *lblRegister;
    ui::FlexGrid *mshRequests;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;

    void reject() override; // only Close ends the window

protected:
    ReprintListWindow(shell::AppState &app, const QString &name, const QString &caption, const QString &frameCaption,
                      QWidget *parent);
    // The load-time layout of the grid.
    virtual void InitGrid() = 0;
    // The window's search, read to its end.
    virtual ReprintSearch Find(const QString &typeText, const QString &key) = 0;
    // The window's search by a last name's start, read in pages (null pages for another type).
    virtual ReprintPages FindPages(const QString &typeText, const QString &key) = 0;
    // A cell of the grid's current row ("" when no data row is current).
    QString currentCell(int col) const;
    // Shows a refusal: information icon, title "Notification".
    void refuse(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

    shell::AppState &m_app;

private:
    ui::GridLoader *m_loader;
    void paintShape(quint32 colour);
};

} // namespace requests
