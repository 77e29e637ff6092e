#pragma once

#include <QString>
#include <QStringList>

// Runs an outside tool with no standard input: its standard output, empty
// when it cannot start or does not finish within a minute.
QString toolOutput(const QString& tool, const QStringList& args);
