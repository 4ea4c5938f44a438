/*
 * Picks the folder holding report definitions: the environment variable when it is set, else
 * "Reports" beside the executable.
 */
#include "ui/report/ReportsFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ui::report {

QString reportsFolder()
{
    const QString env = qEnvironmentVariable("CORVANE_REPORTS_DIR");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports"));
}

} // namespace ui::report
