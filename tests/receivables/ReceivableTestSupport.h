#pragma once
// The receivable window in a test: opened for a picked patient and keyed into.

#include "receivables/frmRecievable.h"
#include "support/EntryDriver.h"

#include <QString>
#include <QTest>

#include <memory>

namespace receivables_testing {

// The receivable window for a picked patient (the in-patient of room X401 unless told; a visit
// number ends in "B"), with the components start-up gives the program.
struct ReceivableEntry : testing_support::EntryDriver<receivables::frmRecievable> {
    explicit ReceivableEntry(const QString &idNum = QStringLiteral("2026-001205"), bool showAmount = true,
                             bool priceEdit = false)
    {
        if (!showAmount)
            testing_support::hideAmounts(f);
        testing_support::loadEntryComponents(f);
        w = std::make_unique<receivables::frmRecievable>(*f.app);
        f.app->AllowPriceEdit = priceEdit;
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the receivable window did not become active");
        const bool visit = idNum.endsWith(QLatin1Char('B'));
        f.app->ReceivableHospNum = visit ? QStringLiteral("000903") : QStringLiteral("000105");
        f.app->ReceivableIDNum = idNum;
        w->LoadReceivablePatient();
        f.ui.clear();
    }
};

} // namespace receivables_testing
