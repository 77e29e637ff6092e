#pragma once

#include <QByteArray>
#include <QString>

#include <cups/cups.h>

namespace printers::cups {

// Queues a PDF on a destination as one job. The destination's options (the
// user's and the server's defaults, as cupsGetNamedDest merged them) go with
// the job, as lp sends them, and CUPS applies them: copies, paper,
// orientation, sides. Returns the job's id once CUPS has taken the whole
// document, else 0 with what went wrong in *why; a job that was begun and not
// taken is cancelled. The printer is not waited for.
int submitPdf(const cups_dest_t& dest, const QByteArray& pdf, const QString& title, QString* why);

} // namespace printers::cups
