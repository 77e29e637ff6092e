// Makes the delivered data files of a program folder that lacks them:
// Data/bresk.db (the encrypted order database, with its starting rows),
// Data/print.dbf (the dBase print table) and, given a template, bresk.ini.
// A file that exists is kept: an operator's orders and settings are never
// replaced. An empty bresk.ini holds no setting (an earlier run failed while
// writing it) and is made again.
//
//   tolvane-makedata --program-folder DIR --schema SCHEMADIR [--settings TEMPLATE]
#include "core/CoreDumps.h"
#include "core/DbPassword.h"

#include "core/CodePage936.h"
#include "core/ProfileFile.h"
#include "core/ProgramFolder.h"
#include "orders/db/DatabaseMaker.h"
#include "orders/db/NewFile.h"
#include "tagprint/PrintDbf.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "tolvane-makedata: %s\n", message.toLocal8Bit().constData());
    return 1;
}

void say(const QString& message)
{
    std::printf("%s\n", message.toLocal8Bit().constData());
}

// The settings file from its template (UTF-8, any line ends): code page
// 936 with CRLF line ends, as the profile rules want, and the label
// program's folder set as the value of [打印程序] path. The folder goes in
// as a value, never as text that anything interprets, so any folder name
// the profile format can hold comes back as it was.
bool makeSettings(const QString& templatePath, const QString& target, const QString& labelFolder,
                  QString* error)
{
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(templatePath, in.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    bool encodable = !utf8.hasError();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray gbk = core::toCodePage936(text, &encodable);
    if (!encodable) {
        *error =
            QStringLiteral("%1 is not UTF-8 text that code page 936 can hold").arg(templatePath);
        return false;
    }
    core::Load::ProfileFile profile;
    profile.setBytes(gbk);
    QString why;
    if (!profile.setValue(QStringLiteral("打印程序"), QStringLiteral("path"), labelFolder, &why)) {
        *error = QStringLiteral("the label program folder %1 cannot go into %2: %3")
                     .arg(labelFolder, target, why);
        return false;
    }
    return profile.save(target, error);
}

} // namespace

int main(int argc, char** argv)
{
    // It reads the database password: no core file may hold it.
    QString hardening;
    if (!core::disableCoreDumps(&hardening))
        std::fprintf(stderr, "tolvane-makedata: core dumps could not be turned off: %s\n",
                     hardening.toLocal8Bit().constData());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-makedata"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes Data/bresk.db, Data/print.dbf and bresk.ini when they are missing."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                          QStringLiteral("The program folder."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption schemaOption(QStringLiteral("schema"),
                                          QStringLiteral("The schema folder (data/schema)."),
                                          QStringLiteral("SCHEMADIR"));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("The settings template (data/bresk.ini): makes bresk.ini with the label "
                       "program folder DIR/labelprog when it is missing or empty."),
        QStringLiteral("TEMPLATE"));
    parser.addOption(folderOption);
    parser.addOption(schemaOption);
    parser.addOption(settingsOption);
    parser.process(app);
    if (!parser.isSet(folderOption) || !parser.isSet(schemaOption))
        return fail(QStringLiteral("--program-folder and --schema are both needed"));

    const QString folder = QFileInfo(parser.value(folderOption)).absoluteFilePath();
    const QString schema = QFileInfo(parser.value(schemaOption)).absoluteFilePath();
    if (!QFileInfo(folder).isDir())
        return fail(QStringLiteral("no program folder %1").arg(folder));

    if (parser.isSet(settingsOption)) {
        const QString settings = folder + QStringLiteral("/bresk.ini");
        const QFileInfo present(settings);
        if (present.exists() && !(present.isFile() && present.size() == 0)) {
            say(QStringLiteral("kept %1").arg(settings));
        } else {
            QString error;
            if (!makeSettings(QFileInfo(parser.value(settingsOption)).absoluteFilePath(), settings,
                              folder + QStringLiteral("/labelprog"), &error))
                return fail(error);
            say(QStringLiteral("made %1").arg(settings));
        }
    }

    const QString data = core::resolvePath(folder, QStringLiteral("Data"));
    if (!QDir().mkpath(data))
        return fail(QStringLiteral("cannot make %1").arg(data));

    const QString database = core::resolvePath(folder, QStringLiteral("Data/bresk.db"));
    if (QFileInfo::exists(database)) {
        say(QStringLiteral("kept %1").arg(database));
    } else {
        QString password;
        QString error;
        if (!core::init::readDbPassword(core::resolvePath(folder, QStringLiteral("dbpassword")),
                                        &password, &error))
            return fail(error);
        if (!orders::db::createDatabase(database, password, schema, orders::db::Seed::StartingRows,
                                        &error))
            return fail(error);
        say(QStringLiteral("made %1").arg(database));
    }

    const QString table = core::resolvePath(folder, QStringLiteral("Data/print.dbf"));
    if (QFileInfo::exists(table)) {
        say(QStringLiteral("kept %1").arg(table));
    } else {
        // The dBase writer names its file .dbf itself, so the temporary name
        // ends that way too.
        QTemporaryFile part(data + QStringLiteral("/.print-XXXXXX.dbf"));
        QString error;
        if (!part.open())
            return fail(
                QStringLiteral("cannot make a file in %1: %2").arg(data, part.errorString()));
        part.close();
        if (!tagprint::printdbf::create(part.fileName(), &error) ||
            !orders::db::placeNewFile(part.fileName(), table, &error))
            return fail(error);
        say(QStringLiteral("made %1").arg(table));
    }
    return 0;
}
