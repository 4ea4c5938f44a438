#pragma once
// "Patient Search": the search of the hospital's patient master before a new registration.
// The user finds a patient who has been here before by name, gender and birth date and picks
// him (his personal details fill the registration dialog), creates a new patient, or enters
// the number of the patient's hospital card, which opens the registration for the card's
// patient. The window writes nothing.

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMovie;
class QPushButton;
class QRadioButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; class GridLoader; }

namespace registration {

class frmRegistration;

class frmMasterSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmMasterSearch(shell::AppState &app, QWidget *parent = nullptr);
    ~frmMasterSearch() override;

    // ---- values an opener may set before the window loads
    QString LastName, FirstName, MiddleName, Sex, BirthDate, HospNumber;
    void setSearchText(const QString &text);
    void setReturnColumn(int column) { m_returnColumn = column; }
    bool NewRegistration() const { return m_newRegistration; }

    // The window load; showing the window runs it when nobody did.
    void FormLoad();
    void FormatResultGrid();
    void Search();
    void NewPatient();
    void RowPick();
    // The card look-up: the card box's hospital number opens the registration of its patient.
    void loadPatientInfo();
    bool CheckCardNumber(const QString &hospNum);
    // True when the patient has an admission (IN) or a visit (OUT) without a discharge date.
    bool Validate_PatientRegister_IN(const QString &hospNum);
    bool Validate_PatientRegister_OUT(const QString &hospNum);
    bool ChkSurname2(const QString &name, bool allowBlank, bool isLastName);
    // The check of name box i when the focus leaves it; false keeps the focus there.
    bool ValidateName(int index);
    // The birth year check; false keeps the focus in the box.
    bool ValidateBirthYear();
    bool matches() const { return m_matches; }
    // True while more found patients are to come as the user scrolls; finishLoading adds them all.
    bool loading() const;
    void finishLoading();
    QString genderValue() const { return m_gender; }

    // Makes the registration dialog the window fills and shows (a plain one when not set).
    std::function<std::unique_ptr<frmRegistration>()> CreateRegistration;

    // ---- controls
    // The buttons of vkCommand1 (1 and 2 are not used).
    enum Command { SearchCommand = 0, NewPatientCommand = 3 };
    QLineEdit *txtName[3];
    QRadioButton *Option1[2];
    QLineEdit *txtBirthYear;
    QComboBox *cboBirthMonth, *cboBirthDay;
    QLineEdit *txtHospNum;
    QPushButton *vkCommand1[4];
    QPushButton *cmdClose;
    ui::FlexGrid *grdPatient;
    QLabel *Animation1;
    QLabel *lblGuide;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool nameAndGenderChecks();
    void genderClicked(int index);
    void WarnOldAccounts(const QString &hospNum);
    void startAnimation();
    std::unique_ptr<frmRegistration> makeRegistration();
    void prepareNames(frmRegistration &dlg, const QString &last, const QString &first, const QString &middle,
                      bool male);

    shell::AppState &m_app;
    QString m_gender;
    QString m_searchMode = QStringLiteral("Name");
    bool m_matches = false;
    bool m_loaded = false;
    bool m_newRegistration = false;
    bool m_validating = false;
    int m_returnColumn = 0;
    QMovie *m_movie = nullptr;
    ui::GridLoader *m_loader;
    QDate m_today; // the server's date of the last search, for the ages shown
};

} // namespace registration
