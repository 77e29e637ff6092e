#include "startup/init.h"

#include "orders/frmMain.h"
#include "startup/ProgramState.h"

namespace init {

bool Main()
{
    auto* form = new frmMain; // owned by itself: deleted when closed
    form->setAttribute(Qt::WA_DeleteOnClose);
    state().MainForm = form;
    form->show();
    return true;
}

} // namespace init
