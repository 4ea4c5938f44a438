/*
 * A modal, frameless chooser that sits in front of the pharmacy request entry. The constructor
 * builds a title band and three buttons, and every button sends its own index to cmdRequest_Click.
 * Index 1 runs AccountOpenForPharmacy under the UI's action guard and opens frmPHEntry only when
 * that check returns true. Index 2 closes the chooser. The only other way out, Escape, is
 * swallowed by keyPressEvent.
 */
#include "pharmacy/frmPharmacyRequest.h"

#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "pharmacy/frmPHEntry.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "ui/ActionGuard.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pharmacy {

frmPharmacyRequest::frmPharmacyRequest(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent)
    : QDialog(parent), m_app(app), m_patient(patient)
{
    setObjectName(QStringLiteral("frmPharmacyRequest"));
    // No caption and no close box: Exit closes it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFont(ui::arial(9.75));
    // The size is fixed, so the title band below can span the full 2715 width and the buttons can
    // keep their set places.
    setFixedSize(ui::twips(2715), ui::twips(1575));
    move(ui::twips(7065), ui::twips(2160));

    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("Shape1"));
    band->setAutoFillBackground(true);
    QPalette blue = band->palette();
    blue.setColor(QPalette::Window, ui::vbColor(0x00FF0000));
    band->setPalette(blue);
    ui::place(band, 0, 0, 2715, 375);

    lblPharmacy = new QLabel(QStringLiteral("Pharmacy Request Entry"), this);
    lblPharmacy->setObjectName(QStringLiteral("lblPharmacy"));
    // Arial 11.25 bold, made smaller where this system's Arial runs wider than the band.
    QFont title = ui::arial(11.25, true);
    // Shrinks the title in quarter points until it fits the label's 2595 width, never going below
    // 8. Starting at 11.25, thirteen steps at most reach exactly 8.0, where the loop stops even if
    // the text is still too wide.
    while (title.pointSizeF() > 8 && QFontMetrics(title).horizontalAdvance(lblPharmacy->text()) > ui::twips(2595))
        title.setPointSizeF(title.pointSizeF() - 0.25);
    lblPharmacy->setFont(title);
    QPalette yellow = lblPharmacy->palette();
    yellow.setColor(QPalette::WindowText, ui::vbColor(0x0000FFFF));
    lblPharmacy->setPalette(yellow);
    ui::place(lblPharmacy, 60, 60, 2595, 315);

    const char *captions[] = {"Transcription Request Entry", "Charge Request Entry", "Exit"};
    // Buttons 0 and 1 share the top 480, so the transcription button lies under the charge button;
    // it is hidden and disabled below.
    const int tops[] = {480, 480, 1020};
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = ui::button(QStringLiteral("cmdRequest(%1)").arg(i), QString::fromLatin1(captions[i]), this,
                                    120, tops[i], 2475, 435);
        b->setFont(ui::arial(9));
        // i is captured by value, so each button reports its own index rather than the loop's
        // final value.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdRequest_Click(i); });
        // Stored by index, so cmdRequest[i] is the button that calls cmdRequest_Click(i).
        cmdRequest[size_t(i)] = b;
    }
    cmdRequest[0]->setVisible(false);
    cmdRequest[0]->setEnabled(false);
}

void frmPharmacyRequest::keyPressEvent(QKeyEvent *event)
{
    // Only Escape is dropped; every other key gets the dialog's usual handling.
    if (event->key() == Qt::Key_Escape)
        return; // only Exit closes it
    QDialog::keyPressEvent(event);
}

void frmPharmacyRequest::cmdRequest_Click(int index)
{
    if (index == 2) {
        accept();
        return;
    }
    // Index 0, and any index other than 1 or 2, does nothing even when called directly.
    if (index != 1)
        return; // the transcription notes are not reachable
    // Starts false, so a check that throws inside the guard leaves the entry window unopened.
    bool open = false;
    ui::guardAction(m_app.ui(), [&] { open = AccountOpenForPharmacy(); });
    if (!open)
        return;
    // Opened as a child of the chooser. The chooser stays open after the entry window returns, so
    // the user leaves through Exit.
    frmPHEntry entry(m_app, m_patient, this);
    m_app.ui().exec(entry);
}

bool frmPharmacyRequest::AccountOpenForPharmacy()
{
    // Raised as a database error so that the caller's action guard reports it like a failed read.
    if (!m_app.PatientSearch)
        throw db::DbError(QStringLiteral("The patient search is not loaded."));
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    // A trimmed number ending in 'B' marks an out-patient visit, which is looked up by hospital
    // number and visit; any other number is an admission.
    const QString idNum = m_patient.txtId.trimmed();
    bool found;
    QDateTime billed;
    bool cashBasis;
    if (idNum.endsWith(QLatin1Char('B'))) {
        Calvento::OutPatientVisit &visit = search.PatientClass().clsOutPatient();
        found = visit.OpenOutPatient(m_patient.txtPno.trimmed(), idNum);
        billed = visit.BillingDate();
        // An out-patient visit counts as cash basis when its classification is "A".
        cashBasis = shell::GetOPDClassification(m_app, idNum) == QLatin1String("A");
    } else {
        found = search.ValidateAdmission(idNum);
        billed = search.Admission().BillingDate;
        // An admission counts as cash basis when its OkeyPH flag is not set.
        cashBasis = !search.Admission().OkeyPH;
    }
    // The closed-account test comes first. A found account with a valid billing date gets only the
    // closed message, even when it is also on cash basis.
    if (found && billed.isValid()) {
        m_app.ui().message(QStringLiteral("The patient's account has already been closed . ") +
                               QStringLiteral("If you have charges to make, notify the Billing staff") +
                               QStringLiteral(" immediately for further instructions....."),
                           ui::Buttons::OK, ui::Icon::Exclamation, QString());
        return false;
    }
    // An admission that cannot be read is refused as one on cash basis: nothing of another
    // patient's admission decides.
    if (!found || cashBasis) {
        m_app.ui().message(QStringLiteral("The patient's account has been placed under cash basis ") +
                               QStringLiteral("for ( Pharmacy Charges ) by the Billing Officer. ") +
                               QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately "
                                              "for further instructions."),
                           ui::Buttons::OK, ui::Icon::Exclamation, QStringLiteral("Message"));
        return false;
    }
    // Reached only for a found, unbilled account that is not on cash basis.
    return true;
}

} // namespace pharmacy
