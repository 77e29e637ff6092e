// Placeholder: save, save-as, delete and the required-field test come with
// their own work.
#include "orders/frmMain.h"

QString frmMain::checkPrice(const QString& checkstr)
{
    return checkstr;
}

bool frmMain::checkvalue()
{
    return false;
}

void frmMain::saveOrder() {}
void frmMain::XPButton15_Click() {}
void frmMain::XPButton19_Click() {}
