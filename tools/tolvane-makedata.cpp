// Makes the delivered data files of a program folder that lacks them:
// Data/bresk.db (the encrypted order database, with its starting rows) and
// Data/print.dbf (the dBase print table). A file that exists is kept: an
// operator's orders are never replaced.
//
//   tolvane-makedata --program-folder DIR --schema SCHEMADIR
#include "core/DbPassword.h"

#include "core/ProgramFolder.h"
#include "orders/db/DatabaseMaker.h"
#include "orders/db/NewFile.h"
#include "tagprint/PrintDbf.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-makedata"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes Data/bresk.db and Data/print.dbf when they are missing."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                          QStringLiteral("The program folder."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption schemaOption(QStringLiteral("schema"),
                                          QStringLiteral("The schema folder (data/schema)."),
                                          QStringLiteral("SCHEMADIR"));
    parser.addOption(folderOption);
    parser.addOption(schemaOption);
    parser.process(app);
    if (!parser.isSet(folderOption) || !parser.isSet(schemaOption))
        return fail(QStringLiteral("--program-folder and --schema are both needed"));

    const QString folder = QFileInfo(parser.value(folderOption)).absoluteFilePath();
    const QString schema = QFileInfo(parser.value(schemaOption)).absoluteFilePath();
    if (!QFileInfo(folder).isDir())
        return fail(QStringLiteral("no program folder %1").arg(folder));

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
