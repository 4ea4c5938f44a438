#pragma once
// The remarks list: a pick list of the standard remarks. A double-click or Enter on a row
// leaves its remark in SelectedRemarks and closes; the exit picture closes without a pick.

#include "shell/PickListDialog.h"

#include <QString>

#include <optional>

class QTableWidget;
class QToolButton;

namespace shell {

class AppState;

class frmCMRemarks : public PickListDialog {
    Q_OBJECT
public:
    explicit frmCMRemarks(AppState &app, QWidget *parent = nullptr);

    // Shows the list modally through the Ui service; the picked remark, or nothing when it was
    // closed without a pick.
    static std::optional<QString> Pick(AppState &app, QWidget *parent = nullptr);

    QString CMRemarks() const { return m_cmRemarks; }
    void setCMRemarks(const QString &value) { m_cmRemarks = value; }
    QString CMRemarksID() const { return m_cmRemarksID; }
    void setCMRemarksID(const QString &value) { m_cmRemarksID = value; }
    QString SelectedRemarks() const { return m_selectedRemarks; }

protected:
    void showEvent(QShowEvent *event) override;
    void pick() override;

private:
    void loadList();

    QString m_cmRemarks, m_cmRemarksID, m_selectedRemarks;
    QTableWidget *mshFlexCMRemarks;
    QToolButton *picExit;
};

} // namespace shell
