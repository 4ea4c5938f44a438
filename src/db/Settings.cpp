#include "db/Settings.h"

#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace db {

QString Settings::serverUrl(const QString &host, int port, const QString &database, const QString &user)
{
    QUrlQuery q;
    if (!host.isEmpty())
        q.addQueryItem(QStringLiteral("host"), host);
    q.addQueryItem(QStringLiteral("port"), QString::number(port));
    if (!user.isEmpty())
        q.addQueryItem(QStringLiteral("user"), user);
    return QStringLiteral("postgresql:///") + QString::fromLatin1(QUrl::toPercentEncoding(database)) +
           QLatin1Char('?') + q.toString(QUrl::FullyEncoded);
}

QString Settings::location() const
{
    if (!serverDatabase.isEmpty())
        return serverUrl(serverHost, serverPort, serverDatabase, serverUser);
    return databasePath;
}

Settings Settings::load(QSettings &s)
{
    Settings out;
    out.databasePath = s.value(QStringLiteral("database/path"), out.databasePath).toString();
    out.serverHost = s.value(QStringLiteral("database/host"), out.serverHost).toString();
    out.serverPort = s.value(QStringLiteral("database/port"), out.serverPort).toInt();
    out.serverDatabase = s.value(QStringLiteral("database/name"), out.serverDatabase).toString();
    out.serverUser = s.value(QStringLiteral("database/user"), out.serverUser).toString();
    const QString key = s.value(QStringLiteral("signin/scrambleKey"), out.scrambleKey).toString();
    if (!key.isEmpty())
        out.scrambleKey = key;
    bool ok = false;
    const int seed = s.value(QStringLiteral("signin/scrambleSeed"), out.scrambleSeed).toInt(&ok);
    if (ok && seed >= 0 && seed <= 255)
        out.scrambleSeed = seed;
    out.printToPdfFolder = s.value(QStringLiteral("printing/pdfFolder"), out.printToPdfFolder).toString();
    return out;
}

void Settings::save(QSettings &s) const
{
    s.setValue(QStringLiteral("database/path"), databasePath);
    s.setValue(QStringLiteral("database/host"), serverHost);
    s.setValue(QStringLiteral("database/port"), serverPort);
    s.setValue(QStringLiteral("database/name"), serverDatabase);
    s.setValue(QStringLiteral("database/user"), serverUser);
    s.setValue(QStringLiteral("signin/scrambleKey"), scrambleKey);
    s.setValue(QStringLiteral("signin/scrambleSeed"), scrambleSeed);
    s.setValue(QStringLiteral("printing/pdfFolder"), printToPdfFolder);
}

} // namespace db
