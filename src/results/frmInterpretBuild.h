#pragma once
// The interpretation template builder: the department's templates listed by exam, and one
// template at a time added, changed, deleted or printed. Save and Delete are approved through
// the user validation dialog and written to the station log. The result window starts a new
// result from its exam's template.

#include "results/InterpretationTemplates.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace shell { class AppState; }
namespace ui {
class FlexGrid;
class FormattingToolbar;
class RichTextBox;
} // namespace ui

namespace results {

class frmInterpretBuild : public QDialog {
    Q_OBJECT
public:
    // Lays the window out and fills the list (a failing list query rises to the caller).
    explicit frmInterpretBuild(shell::AppState &app, QWidget *parent = nullptr);

    enum Tab { Listing = 0, AddEdit = 1 };

    // The list of templates matching the search box.
    void List();
    void cmdNew_Click();
    // Loads the template of the grid's current row.
    void cmdEdit_Click();
    void cmdRefresh_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdPrint_Click();
    // The exam look-up: the department's other-revenue items.
    void cmdExam_Click();

    QTabWidget *tabBuild;
    QPushButton *cmdNew, *cmdEdit, *cmdRefresh, *cmdClose;
    QLineEdit *txtSearch;
    ui::FlexGrid *grdTable;
    QLineEdit *txtCode, *txtDescription, *txtExamID, *txtExamName;
    QPushButton *cmdExam;
    ui::FormattingToolbar *tbrFormatting;
    ui::RichTextBox *txtInterpretation;
    QPushButton *cmdPrint, *cmdDelete, *cmdSave, *cmdCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildListing(QWidget *page);
    void buildEntry(QWidget *page);
    void loadTemplate(const QString &examId);
    void examLookup();
    void clearEntry();
    void backToListing();
    InterpretationTemplate entry() const;

    shell::AppState &m_app;
};

} // namespace results
