#include "chart/frame/frmCheckData.h"

#include "chart/frame/PatientRecord.h"
#include "chart/frame/frmFinal.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Ui.h"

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
    setFixedSize(ui::twips(6600), ui::twips(4920));

    const char *frames[] = {"Admitting Diagnosis", "Chief Complaints"};
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QGroupBox(QString::fromLatin1(frames[i]), this);
        place(frame, 120, 60 + i * 1740, 6360, 1680);
        txtEntry[size_t(i)] = new QPlainTextEdit(frame);
        txtEntry[size_t(i)]->setObjectName(QStringLiteral("txtEntry(%1)").arg(i));
        txtEntry[size_t(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        place(txtEntry[size_t(i)], 120, 270, 6120, 1290);
    }
    auto *dietFrame = new QGroupBox(QStringLiteral("Diet Name"), this);
    place(dietFrame, 120, 3540, 6360, 720);
    for (int i = 0; i < 2; ++i) {
        txtDiet[size_t(i)] = new QLineEdit(dietFrame);
        txtDiet[size_t(i)]->setObjectName(QStringLiteral("txtDiet(%1)").arg(i));
        place(txtDiet[size_t(i)], 120, 270, 5640, 315);
    }
    ui::KeyRules::upperCase(txtDiet[0]);
    txtDiet[1]->setReadOnly(true);
    txtDiet[1]->hide();
    cmdDiet = new QPushButton(QStringLiteral("..."), dietFrame);
    cmdDiet->setObjectName(QStringLiteral("cmdDiet"));
    cmdDiet->setAutoDefault(false);
    place(cmdDiet, 5820, 270, 420, 315);
    const char *captions[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[size_t(i)]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        cmdOption[size_t(i)]->setAutoDefault(false);
        place(cmdOption[size_t(i)], 3660 + i * 1485, 4380, 1335, 375);
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    connect(cmdDiet, &QPushButton::clicked, this, &frmCheckData::SearchDiet);
    // A name typed over the picked one is no longer the picked diet.
    connect(txtDiet[0], &QLineEdit::textEdited, txtDiet[1], &QLineEdit::clear);
    txtDiet[0]->installEventFilter(this);
    ui::KeyRules::discardApostrophe(this);

    // Load: the history of the chart's own admission, read anew, and the chart's diet.
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    if (search.ValidateAdmission(chart.txtId->text().trimmed())) {
        txtEntry[0]->setPlainText(search.Admission().History.AdmittingDiagnosis);
        txtEntry[1]->setPlainText(search.Admission().History.ChiefComplaint);
    }
    txtDiet[0]->setText(chart.txtAdiet->text());
}

void frmCheckData::SearchDiet()
{
    try {
        Dernival::clsCodeSearch &search = *m_app.CodeSearch;
        if (search.SearchListing(Dernival::clsCodeSearch::Diet, txtDiet[0]->text())) {
            txtDiet[0]->setText(search.DietRecord.Diet);
            txtDiet[1]->setText(search.DietRecord.ResultCode);
        }
    } catch (const db::DbError &e) {
        m_app.ui().message(ui::Ui::failureText(e.text()), ui::Buttons::OK, ui::Icon::Critical,
                           QStringLiteral("Notification"));
    }
}

bool frmCheckData::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDiet[0] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SearchDiet();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCheckData::cmdOption_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    save();
}

void frmCheckData::save()
{
    if (txtDiet[0]->text().trimmed().isEmpty()) {
        m_app.ui().message(QStringLiteral("Can't save a blank diet!"), ui::Buttons::OK, ui::Icon::Exclamation,
                           QStringLiteral("Notification"));
        return;
    }
    if (txtDiet[1]->text().isEmpty()) {
        // A name that was not picked from the list has no code to store: the list is offered.
        SearchDiet();
        return;
    }
    try {
        UpdatePatientHistory(m_app.db(), m_chart.txtId->text(), txtDiet[1]->text(), txtEntry[0]->toPlainText(),
                             txtEntry[1]->toPlainText());
    } catch (const db::DbError &e) {
        // Nothing is stored; what was typed stays for another try.
        m_app.ui().message(ui::Ui::failureText(e.text()), ui::Buttons::OK, ui::Icon::Critical,
                           QStringLiteral("Notification"));
        return;
    }
    m_chart.txtADMDiagnosis->setText(txtEntry[0]->toPlainText());
    m_chart.txtDiagnosis->setText(txtEntry[0]->toPlainText());
    m_chart.txtChiefComplaints->setText(txtEntry[1]->toPlainText());
    m_chart.txtAdiet->setText(txtDiet[0]->text());
    accept();
}

} // namespace chart
