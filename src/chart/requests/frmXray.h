#pragma once
// The radiology exam list: the examinations with a written result that one radiology department
// (the program-wide ExamResultsDepartment: "XR" x-ray, "US" ultrasound, "CT" CT scan) holds for
// the patient of SelectedHospNum, and the interpretation of the row the user clicks. Any other
// department leaves the list empty.
//
// An opener sets the two values and shows the window; nothing in the program opens it yet.

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmXray : public QDialog {
    Q_OBJECT
public:
    // Reads the list; a failing read raises db::DbError.
    explicit frmXray(shell::AppState &app, QWidget *parent = nullptr);

    // Shows the window modally; a failing list is told and shows nothing.
    static void Show(shell::AppState &app, QWidget *parent);

    // The list for the department and patient of the program-wide values.
    void Form_Load();
    // The current row's interpretation into the box, when the list has rows.
    void mshflexXray_Click();

    // The column holding the interpretation.
    static constexpr int ColInterpretation = 8;

    QGroupBox *fraList, *fraInterpretation;
    ui::FlexGrid *mshflexXray;
    QPlainTextEdit *txtXrayInterp;
    QPushButton *cmdExit;

private:
    shell::AppState &m_app;
};

} // namespace chart
