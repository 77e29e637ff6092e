// write-print-record [--create] TABLE FIELD=VALUE ...: writes the one print
// record by field name, for trying the label program without the main
// program. "\n" in a value is a line break (CR LF, as the print record keeps).

#include "core/PrintFields.h"
#include "tagprint/PrintDbf.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool create = !args.isEmpty() && args.first() == QLatin1String("--create");
    if (create) {
        args.removeFirst();
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "Usage: write-print-record [--create] TABLE FIELD=VALUE ...\n");
        return 2;
    }
    const QString table = args.takeFirst();
    QStringList values;
    for (int i = 0; i < core::printfields::Count; ++i) {
        values.append(QString());
    }
    for (const QString& arg : args) {
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const int position =
            eq > 0 ? core::printfields::positionOf(arg.left(eq).toLatin1().constData()) : -1;
        if (position < 0) {
            std::fprintf(stderr, "Not a FIELD=VALUE of the print record: %s\n", qPrintable(arg));
            return 2;
        }
        values[position] = arg.mid(eq + 1).replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    }
    QString error;
    if ((create || !QFileInfo::exists(table)) && !tagprint::printdbf::create(table, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    if (!tagprint::printdbf::writeRecord(table, values, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
