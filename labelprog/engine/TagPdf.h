#pragma once

#include "engine/TagFormat.h"

#include <QStringList>

namespace labelprog {

// Writes one tag as a one-page PDF of the stock's size and orientation. The
// file is replaced only when the new one is complete.
bool writeTagPdf(const QString& path, const TagFormat& format, const QStringList& values,
                 const QString& title, QString* error);

} // namespace labelprog
