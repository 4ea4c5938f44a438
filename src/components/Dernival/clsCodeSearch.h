#pragma once
// In-house component Dernival.clsCodeSearch: the members its callers use, on our database.

#include "components/Component.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

class QLineEdit;
class QTableWidget;

namespace db { class Database; }

namespace Dernival {

// The prices of a service or examination per rate letter A to H (0 where not set).
struct ServiceRates {
    double RateA = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0;
    // The rate of the letter "A" to "H" (trimmed); RateA for any other letter or none.
    double rate(const QString &letter) const;
};

// What a search found or the user picked.
struct CodeRecord {
    QString ResultCode;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Description;
};

// The component's pick list: a filter box over a list of codes. Double-click or Enter picks
// the current row; Esc or Cancel closes without a pick.
class frmCodeSearchList : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString code;
        QStringList cells; // shown after the code
    };
    frmCodeSearchList(const QString &caption, const QStringList &headers, std::vector<Row> rows,
                      const QString &filter, QWidget *parent = nullptr);

    // Index into the rows given to the constructor of the pick; -1 when nothing was picked.
    int picked() const { return m_picked; }
    // Picks the row of the list showing `code`; false when it is not shown.
    bool pickCode(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFilter();
    void pickCurrent();

    std::vector<Row> m_rows;
    QLineEdit *m_filter;
    QTableWidget *m_list;
    int m_picked = -1;
};

class clsCodeSearch : public components::Component {
public:
    static constexpr const char *ProgId = "Dernival.clsCodeSearch";
    // The kinds of SearchListing.
    enum Kind {
        Address = 0, Doctor = 1, Religion = 2, Company = 3, Diet = 6, Nationality = 7, CTExam = 14, Dosage = 16,
        HSExam = 17, LabExam = 18, NuclearExam = 20, OtherRevenue = 21, PTExam = 23, RTSExam = 25, UltraExam = 27,
        XrayExam = 29
    };

    explicit clsCodeSearch(components::ComponentEnv &env) : m_env(env) {}
    QString progId() const override { return QString::fromLatin1(ProgId); }

    QString MTS_Server;
    bool SearchMode = false;
    void Initialize_Classes() { m_initialised = true; }
    db::Database *Connection = nullptr;
    QString CompanyName;
    bool initialised() const { return m_initialised; }

    // Finds a code of the kind. Kind 1 (doctor): the exact code of an active doctor answers
    // true at once. Otherwise the doctors whose code starts with the key or whose name holds it
    // (every doctor for a blank key) are offered in the pick list, shown modally through the Ui
    // service: a pick answers true, closing the list false. No doctor matching answers false
    // without a list. The answer's record is DoctorRecord. Other kinds answer false.
    // A failing database call raises db::DbError.
    bool SearchListing(int kind, const QString &key);

    CodeRecord DoctorRecord;

    // True when the last list shown was closed without a pick; false after a pick, after an
    // exact code and when no list was shown.
    bool Cancelled = false;

    // Kind 21: the item of the section in OtherSectionID whose code is the key answers true at
    // once; otherwise the section's items whose code starts with the key or whose name holds it
    // are offered in the pick list. The answer is OtherRevenueRecord with its rates per
    // room-class letter (0 where not set).
    QString OtherSectionID;
    struct OtherRevenueRow : ServiceRates {
        QString ResultCode;
        QString OtherRevenue;
    } OtherRevenueRecord;

    // The examinations of the other departments, each kind with its record: the exact code
    // answers true at once, otherwise the examinations whose code starts with the key or whose
    // name holds it are offered in the pick list (a pick: true; closed or none matching: false).
    // The laboratory (18), x-ray (29) and ultrasound (27) keep theirs in their own code tables;
    // CT (14), heart station (17), nuclear medicine (20), physical therapy (23) and pulmonary (25)
    // are the service items of their departments. The examination tables price the letters A to F
    // only (RateG and RateH stay 0); a laboratory examination also gives its section.
    struct CTExamRow : ServiceRates { QString ResultCode, CTExam; } CTExamRecord;
    struct HSExamRow : ServiceRates { QString ResultCode, HSExam; } HSExamRecord;
    struct LabExamRow : ServiceRates { QString ResultCode, LabExam, LabSectionID; } LabExamRecord;
    struct NuclearExamRow : ServiceRates { QString ResultCode, NuclearExam; } NuclearExamRecord;
    struct PTExamRow : ServiceRates { QString ResultCode, PTExam; } PTExamRecord;
    struct RTSExamRow : ServiceRates { QString ResultCode, RTSExam; } RTSExamRecord;
    struct UltrasoundRow : ServiceRates { QString ResultCode, UltraExam; } UltrasoundRecord;
    struct XrayExamRow : ServiceRates { QString ResultCode, XrayExam; } XrayExamRecord;

    // Kind 16: the dosages (BUILD_FILE..tbCoDosage), found and offered as the examinations are;
    // Frequency is the usual quantity of one dose.
    struct DosageRow {
        QString ResultCode, Dosage, Frequency;
    } DosageRecord;

    // Kind 6: the diets, the list's search box holding the key (every diet stays on the list
    // when the search box is cleared); the pick is DietRecord.
    struct DietRow {
        QString Diet;       // name
        QString ResultCode; // diet code
        QString Remarks;
    } DietRecord;

private:
    bool searchDoctor(const QString &key);
    bool searchOtherRevenue(const QString &key);
    bool searchDiet(const QString &key);
    // One examination kind or the dosages: the found or picked row's code, name and the texts
    // after them (the rates, or the frequency); false when none.
    struct Found {
        QString code, name;
        QVariantList rest;
    };
    bool searchCoded(int kind, const QString &key, Found &found);
    db::Database &database();

    bool m_initialised = false;
protected:
    components::ComponentEnv &m_env;
};

} // namespace Dernival
