// Placeholder: the order look-ups and the type-ahead come with their own work.
#include "orders/frmMain.h"

void frmMain::Text1_KeyDown(int /*key*/) {}
void frmMain::Text2_KeyDown(int /*key*/) {}
void frmMain::Combo2_Click() {}
void frmMain::Combo3_Click() {}
void frmMain::Combo2_KeyDown(int /*key*/) {}
void frmMain::Combo3_KeyDown(int /*key*/) {}
void frmMain::Combo2_Change() {}
void frmMain::Combo3_Change() {}
void frmMain::Check8_Click() {}
void frmMain::Check10_Click() {}
