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
    if (placed != 0 && (errno == EPERM || errno == EOPNOTSUPP) && !QFileInfo::exists(target)) {
        // A file system without hard links: a checked copy is the next best.
        placed = QFile::copy(made, target) ? 0 : -1;
        if (placed != 0)
            errno = EIO;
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
