#pragma once

#include <QString>

namespace orders::init {

// Compacts the order database of core::init::state().ConnStr: copies it, under
// the same password, into a new file beside it, checks the copy, and moves
// it over the old file in one step. It needs the database to itself and is
// refused while any connection of the program is open. Returns
// "数据库压缩...OK." on success; on failure an empty text, the reason in
// `error`, and the database exactly as it was.
QString compactDb(QString* error = nullptr);

} // namespace orders::init
