/*
 * Takes a non-blocking flock on a file or, failing that, on its folder, and keeps the descriptor
 * as the sign of holding it. The destructor and a new acquire both go through release.
 */
#include "core/InstanceLock.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace core {

InstanceLock::~InstanceLock()
{
    release();
}

InstanceLock::Result InstanceLock::acquire(const QString& path, QString* error)
{
    release();
    const QByteArray file = QFile::encodeName(path);
    int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // flock needs no write access, so a read-only descriptor will do.
        fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        if (error) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
        }
        return Result::Failed;
    }
    int rc;
    do {
        // A signal may interrupt the call without deciding anything, so it is tried again.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            // This is an answer and not a failure, so error stays untouched.
            return Result::HeldElsewhere;
        }
        if (error) {
            *error = QString::fromLocal8Bit(std::strerror(err));
        }
        return Result::Failed;
    }
    m_fd = fd;
    return Result::Acquired;
}

void InstanceLock::release()
{
    if (m_fd >= 0) {
        ::close(m_fd); // closing the last descriptor drops the lock
        // Reset so that a second release does not close a reused descriptor number.
        m_fd = -1;
    }
}

} // namespace core
