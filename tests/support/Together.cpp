/*
 * Starts copies of this same executable, each given the start-file path as its last argument, and
 * releases them together by creating that file. Each copy polls for the file in waitForStart. The
 * parent must pass a path that does not exist yet, or the copies begin as soon as they start.
 */
#include "support/Together.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>
#include <vector>

namespace testing_support {

QString runTogether(const QStringList &args, int count, const QString &startFile)
{
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        // Only standard error is forwarded to this process; standard output stays in the QProcess
        // buffer and is never read here.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), args + QStringList{startFile});
        // Returning here destroys the copies already started with the vector.
        if (!p->waitForStarted())
            return QStringLiteral("copy %1 did not start").arg(i);
        children.push_back(std::move(p));
    }
    QFile go(startFile);
    if (!go.open(QIODevice::WriteOnly))
        return QStringLiteral("the start file cannot be written");
    go.close();
    QString failure;
    for (size_t i = 0; i < children.size(); ++i) {
        QProcess &p = *children[i];
        // Each copy gets its own 120000 ms wait. A later failure overwrites an earlier one, so
        // only the last is reported.
        if (!p.waitForFinished(120000))
            failure = QStringLiteral("copy %1 did not finish").arg(i);
        else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            failure = QStringLiteral("copy %1 ended with exit code %2").arg(i).arg(p.exitCode());
    }
    return failure;
}

void waitForStart(const QString &startFile)
{
    // Polls every 2 ms with no time limit.
    while (!QFile::exists(startFile))
        QThread::msleep(2);
}

} // namespace testing_support
