// Stand-in connection of the main window until the window opens its own:
// one connection from ConnStr, opened at first use.
#include "orders/frmMain.h"

#include "orders/db/OrderDatabase.h"
#include "startup/ProgramState.h"

#include <map>
#include <memory>

orderdb::OrderDatabase& frmMain::database() const
{
    static std::map<const frmMain*, std::unique_ptr<orderdb::OrderDatabase>> connections;
    auto& db = connections[this];
    if (!db) {
        db = std::make_unique<orderdb::OrderDatabase>();
        QString error;
        db->open(init::state().ConnStr, &error);
    }
    return *db;
}
