/*
 * Makes workbooks by running a short Python script in a child process, and edits their bytes
 * afterwards. available() tells a test whether write() can work here; patchRecord() then changes a
 * file already on disk.
 */
#include "support/XlsFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace xlsfixture {

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");

// Low byte first: type 0x0203 with size 14 gives the bytes 03 02 0E 00.
QByteArray header(quint16 type, quint16 size)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(type & 0xFF);
    bytes[1] = char(type >> 8);
    bytes[2] = char(size & 0xFF);
    bytes[3] = char(size >> 8);
    return bytes;
}

} // namespace

bool available()
{
    // The static keeps the answer, so Python is started for this at most once per run.
    static const bool found = [] {
        if (!QFileInfo::exists(Python)) {
            return false;
        }
        QProcess python;
        python.start(Python, {QStringLiteral("-c"), QStringLiteral("import xlwt")});
        return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
               python.exitCode() == 0;
    }();
    return found;
}

bool write(const QString& path, const QString& body, QString* error)
{
    // The path travels as an argument, so it needs no quoting inside the script.
    const QString script = QStringLiteral("import sys, xlwt\nwb = xlwt.Workbook()\n") + body +
                           QStringLiteral("\nwb.save(sys.argv[1])\n");
    QProcess python;
    python.start(Python, {QStringLiteral("-c"), script, path});
    const bool ok = python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
                    python.exitCode() == 0;
    if (!ok && error) {
        *error = QString::fromUtf8(python.readAllStandardError());
    }
    return ok;
}

bool patchRecord(const QString& path, quint16 type, quint16 size, const QByteArray& replacement)
{
    QFile file(path);
    // The 4 is the header, which the replacement brings along; equal length keeps every later
    // offset in place.
    if (replacement.size() != 4 + size || !file.open(QIODevice::ReadWrite)) {
        return false;
    }
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(header(type, size));
    if (at < 0) {
        return false;
    }
    bytes.replace(at, replacement.size(), replacement);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace xlsfixture
