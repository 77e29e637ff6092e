/*
 * Judges the file by its type and mode, then reads it whole and decodes it as UTF-8; a refusal
 * fills *error and leaves *password untouched, success does the reverse.
 */
#include "PasswordFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

bool readPasswordFile(const QString& path, QString* password, QString* error)
{
    const QString name = QDir::toNativeSeparators(path);
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        *error = QStringLiteral("数据库密码文件不存在：%1").arg(name);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = QStringLiteral("数据库密码文件 %1 不是普通文件。").arg(name);
        return false;
    }
    // Mode 0640 is refused for its group read bit; 0600 passes.
    if ((info.st_mode & (S_IRGRP | S_IROTH)) != 0) {
        *error = QStringLiteral("数据库密码文件 %1 其他用户也能读取，已拒绝使用。\n"
                                "请执行：chmod 600 %1")
                     .arg(name);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法读取数据库密码文件 %1：%2").arg(name, file.errorString());
        return false;
    }
    QByteArray bytes = file.readAll();
    // "abc\r\n" gives "abc", but "abc\n\n" keeps one line feed, and a carriage return without a
    // line feed stays.
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
    }
    if (bytes.isEmpty()) {
        *error = QStringLiteral("数据库密码文件是空的：%1").arg(name);
        return false;
    }
    *password = QString::fromUtf8(bytes);
    return true;
}
