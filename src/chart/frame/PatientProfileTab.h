#pragma once
// Tab 5 of the chart: the patient's allergies and, for the admission or visit, the past, family
// and personal history, the brief history and the physical examination. For an in-patient the
// Save also writes the in-patient history record.

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

class PatientProfileTab : public QObject {
    Q_OBJECT
public:
    PatientProfileTab(frmFinal &chart, shell::AppState &app);

    void LoadPatientProfile();
    // At every opening of the chart: the previous patient's profile goes and an update in
    // progress ends (Save disabled until Update).
    void ClearPatient();
    void cmdUpdate_Click();
    void cmdSaveprofile_Click();
    void cmdEXitProfile_Click();

    // The allergy code of each allergy box.
    static const std::array<const char *, 12> AllergyCodes;

    QTabWidget *tabPatientProfile;
    std::array<QCheckBox *, 12> chkAllergy{};
    std::array<QCheckBox *, 18> chkPH{};
    std::array<QCheckBox *, 8> chkFH{};
    std::array<QCheckBox *, 3> chkPSH{};
    QPlainTextEdit *txtAllergyOthers, *txtFMOthers, *txtBriefHistory;
    QPlainTextEdit *txtSkin, *txtHeadNeck, *txtThorax, *txtAbdomen, *txtExtremeties, *txtLympNodes, *txtNeurological,
        *txtGenitalia, *txtRectal, *txtOtherPE;
    QPushButton *cmdViewSummary, *cmdProfileRefresh, *cmdUpdate, *cmdSaveprofile, *cmdEXitProfile;

    // The codes of the last load or save.
    std::array<QString, 5> allergySlots;
    std::array<QString, 4> phSlots, fhSlots;
    std::array<QString, 3> pshSlots;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isVisit() const;
    // Unticks every box, forgets the codes and empties the texts.
    void clearProfile();
    // The tick limit of a group: unticks the clicked box when the group holds too many.
    template <size_t N>
    void limitTicks(std::array<QCheckBox *, N> &group, int index, int limit, const QString &message);
    std::vector<QPlainTextEdit *> editableBoxes() const;

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
