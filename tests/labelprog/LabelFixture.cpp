/*
 * Builds a throwaway program folder for one test, runs the built label programs as child processes
 * and turns their PDF output into text, barcodes and a page size the tests can compare. The
 * constructor makes the temporary directory and copies the tag formats in; the path methods then
 * derive every location from that directory, so isValid() has to be checked before they are used.
 * The folder lasts as long as the fixture object. The PDF readers are static and need only a file
 * path and the outside tools.
 */
#include "LabelFixture.h"

#include "core/PrintFields.h"
#include "support/TestPaths.h"
#include "support/ToolOutput.h"
#include "tagprint/PrintDbf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>

LabelFixture::LabelFixture() : LabelFixture(QString()) {}

LabelFixture::LabelFixture(const QString& base)
    : m_dir(base.isEmpty() ? std::make_unique<QTemporaryDir>()
                           : std::make_unique<QTemporaryDir>(base + QStringLiteral("/labelXXXXXX")))
{
    // On failure m_dir is reset, which makes isValid() false. The path methods dereference m_dir,
    // so they must not be called after that.
    if (!m_dir->isValid() || !QDir().mkpath(dataFolder())) {
        m_dir.reset();
        return;
    }
    // Tests work on copies under the same numbers, so saving over 1.qdf leaves the source tree as
    // it was.
    for (int n = 1; n <= 4; ++n) {
        QFile::copy(QStringLiteral("%1/data/Data/%2.qdf").arg(testpaths::sourceDir()).arg(n),
                    formatPath(n));
    }
}

QString LabelFixture::dataFolder() const
{
    return m_dir->filePath(QStringLiteral("program folder/Data"));
}

QString LabelFixture::formatPath(int number) const
{
    return QStringLiteral("%1/%2.qdf").arg(dataFolder()).arg(number);
}

QString LabelFixture::tablePath() const
{
    return dataFolder() + QStringLiteral("/print.dbf");
}

QString LabelFixture::pdfPath() const
{
    return dataFolder() + QStringLiteral("/print.pdf");
}

QStringList LabelFixture::sampleRecord()
{
    // The list gets its full length first, so that the indexed assignments below stay in range.
    // Fields not named here stay empty.
    QStringList v(core::printfields::Count, QString());
    v[core::printfields::PSTYLENO] = QStringLiteral("A-2091");
    v[core::printfields::PSTYLENAME] = QStringLiteral("女式针织开衫");
    v[core::printfields::PPRICE] = QStringLiteral("￥299.00");
    // The same content appears again below, split at the colon: "面料:100%棉" becomes key "面料" and
    // value ":100%棉", the colon staying with the value. The last line, "M", has no colon and so
    // fills only a value, " M".
    v[core::printfields::PQUA] =
        QStringLiteral("面料:100%棉\r\n里料:涤纶\r\n身长:62\r\n胸围:88\r\nM");
    v[core::printfields::PCOLORNO] = QStringLiteral("03");
    v[core::printfields::PSIZENO] = QStringLiteral("M");
    v[core::printfields::QTY] = QStringLiteral("12");
    v[core::printfields::BARCODE] = QStringLiteral("209100120380");
    v[core::printfields::PCHANDI] = QStringLiteral("中国");
    v[core::printfields::qKey(0)] = QStringLiteral("面料");
    v[core::printfields::qVal(0)] = QStringLiteral(":100%棉");
    v[core::printfields::qKey(1)] = QStringLiteral("里料");
    v[core::printfields::qVal(1)] = QStringLiteral(":涤纶");
    v[core::printfields::sKey(0)] = QStringLiteral("身长");
    v[core::printfields::sVal(0)] = QStringLiteral(":62");
    v[core::printfields::sKey(1)] = QStringLiteral("胸围");
    v[core::printfields::sVal(1)] = QStringLiteral(":88");
    v[core::printfields::sVal(2)] = QStringLiteral(" M");
    return v;
}

bool LabelFixture::writeRecord(const QStringList& values, QString* error) const
{
    // The table must exist before a record can go in. If create() fails, writeRecord() is not
    // called.
    return tagprint::printdbf::create(tablePath(), error) &&
           tagprint::printdbf::writeRecord(tablePath(), values, error);
}

bool LabelFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(dataFolder() + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

LabelFixture::Run LabelFixture::runProgram(const QString& name, const QStringList& args,
                                           const QProcessEnvironment& env)
{
    Run run;
    QProcess process;
    QProcessEnvironment full = env;
    if (!full.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        full.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    process.setProcessEnvironment(full);
    // A program that reads its input meets end of file at once instead of waiting for a terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(testpaths::binaryDir() + QStringLiteral("/labelprog/") + name, args);
    // The wait ends after 60 seconds. A program still running is killed and waited for again, so
    // that the status and output read below are final.
    run.finished = process.waitForFinished(60000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    // exitCode() has a meaning only after a normal exit, so a crashed or killed program reports
    // -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QProcessEnvironment LabelFixture::isolatedEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString nowhere = m_dir->filePath(QStringLiteral("no-cupsd"));
    env.insert(QStringLiteral("CUPS_SERVER"), nowhere + QStringLiteral("/cups.sock"));
    env.insert(QStringLiteral("CUPS_SERVERROOT"), nowhere);
    // CUPS clients read per-user options below HOME, so the developer's own default printer must
    // not show through.
    env.insert(QStringLiteral("HOME"), m_dir->path());
    return env;
}

QString LabelFixture::missingTool()
{
    for (const char* tool : {"pdftotext", "pdftoppm", "pdfinfo", "zbarimg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return QString::fromLatin1(tool);
        }
    }
    return QString();
}

QString LabelFixture::pdfText(const QString& pdf)
{
    return toolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

QStringList LabelFixture::pdfBarcodes(const QString& pdf)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile only the first page is drawn and no page number is added to the name, so
    // the picture is exactly stem + ".png", which zbarimg opens next.
    toolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-singlefile"),
                QStringLiteral("-png"), pdf, stem});
    // zbarimg reports a UPC-A code as EAN-13 unless that symbology is switched on.
    const QString out = toolOutput(
        QStringLiteral("zbarimg"),
        {QStringLiteral("-q"), QStringLiteral("-Supca.enable"), stem + QStringLiteral(".png")});
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QSizeF LabelFixture::pdfPageSize(const QString& pdf)
{
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const QRegularExpressionMatch m = size.match(toolOutput(QStringLiteral("pdfinfo"), {pdf}));
    // A line such as "Page size: 100 x 200 pts" gives QSizeF(100, 200). Without a match the result
    // is a default QSizeF, which is invalid and equals no real page.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}
