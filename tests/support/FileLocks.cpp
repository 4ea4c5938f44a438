#include "support/FileLocks.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The process holding a lock that a write lock on `length` bytes from `start` of the file would
// meet: 0 for none, -1 when it cannot be told. A child process asks: a process never meets its
// own locks, and this one must not open (and so close) the file while its connections hold it.
pid_t holderOf(const QString &path, off_t start, off_t length)
{
    const QByteArray file = QFile::encodeName(path);
    int answer[2];
    if (::pipe(answer) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        pid_t holder = -1;
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = start;
        probe.l_len = length;
        if (fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0)
            holder = probe.l_type == F_UNLCK ? 0 : probe.l_pid;
        if (::write(answer[1], &holder, sizeof holder) != ssize_t(sizeof holder))
            ::_exit(1);
        ::_exit(0);
    }
    ::close(answer[1]);
    pid_t holder = -1;
    if (child < 0 || ::read(answer[0], &holder, sizeof holder) != ssize_t(sizeof holder))
        holder = -1;
    ::close(answer[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return holder;
}

} // namespace

QString missingConnectionLocks(const QString &path)
{
    // SQLite's unix locking: a connection reads the file under a shared lock on the 510 bytes
    // after the pending and reserved bytes (0x40000000, 0x40000001), and holds it while open in
    // WAL mode; every connection using the -shm file holds a shared lock on its byte 128.
    QStringList missing;
    if (holderOf(path, 0x40000002, 510) != ::getpid())
        missing << QStringLiteral("the shared lock on the database file");
    if (holderOf(path + QStringLiteral("-shm"), 128, 1) != ::getpid())
        missing << QStringLiteral("the lock on its -shm file");
    return missing.join(QStringLiteral(" and "));
}

} // namespace testing_support
