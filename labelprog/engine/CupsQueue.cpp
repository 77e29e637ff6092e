#include "engine/CupsQueue.h"

#include <QFile>

#include <cups/cups.h>

namespace labelprog {

bool CupsQueue::submitToDefault(const QString& file, const QString& title, Job* job, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error) {
            *error = text;
        }
        return false;
    };
    // The default destination with the user's and the server's defaults merged.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        const QString why = QString::fromUtf8(cupsLastErrorString());
        return fail(why.isEmpty() || cupsLastError() == IPP_STATUS_OK
                        ? QStringLiteral("There is no default printer.")
                        : QStringLiteral("There is no default printer (%1).").arg(why));
    }
    const QString printer = QString::fromUtf8(dest->name);
    // The destination's options go with the job, as lp sends them; an
    // instance's saved copy count arrives this way.
    int numOptions = 0;
    cups_option_t* options = nullptr;
    for (int i = 0; i < dest->num_options; ++i) {
        numOptions =
            cupsAddOption(dest->options[i].name, dest->options[i].value, numOptions, &options);
    }
    const QByteArray path = QFile::encodeName(file);
    const QByteArray jobTitle = title.toUtf8();
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, path.constData(),
                                  jobTitle.constData(), numOptions, options);
    cupsFreeOptions(numOptions, options);
    cupsFreeDests(1, dest);
    if (id <= 0) {
        return fail(QStringLiteral("The printer %1 refused the tag: %2")
                        .arg(printer, QString::fromUtf8(cupsLastErrorString())));
    }
    if (job) {
        job->printer = printer;
        job->id = id;
    }
    return true;
}

} // namespace labelprog
