// From the program's start to the main window shown, on the large hospital: the program-wide
// values, the database, the login, the hospital settings and department parameters, the
// in-house components, and the main window shown (offscreen) and painted once. Most of the
// time is the login's password check, slow on purpose (Argon2id at the interactive cost).

#include "support/BigDatabase.h"
#include "support/Run.h"

#include "components/Component.h"
#include "db/Database.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Signs the demo administrator in at once and answers every message with its first button.
class SignInUi : public ui::Ui {
public:
    ui::Answer message(const QString &, ui::Buttons, ui::Icon, const QString &, ui::DefaultButton) override
    {
        return ui::Answer::OK;
    }
    int exec(QDialog &dialog) override
    {
        auto *id = dialog.findChild<QLineEdit *>(QStringLiteral("txtEmployeeID"));
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        if (!id || !password || !ok)
            return QDialog::Rejected;
        id->setText(QString::fromLatin1(db::kDemoAdmin.id));
        password->setText(QString::fromLatin1(db::kDemoAdmin.password));
        ok->click();
        return dialog.result();
    }
};

void BM_StartupToMainWindow(benchmark::State &state)
{
    const QString path = bench_support::onBackend(bench_support::bigDatabase());
    const QString media = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin"));
    QTemporaryDir lockDir;
    const components::ComponentRegistry registry = components::ComponentRegistry::standard();
    SignInUi signIn;
    for (auto _ : state) {
        db::Settings settings;
        settings.databasePath = path;
        shell::AppState app(signIn, settings);
        shell::mdiCorvaneMenu window(app);
        window.setLockFilePath(lockDir.filePath(QStringLiteral("corvane.lock")));
        window.setProgramFolder(media);
        if (!window.startUp(registry)) {
            state.SkipWithError("start-up failed");
            break;
        }
        window.resize(1280, 960);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        window.Timer1->stop(); // the splash and worklist come after the window is shown
    }
}
// The first run pays for loading fonts and the platform once; the time is the steady one.
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    return bench_support::runBenchmarks(argc, argv, bench_support::Display::Offscreen);
}
