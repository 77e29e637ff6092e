/*
 * File helpers for tests: they encode text as code page 936, write or read whole files and get
 * permission bits.
 */
#include "support/StartupFixture.h"

#include "core/CodePage936.h"

#include <QFile>

#include <sys/stat.h>

namespace fixture {

QByteArray gbk(const QString& text)
{
    return core::toCodePage936(text);
}

bool writeFile(const QString& path, const QByteArray& bytes, unsigned mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        return false;
    }
    file.close();
    // chmod is not subject to the umask and also changes a file that already existed.
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned fileMode(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return 0;
    }
    // The mask drops the file type: 0100644 becomes 0644.
    return unsigned(st.st_mode & 07777);
}

} // namespace fixture
