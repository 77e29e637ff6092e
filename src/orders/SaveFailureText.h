#pragma once

#include "orders/SavePlan.h"

#include <QString>

namespace orders {

// The one message a save or a delete shows when the database refuses a step:
// what was not stored (or not removed), that what came before stays written
// and nothing after it was tried, and the database's own reason.
QString saveFailureText(const SaveStep& step, const QString& sampleNo, const QString& styleNo,
                        const QString& dbError);

// The save could not read what is stored before writing: nothing was written.
QString saveReadFailureText(const QString& sampleNo, const QString& dbError);

enum class DeleteStage
{
    Main,
    Colors,
    Quantities
};

QString deleteFailureText(DeleteStage stage, const QString& sampleNo, const QString& styleNo,
                          const QString& dbError);

} // namespace orders
