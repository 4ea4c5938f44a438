#include "support/Fixture.h"

#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/demo/DemoData.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace testing_support {

QDateTime defaultServerTime() { return QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)); }

QString templateDatabase(bool demoData)
{
    // Built once per process: hashing the demo passwords is deliberately slow.
    static QTemporaryDir dir;
    const QString path = dir.filePath(demoData ? QStringLiteral("demo.db") : QStringLiteral("empty.db"));
    if (!QFile::exists(path)) {
        std::unique_ptr<db::Database> d = db::Database::open(path, true);
        if (demoData) {
            db::Settings settings;
            settings.minimumPasswordHashCost = true;
            db::seedDemo(*d, settings);
        }
        d->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    return path;
}

Fixture::Fixture(FixtureOptions options)
{
    const QString path = dir.filePath(QStringLiteral("corvane.db"));
    QFile::copy(templateDatabase(options.demoData), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    db::Settings settings;
    settings.databasePath = path;
    settings.printToPdfFolder = dir.filePath(QStringLiteral("printed"));
    QDir().mkpath(settings.printToPdfFolder);
    app = std::make_unique<shell::AppState>(ui, settings);

    auto database = db::Database::open(path, false);
    database->setClock([this] { return now; });
    app->CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app->componentEnv());
    app->CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    app->CurrentUser->UseConnection(std::move(database));
    app->DepartmentCode = QStringLiteral("KV");
    app->DepartmentName = QStringLiteral("CORVANE");
    if (options.demoData && options.signIn)
        app->CurrentUser->SignInAs(QString::fromLatin1(db::kDemoAdmin.id));
    app->PatientSearch = std::make_unique<Calvento::clsPatientSearch>(app->componentEnv());
    QString mts;
    app->PatientSearch->InitConnection(mts, app->db());
    if (options.loadSettings)
        app->LoadHospitalSettings();
}

Fixture::~Fixture() = default;

QString Fixture::dbPath() const { return dir.filePath(QStringLiteral("corvane.db")); }

} // namespace testing_support
