/*
 * A modal list of an admission's transcription notes with their status. Form_Load fills the grid
 * from TranscriptionStatus and enables the grid and Revoke only when there is a note. A double
 * click or Revoke runs Revoke: the note is refused by RevokeRefusal on its status text, and
 * otherwise needs a yes, an approving user and a guarded RevokeTranscriptionNotes. The list is
 * then loaded again.
 */
#include "pharmacy/frmTranscriptionStatus.h"

#include "pharmacy/Transcriptions.h"
#include "shell/AppState.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace pharmacy {

namespace {

// The STATUS column in the format string that Form_Load sets up.
constexpr int kStatusCol = 7;

} // namespace

frmTranscriptionStatus::frmTranscriptionStatus(shell::AppState &app, const chart::ChartPatient &patient,
                                               QWidget *parent)
    : QDialog(parent), m_app(app), m_patient(patient)
{
    setObjectName(QStringLiteral("frmTranscriptionStatus"));
    setWindowTitle(QStringLiteral("Transcription Status"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(ui::twips(11565), ui::twips(6645));

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    ui::place(frame, 60, 0, 11475, 6075);
    MSHFlexAssess = new ui::FlexGrid(frame);
    MSHFlexAssess->setObjectName(QStringLiteral("MSHFlexAssess"));
    ui::place(MSHFlexAssess, 60, 180, 11355, 5835);
    // A double click on the list does the same as the Revoke button.
    connect(MSHFlexAssess, &ui::FlexGrid::dblClick, this, [this] { Revoke(); });

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(ui::twips(420)));
    ui::place(Image1, 960, 6120, 480, 480);
    lblMessage = ui::caption(QStringLiteral("Double Click the Request to Cancel / Revoke the request."), this, 1500,
                             6300, 5355, 315);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));

    const char *captions[] = {"&Revoke", "&Exit"};
    const int lefts[] = {8940, 10320};
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(captions[i]),
                                          this, lefts[i], 6180, 1215, 435);
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    Form_Load();
}

void frmTranscriptionStatus::Form_Load()
{
    ui::FlexGrid &g = *MSHFlexAssess;
    // Eight columns and two rows: one header row and one data row for the fill to start on.
    g.Clear();
    g.setCols(8);
    g.setRows(2);
    g.setFormatString(QStringLiteral(" |<TRANSNUM|^PATIENT NAME |<CODE|<DESCRIPTION|<ASSESS #|<AMOUNT|<STATUS"));
    // The codes column fits six characters (MED004).
    const int widths[] = {1, 1000, 3500, 750, 2500, 1000, 1, 2000};
    for (int c = 0; c < 8; ++c)
        g.setColWidth(c, widths[c]);
    // Left empty when the read fails inside the guard, so the fill writes no notes.
    std::vector<QVariantList> notes;
    ui::guardAction(m_app.ui(), [&] { notes = TranscriptionStatus(m_app, m_patient.txtId); });
    g.fill(notes, 1);
    const bool any = g.Rows() > 1;
    // The list and Revoke are usable only when the grid has more than its header row.
    g.setEnabled(any);
    cmdOption[0]->setEnabled(any);
}

void frmTranscriptionStatus::Revoke()
{
    ui::FlexGrid &g = *MSHFlexAssess;
    const int row = g.Row();
    // Ignores a disabled list and any row outside the data rows, such as the header.
    if (!g.isEnabled() || row < g.FixedRows() || row >= g.Rows())
        return;
    // A non-empty refusal for this status stops the revoke before any question is asked.
    const QString refusal = RevokeRefusal(g.TextMatrix(row, kStatusCol));
    if (!refusal.isEmpty()) {
        m_app.ui().warning(refusal, QStringLiteral("Message"));
        return;
    }
    if (!m_app.ui().askYesNo(QStringLiteral("Are you sure to revoke?")))
        return;
    // The revoke is recorded in the name of the user who approves it; no approval, no revoke.
    const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
    // No approval, or one without a user ID, ends the revoke silently.
    if (!approval || approval->userId.isEmpty())
        return;
    // The item code (column 3) and the assessment number (column 5) name the note being revoked.
    const QString code = g.TextMatrix(row, 3), number = g.TextMatrix(row, 5);
    QString meanwhile;
    // The guard returns true only when the revoke finished, and only then is the list reloaded.
    if (ui::guardAction(m_app.ui(), [&] {
            meanwhile = RevokeTranscriptionNotes(m_app, m_patient.txtId, code, number, approval->userId);
        })) {
        // Processed or revoked elsewhere since the list was read: told so, and the list shows it.
        if (!meanwhile.isEmpty())
            m_app.ui().warning(meanwhile, QStringLiteral("Message"));
        Form_Load();
    }
}

void frmTranscriptionStatus::cmdOption_Click(int index)
{
    // 0 is Revoke and 1 is Exit; any other index does nothing.
    if (index == 0)
        Revoke();
    else if (index == 1)
        accept();
}

} // namespace pharmacy
