#pragma once
// The code picker: a modal list of codes and descriptions over one of a fixed set of named
// queries. The caller names the query and its arguments, never SQL text; the user picks a row and
// the picker leaves its code in ResultCode with Valid true. Cancel, Esc and the close box leave
// Valid false.

#include "shell/PickerLookups.h"

#include <QDialog>
#include <QString>
#include <QVariantList>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui { class FlexGrid; }

namespace shell {

class AppState;

class frmSearchCodes : public QDialog {
    Q_OBJECT
public:
    explicit frmSearchCodes(AppState &app, QWidget *parent = nullptr);

    // Shows the picker over the query, captioned, modally through the Ui service; the picked
    // code, or nothing when it was left without a pick.
    static std::optional<QString> Pick(AppState &app, PickerQuery query, const QVariantList &args,
                                       const QString &caption, QWidget *parent = nullptr);

    // Set before showing.
    QString SearchCaption;
    PickerQuery Query = PickerQuery::PackageCodes;
    QVariantList QueryArgs;
    QString Criteria;
    bool DisableSearch = false;
    // Read after showing.
    QString ResultCode;
    bool Valid = false;

    // Lists the query's rows again with the current Criteria.
    void RunCodeQuery();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pick();
    void searchChanged(const QString &text);
    bool hasRows() const;

    AppState &m_app;
    bool m_typed = false;
    QLabel *lblHospital;
    QLabel *lblSTitle;
    QLabel *lblTitle;
    QLineEdit *txtSearchStr;
    ui::FlexGrid *grdDispWindow;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;
};

// Checks typed codes against the hospital's code lists; an empty code opens the picker over the
// list. Each answers the code as typed when the list holds it, "" after its "does not exist."
// message when it does not, and the picked code (or "") when nothing was typed.
class clsRevenueCode {
public:
    explicit clsRevenueCode(AppState &app, QWidget *parent = nullptr) : m_app(app), m_parent(parent) {}

    QString ValidateRevenue(const QString &code);
    QString ValidatePackageCode(const QString &code);
    QString ValidateNursePackageCode(const QString &code);

private:
    QString validate(PickerQuery query, const QVariantList &args, const QString &code, const QString &missing,
                     const QString &caption);

    AppState &m_app;
    QWidget *m_parent;
};

} // namespace shell
