/*
 * A dialog that shows the patient's precautions read-only and lets a user change them. The Edit
 * button unlocks the text and becomes Save. Save asks for confirmation, has one user approve, and
 * stores the text through SavePrecautions. Only a successful store closes the dialog with accept;
 * Close always rejects it.
 */
#include "chart/precautions/frmPrecautions.h"

#include "chart/precautions/Precautions.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "shell/frmTransaction_UserValidation.h"
#include "shell/modLogs.h"
#include "ui/ActionGuard.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace chart {

namespace {
using ui::place;
} // namespace

frmPrecautions::frmPrecautions(shell::AppState &app, const QString &idNum, QWidget *parent)
    : QDialog(parent), m_app(app), m_idNum(idNum)
{
    setObjectName(QStringLiteral("frmPrecautions"));
    setWindowTitle(QStringLiteral("Precautions Entry"));
    // Only a title bar is shown, with no close, minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The height is 3810 minus 400 twips.
    setFixedSize(ui::twips(7200), ui::twips(3810 - 400));

    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("picBand"));
    band->setAutoFillBackground(true);
    QPalette grey = band->palette();
    grey.setColor(QPalette::Window, ui::vbColor(0x00E0E0E0));
    band->setPalette(grey);
    place(band, 0, 0, 7200, 615);
    auto *icon = new QLabel(band);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    place(icon, 120, 60, 495, 495);
    auto *prompt = new QLabel(QStringLiteral("Please review the precautions that should be taken for the patient."), band);
    place(prompt, 720, 180, 6300, 255);

    auto *caption = new QLabel(QStringLiteral("Precaution details:"), this);
    caption->setObjectName(QStringLiteral("lblDetails"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setStyleSheet(QStringLiteral("color: #0000ff;"));
    place(caption, 120, 720, 3000, 255);

    txtPrecautions = new QPlainTextEdit(this);
    txtPrecautions->setObjectName(QStringLiteral("txtPrecautions"));
    txtPrecautions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPrecautions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtPrecautions->setReadOnly(true);
    place(txtPrecautions, 120, 1000, 6960, 1700);

    const char *captions[] = {"Close", "Edit"};
    for (int i = 0; i < 2; ++i) {
        cmdBtn[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdBtn[i]->setObjectName(QStringLiteral("cmdBtn(%1)").arg(i));
        // No button becomes the dialog's default, so pressing Enter doesn't click Close or Save.
        cmdBtn[i]->setAutoDefault(false);
        connect(cmdBtn[i], &QPushButton::clicked, this, [this, i] { cmdBtn_Click(i); });
    }
    // Edit sits left of Close on the same row.
    place(cmdBtn[1], 4680, 2820, 1150, 375);
    place(cmdBtn[0], 5930, 2820, 1150, 375);

    // Read once at construction; the dialog doesn't reload the precautions afterward.
    txtPrecautions->setPlainText(shell::GetPrecautions(m_app, m_idNum));
}

void frmPrecautions::cmdBtn_Click(int index)
{
    // Close drops any unsaved edit.
    if (index == 0) {
        reject();
        return;
    }
    // The caption holds the state. The first click unlocks the text, and every later click saves,
    // including after a save that failed or was declined.
    if (cmdBtn[1]->text() == QLatin1String("Edit")) {
        txtPrecautions->setReadOnly(false);
        txtPrecautions->setFocus();
        cmdBtn[1]->setText(QStringLiteral("Save"));
        return;
    }
    save();
}

void frmPrecautions::save()
{
    ui::guardAction(m_app.ui(), {.yourDepartment = true}, [this] {
        // Answering No leaves the dialog open and editable.
        if (m_app.ui().message(QStringLiteral("You are about to save the changes made. Do you want to continue?"),
                               ui::Buttons::YesNo, ui::Icon::Information,
                               QStringLiteral("Confirmation")) != ui::Answer::Yes)
            return;
        // Only one approval attempt is made; when it fails, the text stays as typed.
        const auto approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (!approval)
            return;
        const QString text = txtPrecautions->toPlainText();
        const QString idNum = m_idNum;
        // The approving user's ID, not the logged-in user's, goes into the station log.
        if (!SavePrecautions(m_app, idNum, text, approval->userId)) {
            // No history row to hold them: nothing was stored.
            m_app.ui().message(ui::Ui::failureText(QStringLiteral("The precautions were not saved: the patient has "
                                                                  "no history record."),
                                                   true),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
            return;
        }
        m_app.ui().message(QStringLiteral("Successfully updated precautions for the patient."), ui::Buttons::OK,
                           ui::Icon::Information, QStringLiteral("Notification"));
        // Reached only after the write succeeded.
        accept();
    });
}

} // namespace chart
