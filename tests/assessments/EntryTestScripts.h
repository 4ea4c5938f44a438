#pragma once
// The cash and clinical assessment windows keyed into, and scripts of the dialogs an assessment
// entry opens, for the tests of the entry windows.

#include "assessments/PsiReadingDialog.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "support/EntryDriver.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace testing_support {

// The reading dialog of tank 9 with the readings "initial/last", left by Save or by Exit.
inline auto psiReading(const QString &readings, bool save)
{
    return [readings, save](QDialog &d) {
        auto &reading = static_cast<assessments::frmPSIReading &>(d);
        reading.txtTank->setText(QStringLiteral("9"));
        reading.LookUpTank();
        reading.txtInitialReading->setText(readings.section(QLatin1Char('/'), 0, 0));
        reading.txtLastReading->setText(readings.section(QLatin1Char('/'), 1));
        reading.lblExit_Click(save ? 1 : 0);
    };
}

} // namespace testing_support

namespace assessment_testing {

// The cash assessment window for a patient (an in-patient of room X401 unless told), with the
// components start-up gives the program.
struct CashEntry : testing_support::EntryDriver<assessments::frmCashAssessment> {
    explicit CashEntry(const QString &idNum = QStringLiteral("2026-001205"), bool showAmount = true, bool stat = false)
    {
        if (!showAmount)
            testing_support::hideAmounts(f);
        testing_support::loadEntryComponents(f);
        w = std::make_unique<assessments::frmCashAssessment>(*f.app);
        f.app->IsStat = stat;
        for (const char *code : {"KV", "KC", "KS", "MD", "OX", "PH", "HS"})
            w->lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        w->txtId->setText(idNum);
        w->txtRoom->setText(idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("ER/OPD") : QStringLiteral("X401"));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the cash assessment window did not become active");
        f.ui.clear();
    }
};

// The clinical assessment window for a patient (an in-patient of room X401 unless told), with the
// components start-up gives the program; every remarks dialog is answered "FASTING" with its
// specimen as it chose.
struct ClinicalEntry : testing_support::EntryDriver<assessments::frmAssessmentClinical> {
    explicit ClinicalEntry(const QString &idNum = QStringLiteral("2026-001205"), bool stat = false)
    {
        rowNumber = [](int r) { return QString::number(r); };
        testing_support::loadEntryComponents(f);
        w = std::make_unique<assessments::frmAssessmentClinical>(*f.app);
        f.app->IsStat = stat; // after the load, which reads the settings
        w->steps.loadList = nullptr;
        for (const char *code : {"LB", "XR", "US", "HS", "CS", "MD", "OX", "OR"})
            w->lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        w->txtId->setText(idNum);
        w->txtRoom->setText(idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("ER/OPD") : QStringLiteral("X401"));
        f.ui.onDialog(QStringLiteral("frmClinicalAssessmentRemarks"), [](QDialog &d) {
            auto &dialog = static_cast<assessments::frmClinicalAssessmentRemarks &>(d);
            QTest::keyClicks(dialog.txtRemarks, "FASTING");
            dialog.cmdOption->click();
        });
        w->show();
        f.ui.clear();
    }
};

} // namespace assessment_testing
