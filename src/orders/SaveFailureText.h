#pragma once

#include "orders/SavePlan.h"

#include <QString>

namespace orders {

// The one message a save or a delete shows when the database refuses a step:
// what was not stored (or not removed), that the whole save (or delete) was
// undone, and the database's own reason.
QString saveFailureText(const SaveStep& step, const QString& sampleNo, const QString& styleNo,
                        const QString& dbError);

// The save could not read what is stored before writing: nothing was written.
QString saveReadFailureText(const QString& sampleNo, const QString& dbError);

// The save's transaction could not be opened or committed: nothing is stored.
QString saveNotStoredText(const QString& sampleNo, const QString& dbError);

enum class DeleteStage
{
    Main,
    Colors,
    Quantities
};

QString deleteFailureText(DeleteStage stage, const QString& sampleNo, const QString& styleNo,
                          const QString& dbError);

} // namespace orders
