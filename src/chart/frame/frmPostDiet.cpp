/*
 * Dialog that posts a new diet for the chart's admission. The constructor lays out the widgets in
 * twips, shows the chart's diet as the old one, and loads the code and remarks on record. A diet
 * is chosen through SearchDiet, which runs from "...", from Enter in the new diet box, or when
 * focus leaves that box; a pick fills the name, the hidden code and the remarks. Saving needs a
 * code, appends the diet with the server time and the user's name, then copies the new name into
 * the chart's diet box and closes.
 */
#include "chart/frame/frmPostDiet.h"

#include "chart/frame/PatientRecord.h"
#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

namespace {
using ui::place;
} // namespace

frmPostDiet::frmPostDiet(shell::AppState &app, frmFinal &chart, QWidget *parent)
    : QDialog(parent), m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("frmPostDiet"));
    setWindowTitle(QStringLiteral("Post New Diet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twips(6240), ui::twips(3540));

    auto label = [this](const char *text, int top) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        place(l, 120, top, 1000, 255);
    };
    label("Old Diet", 180);
    txtOldDiet = new QLineEdit(this);
    txtOldDiet->setObjectName(QStringLiteral("txtOldDiet"));
    txtOldDiet->setReadOnly(true);
    place(txtOldDiet, 1200, 120, 4860, 315);
    label("New Diet", 600);
    txtNewDiet = new QLineEdit(this);
    txtNewDiet->setObjectName(QStringLiteral("txtNewDiet"));
    place(txtNewDiet, 1200, 540, 4440, 315);
    ui::KeyRules::upperCase(txtNewDiet);
    cmdSearchDiet = new QPushButton(QStringLiteral("..."), this);
    cmdSearchDiet->setObjectName(QStringLiteral("cmdSearchDiet"));
    place(cmdSearchDiet, 5700, 540, 360, 315);
    txtDietCode = new QLineEdit(this);
    txtDietCode->setObjectName(QStringLiteral("txtDietCode"));
    txtDietCode->setReadOnly(true);
    // Hidden holder for the diet code from the record or from a pick; save checks it before
    // posting.
    txtDietCode->hide();
    label("Remarks", 1020);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtRemarks, 1200, 960, 4860, 1500);
    chkExtraMeal = new QCheckBox(QStringLiteral("Extra Meal"), this);
    chkExtraMeal->setObjectName(QStringLiteral("chkExtraMeal"));
    place(chkExtraMeal, 1200, 2580, 1800, 255);
    const char *captions[] = {"Save New diet", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        // Command1[0] saves and Command1[1] cancels; each slot captures its own index i for
        // Command1_Click.
        Command1[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[size_t(i)]->setAutoDefault(false);
        place(Command1[size_t(i)], 2880 + i * 1620, 3000, 1560, 375);
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    cmdSearchDiet->setAutoDefault(false);
    connect(cmdSearchDiet, &QPushButton::clicked, this, [this] { SearchDiet(QString()); });
    txtNewDiet->installEventFilter(this);
    ui::KeyRules::discardApostrophe(this);

    // Load: the chart's diet, and the code and remarks on record for the admission.
    txtOldDiet->setText(chart.txtAdiet->text());
    QString dietCode, remarks;
    // With no diet on record, the code and remarks stay empty, so a save without a pick opens the
    // list instead.
    if (DietOnRecord(m_app.db(), chart.txtId->text(), dietCode, remarks)) {
        txtDietCode->setText(dietCode);
        txtRemarks->setPlainText(remarks);
    }
}

void frmPostDiet::Show(shell::AppState &app, frmFinal &chart)
{
    frmPostDiet dialog(app, chart, &chart);
    app.ui().exec(dialog);
}

void frmPostDiet::SearchDiet(const QString &text)
{
    // A call made while a search is still running returns at once. The flag is cleared after
    // guardAction returns.
    if (m_searching)
        return;
    m_searching = true;
    ui::guardAction(m_app.ui(), chartFailure(), [&] {
        Dernival::clsCodeSearch &search = *m_app.CodeSearch;
        if (search.SearchListing(Dernival::clsCodeSearch::Diet, text)) {
            txtNewDiet->setText(search.DietRecord.Diet);
            txtDietCode->setText(search.DietRecord.ResultCode);
            txtRemarks->setPlainText(search.DietRecord.Remarks);
            // Remembered so that leaving the box with the picked name unchanged does not search
            // again.
            m_pickedName = search.DietRecord.Diet;
        }
    });
    m_searching = false;
}

bool frmPostDiet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtNewDiet && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter searches with the typed text and is consumed, so it goes no further.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SearchDiet(txtNewDiet->text());
            return true;
        }
    }
    if (watched == txtNewDiet && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of the dialog looks the typed diet up; the two
        // buttons at the bottom and "..." (which opens the list itself) do not.
        QWidget *next = QApplication::focusWidget();
        // Example: after picking "SOFT DIET", typing "SOFT" and tabbing to the remarks searches
        // again, because the text differs. Leaving with "SOFT DIET" unchanged, or moving to a
        // bottom button or "...", does not search.
        const bool lookUp = next && next != txtNewDiet && isAncestorOf(next) && next != Command1[0] &&
                            next != Command1[1] && next != cmdSearchDiet &&
                            (m_pickedName.isEmpty() || txtNewDiet->text() != m_pickedName);
        if (lookUp)
            SearchDiet(txtNewDiet->text());
    }
    return QDialog::eventFilter(watched, event);
}

void frmPostDiet::Command1_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    save();
}

void frmPostDiet::save()
{
    if (txtDietCode->text().isEmpty()) {
        // No diet to post: the list is offered and nothing is saved.
        SearchDiet(QString());
        return;
    }
    // Stored as "Y" when checked and empty otherwise; ExtraMeal() returns it afterwards.
    m_extraMeal = chkExtraMeal->isChecked() ? QStringLiteral("Y") : QString();
    try {
        // The time comes from the server and is sent as month/day/year with a 12-hour clock and
        // AM/PM.
        const QDateTime now = m_app.GetServerDate();
        // Apostrophes in the remarks are stored as backticks.
        AppendDiet(m_app.db(), m_chart.txtId->text(), m_chart.txtPno->text(), txtDietCode->text(),
                   now.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")),
                   txtRemarks->toPlainText().replace(QLatin1Char('\''), QLatin1Char('`')),
                   m_app.CurrentUser->EmployeeName(), m_extraMeal);
    } catch (const db::DbError &e) {
        // Nothing is stored; the dialog stays open with what was entered.
        m_app.ui().message(QStringLiteral("Error While Saving New Diet  ") + e.text());
        return;
    }
    // The chart's diet box changes only after AppendDiet returns without error.
    m_chart.txtAdiet->setText(txtNewDiet->text());
    accept();
}

} // namespace chart
