// Stand-in connection of the main window until the window opens its own:
// one connection from ConnStr, opened at first use and again when ConnStr
// names another database.
#include "orders/frmMain.h"

#include "orders/db/OrderDatabase.h"
#include "startup/ProgramState.h"

#include <map>
#include <memory>

namespace {

struct Connection
{
    QString connStr;
    std::unique_ptr<orderdb::OrderDatabase> db;
};

} // namespace

orderdb::OrderDatabase& frmMain::database() const
{
    static std::map<const frmMain*, Connection> connections;
    Connection& c = connections[this];
    if (!c.db || c.connStr != init::state().ConnStr) {
        c.connStr = init::state().ConnStr;
        c.db = std::make_unique<orderdb::OrderDatabase>();
        QString error;
        c.db->open(c.connStr, &error);
    }
    return *c.db;
}
