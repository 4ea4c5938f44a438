#include "db/procedures/NumberArgs.h"

#include "db/Database.h"

#include <QLocale>

#include <cmath>

namespace db {

double numberArg(const QVariantList &args, int i)
{
    const QVariant v = args.value(i);
    if (v.isNull())
        return 0;
    double value = 0;
    if (v.typeId() != QMetaType::QString) {
        value = v.toDouble();
    } else {
        const QString text = v.toString().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        value = text.toDouble(&ok);
        if (!ok)
            throw DbError(QStringLiteral("\"%1\" is not a number.").arg(text));
    }
    // NaN and infinity fail here too, since std::isfinite is false for them.
    if (!std::isfinite(value) || std::fabs(value) > kBillLimit)
        throw DbError(QStringLiteral("%1 is more than a bill holds: a quantity, price or amount may be at most %2.")
                          .arg(QString::number(value, 'g', 17),
                               QLocale(QLocale::English, QLocale::UnitedStates).toString(kBillLimit, 'f', 2)));
    return value;
}

QString numberTextArg(const QVariantList &args, int i)
{
    const QVariant v = args.value(i);
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return QStringLiteral("");
    return numberText(numberArg(args, i));
}

QString numberText(double value) { return value == 0 ? QStringLiteral("0") : QString::number(value, 'g', 15); }

} // namespace db
