/*
 * A modal dialog that collects the admitting diagnosis, chief complaints and diet for the chart's
 * admission. It starts filled from that admission's history and the chart's diet box. The diet
 * name can be typed or picked from the diet list; the "..." button and Enter in the name box both
 * go through SearchDiet. A pick also fills the hidden code box, and any hand edit of the name
 * clears that code. Save needs a non-blank name and a code. Only a successful history update
 * copies the texts back into the chart and accepts the dialog; Cancel rejects it and stores
 * nothing.
 */
#include "chart/frame/frmCheckData.h"

#include "chart/frame/PatientRecord.h"
#include "chart/frame/frmFinal.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

namespace {
using ui::place;
} // namespace

frmCheckData::frmCheckData(shell::AppState &app, frmFinal &chart, QWidget *parent)
    : QDialog(parent), m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("frmCheckData"));
    setWindowTitle(QStringLiteral("Please Enter the Missing Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes are given in twips and converted, so the dialog keeps its design proportions and
    // cannot be resized.
    setFixedSize(ui::twips(6600), ui::twips(4920));

    const char *frames[] = {"Admitting Diagnosis", "Chief Complaints"};
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QGroupBox(QString::fromLatin1(frames[i]), this);
        // The two text frames stack 1740 twips apart: the first has its top at 60, the second at
        // 1800, and each is 1680 tall.
        place(frame, 120, 60 + i * 1740, 6360, 1680);
        txtEntry[size_t(i)] = new QPlainTextEdit(frame);
        txtEntry[size_t(i)]->setObjectName(QStringLiteral("txtEntry(%1)").arg(i));
        txtEntry[size_t(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        place(txtEntry[size_t(i)], 120, 270, 6120, 1290);
    }
    auto *dietFrame = new QGroupBox(QStringLiteral("Diet Name"), this);
    place(dietFrame, 120, 3540, 6360, 720);
    // Both diet boxes share one geometry; only the name box is ever shown, and the code box just
    // carries the picked code to save().
    for (int i = 0; i < 2; ++i) {
        txtDiet[size_t(i)] = new QLineEdit(dietFrame);
        txtDiet[size_t(i)]->setObjectName(QStringLiteral("txtDiet(%1)").arg(i));
        place(txtDiet[size_t(i)], 120, 270, 5640, 315);
    }
    ui::KeyRules::upperCase(txtDiet[DietName]);
    txtDiet[DietCode]->setReadOnly(true);
    txtDiet[DietCode]->hide();
    cmdDiet = new QPushButton(QStringLiteral("..."), dietFrame);
    cmdDiet->setObjectName(QStringLiteral("cmdDiet"));
    // Buttons that are not auto-default do not take the Enter key, so Enter in the name box
    // reaches the event filter's diet search instead.
    cmdDiet->setAutoDefault(false);
    place(cmdDiet, 5820, 270, 420, 315);
    const char *captions[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[size_t(i)]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        cmdOption[size_t(i)]->setAutoDefault(false);
        place(cmdOption[size_t(i)], 3660 + i * 1485, 4380, 1335, 375);
        // The index follows the Option enum: 0 saves and 1 cancels.
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    connect(cmdDiet, &QPushButton::clicked, this, &frmCheckData::SearchDiet);
    // A name typed over the picked one is no longer the picked diet.
    connect(txtDiet[DietName], &QLineEdit::textEdited, txtDiet[DietCode], &QLineEdit::clear);
    txtDiet[DietName]->installEventFilter(this);
    ui::KeyRules::discardApostrophe(this);

    // Load: the history of the chart's own admission, read anew, and the chart's diet.
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    // The entry boxes are filled only when the chart's admission number validates; otherwise they
    // stay empty for typing.
    if (search.ValidateAdmission(chart.txtId->text().trimmed())) {
        txtEntry[AdmittingDiagnosis]->setPlainText(search.Admission().History.AdmittingDiagnosis);
        txtEntry[ChiefComplaints]->setPlainText(search.Admission().History.ChiefComplaint);
    }
    // Only the name comes from the chart and the code box stays empty, so Save opens the diet list
    // before anything can be stored.
    txtDiet[DietName]->setText(chart.txtAdiet->text());
}

void frmCheckData::SearchDiet()
{
    ui::guardAction(m_app.ui(), chartFailure(), [this] {
        Dernival::clsCodeSearch &search = *m_app.CodeSearch;
        // A search that finds or picks nothing leaves both boxes as they were.
        if (search.SearchListing(Dernival::clsCodeSearch::Diet, txtDiet[DietName]->text())) {
            txtDiet[DietName]->setText(search.DietRecord.Diet);
            txtDiet[DietCode]->setText(search.DietRecord.ResultCode);
        }
    });
}

bool frmCheckData::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDiet[DietName] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SearchDiet();
            // The key is consumed so the dialog never sees this Enter as a request to accept or
            // close.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCheckData::cmdOption_Click(int index)
{
    if (index == Cancel) {
        reject();
        return;
    }
    // Any index other than Cancel saves.
    save();
}

void frmCheckData::save()
{
    // A name made only of spaces counts as blank.
    if (txtDiet[DietName]->text().trimmed().isEmpty()) {
        m_app.ui().message(QStringLiteral("Can't save a blank diet!"), ui::Buttons::OK, ui::Icon::Exclamation,
                           QStringLiteral("Notification"));
        return;
    }
    if (txtDiet[DietCode]->text().isEmpty()) {
        // A name that was not picked from the list has no code to store: the list is offered.
        SearchDiet();
        // Nothing is stored on this click even when the list fills a code; the user presses Save
        // again.
        return;
    }
    // A failure stores nothing; what was typed stays for another try.
    if (!ui::guardAction(m_app.ui(), chartFailure(), [&] {
            UpdatePatientHistory(m_app.db(), m_chart.txtId->text(), txtDiet[DietCode]->text(),
                                 txtEntry[AdmittingDiagnosis]->toPlainText(), txtEntry[ChiefComplaints]->toPlainText());
        }))
        return;
    // The admitting diagnosis goes to both the profile box and the header's diagnosis box; the
    // header's diet box gets the name, not the code.
    m_chart.txtADMDiagnosis->setText(txtEntry[AdmittingDiagnosis]->toPlainText());
    m_chart.txtDiagnosis->setText(txtEntry[AdmittingDiagnosis]->toPlainText());
    m_chart.txtChiefComplaints->setText(txtEntry[ChiefComplaints]->toPlainText());
    m_chart.txtAdiet->setText(txtDiet[DietName]->text());
    accept();
}

} // namespace chart
