#pragma once
// "Hemodialysis Registration": the dialog in which a hospital patient is registered to the
// department. Its openers set the mode members (or the program-wide FromMasterSearch) and call
// Load(), which loads the admission, the visit or the card's patient; they may then fill boxes
// themselves before showing it. "&Save/Print" runs ValidateRegistration(), then
// SaveRegistration() (one transaction), then prints the registration form.

#include <QDialog>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace shell { class AppState; }
namespace Dernival { class clsCodeSearch; }

namespace registration {

struct RegistrationEntry;

class frmRegistration : public QDialog {
    Q_OBJECT
public:
    // The marker of a number to be assigned on save.
    static QString Marker() { return QStringLiteral(" A U T O "); }

    explicit frmRegistration(shell::AppState &app, QWidget *parent = nullptr);
    ~frmRegistration() override;

    // ---- mode members, set by the openers before Load()
    QString IDNo;                     // admission or visit number to load
    QString Pno;                      // hospital number to load
    bool CurrentlyRegistered = false; // load IDNo/Pno from the database
    bool EditCorvanePatient = false;  // edit an existing department registration

    // The mode decision; runs once (showing the dialog runs it when no opener did).
    void Load();
    bool loaded() const { return m_loaded; }
    void LoadPatientByIDNo();
    void LoadPatientByHospitalNo();

    // Opener helpers: the names editable; the frames of the personal data enabled.
    void UnlockNames();
    void EnableFrames();
    // Selects the first civil status entry equal to the name ("Widow" compared as "WIDOW/ER");
    // no equal entry leaves the list as it is.
    void SelectCivilStatus(const QString &name);
    // Chooses a hospital plan option and applies its rule to the account boxes.
    void SetHospitalPlan(bool company);

    // Look-ups of the code boxes; true when found or picked.
    bool LookupZip();
    bool LookupDoctor();
    bool LookupReligion();
    bool LookupAccount();
    bool LookupNationality();
    // The birth date check; false when it keeps the focus in the box (the cancel).
    bool CheckBirthDate();
    // The mobile number check; false after the invalid number message. Moves the focus.
    bool CheckMobile();
    // One tick of the clock: reads the server time into the "Time" box.
    void Timer1Tick();

    // The checks of the boxes, in order; the first that fails shows its message, takes the focus
    // where it belongs and gives false.
    bool ValidateRegistration();
    // The save: the similar-records question for a new patient, then the numbers and every write
    // in one transaction. False (with nothing written and no number used) when the user declined,
    // a check refused it, a number could not be drawn or a write failed; FailureReason() then
    // tells why, if known.
    virtual bool SaveRegistration();
    QString FailureReason() const { return m_failure; }
    // The numbers the last save used: hospital number, admission or visit number, department number.
    QString SavedHospNum() const { return m_hospNum; }
    QString SavedIDNum() const { return m_idNum; }
    QString SavedKVNum() const { return m_kvNum; }

    // Runs after a successful save, before the dialog closes (its opener closes the patient list).
    std::function<void()> Saved;

    // ---- controls
    QGroupBox *fraName, *fraGender, *fraBirth, *fraHospital, *fraPersonal, *fraSpouse, *fraParents, *fraContact,
        *fraDoctor, *fraPlan, *fraDiagnosis;
    QLineEdit *txtLastName, *txtFirstName, *txtMiddleName;
    QRadioButton *optMale, *optFemale;
    QLineEdit *txtBirthDate, *txtAge;
    QLineEdit *txtHospNum, *txtIDNum, *txtKVNum, *txtTime;
    QDateEdit *dtAdmDate;
    QLineEdit *txtBirthPlace, *txtHouseStreet, *txtBarangay, *txtZipCode, *txtZipCodeName;
    QPushButton *cmdSearchZip;
    QComboBox *cboCivilStatus;
    QLineEdit *txtOccupation, *txtNationalityID, *txtNationality;
    QPushButton *cmdSearchNationality;
    QLineEdit *txtEmail, *txtMobile, *txtTelNum, *txtReligionID, *txtReligion;
    QPushButton *cmdSearchReligion;
    QLineEdit *txtSpouse, *txtSpouseEmployer, *txtFather, *txtMother;
    QLineEdit *txtContactName, *txtContactRelation, *txtContactAddress, *txtContactContact;
    QLineEdit *txtDoctorID, *txtDoctorName;
    QPushButton *cmdDoctor;
    enum HospitalPlan { PersonalPlan = 0, CompanyPlan = 1 }; // "Personal", "Company / HMO"
    QRadioButton *optHospPlan[2];                             // by HospitalPlan
    QLineEdit *txtAccountID, *txtAccount;
    QPushButton *cmdSearchAccount;
    QTextEdit *txtChiefComplain;
    QPushButton *cmdSave, *cmdClose;
    QTimer *Timer1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Fills the boxes both patient loaders fill alike from a row's trimmed fields.
    void showPatientRow(const std::function<QString(const char *)> &field);
    void buildLayout();
    void applyHospitalPlan();
    void clearModeMembers();
    void saveClicked();
    void closeClicked();
    bool enterPressed(QObject *watched);
    Dernival::clsCodeSearch &codeSearch();

    // The boxes as the save takes them.
    RegistrationEntry entry() const;
    bool printForm();

    shell::AppState &m_app;

    bool m_loaded = false;
    QString m_hospNum, m_idNum, m_kvNum;
    QString m_failure;
    bool m_checking = false;
    std::unique_ptr<Dernival::clsCodeSearch> m_ownCodeSearch;
};

} // namespace registration
