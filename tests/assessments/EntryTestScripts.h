#pragma once
// Scripts of the dialogs an assessment entry opens, for the tests of both entry windows.

#include "assessments/PsiReadingDialog.h"
#include "components/Dernival/clsCodeSearch.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>

namespace testing_support {

// Picks `code` from a pick list, or closes it without a pick when `code` is empty.
inline auto pickFromList(const QString &code)
{
    return [code](QDialog &d) {
        if (code.isEmpty() || !static_cast<Dernival::frmCodeSearchList &>(d).pickCode(code))
            d.reject();
    };
}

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
