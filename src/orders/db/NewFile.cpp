#include "orders/db/NewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orders::db {

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool placeNewFile(const QString& made, const QString& target, QString* error)
{
    const QByteArray from = QFile::encodeName(made);
    const QByteArray to = QFile::encodeName(QFileInfo(target).absoluteFilePath());
    // link() refuses an existing name, which rename() would replace.
    int placed = ::link(from.constData(), to.constData());
    if (placed != 0 && (errno == EPERM || errno == EOPNOTSUPP)) {
        // A file system without hard links: the whole file moves to its name
        // in one rename, refused when the name exists. (A copy could come out
        // short on a full disk without a word, and would then be kept.)
        placed =
            ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (placed != 0 && errno == EINVAL) {
            if (QFileInfo::exists(target)) {
                errno = EEXIST;
            } else {
                placed = ::rename(from.constData(), to.constData());
            }
        }
    }
    if (placed != 0) {
        if (error)
            *error = QStringLiteral("无法放置文件 %1：%2")
                         .arg(QDir::toNativeSeparators(target),
                              QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

} // namespace orders::db
