/*
 * Mounts a size-limited tmpfs over a temporary folder and uses up its space with one filler file.
 * mount() must succeed before fill(), which writes to whatever file system path() is on; drain()
 * deletes the filler.
 */
#include "support/SmallTmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

QString fillerPath(const QString& root)
{
    return root + QStringLiteral("/.filler");
}

} // namespace

SmallTmpfs::~SmallTmpfs()
{
    // This body runs before m_dir is destroyed, so the mount is taken off before QTemporaryDir
    // deletes the folder.
    if (m_mounted) {
        const QByteArray where = QFile::encodeName(m_dir->path());
        if (::umount2(where.constData(), 0) != 0) {
            ::umount2(where.constData(), MNT_DETACH); // a file still open in it
        }
    }
}

bool SmallTmpfs::mount(QString* why, qint64 bytes)
{
    if (::geteuid() != 0) {
        *why = QStringLiteral("a full file system needs a tmpfs of its own, which only root may "
                              "mount (CI runs as root)");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        *why = QStringLiteral("no temporary folder: ") + m_dir->errorString();
        return false;
    }
    const QByteArray where = QFile::encodeName(m_dir->path());
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) !=
        0) {
        *why = QStringLiteral("tmpfs cannot be mounted here: ") +
               QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_mounted = true;
    return true;
}

QString SmallTmpfs::path() const
{
    return m_dir ? m_dir->path() : QString();
}

bool SmallTmpfs::fill(QString* why, qint64 keepFree)
{
    const QByteArray filler = QFile::encodeName(fillerPath(path()));
    // O_APPEND lets a repeated fill grow the existing filler instead of rewriting bytes that
    // already take up space.
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        *why = QStringLiteral("no filler file: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    static const char block[65536] = {};
    // Large blocks first, then single bytes for the last partly used page.
    for (const size_t size : {sizeof block, size_t(4096), size_t(1)}) {
        // A short write ends the loop just as an error does, and the next smaller size takes what
        // is left.
        while (::write(fd, block, size) == ssize_t(size)) {
        }
    }
    // The one-byte loop ends on a failed write, so errno tells why; it is read before later calls
    // can change it.
    const bool full = errno == ENOSPC;
    const QString error = QString::fromLocal8Bit(std::strerror(errno));
    if (full && keepFree > 0) {
        const off_t size = ::lseek(fd, 0, SEEK_END);
        // With keepFree 10000, a filler of 2097152 bytes is cut to 2087152; one no larger than
        // keepFree is emptied.
        if (::ftruncate(fd, size > keepFree ? size - keepFree : 0) != 0) {
            ::close(fd);
            *why = QStringLiteral("the filler cannot shrink");
            return false;
        }
    }
    ::close(fd);
    if (!full) {
        *why = QStringLiteral("filling stopped without a full disk: ") + error;
    }
    return full;
}

void SmallTmpfs::drain()
{
    QFile::remove(fillerPath(path()));
}
