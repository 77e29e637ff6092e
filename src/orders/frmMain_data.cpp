// The window's connection to the order database and the reads of its load,
// query mode and size pop-up.
#include "orders/frmMain.h"

#include "orders/MeasureFlags.h"

#include <QComboBox>
#include <QListWidget>

void frmMain::openDatabase() {}

void frmMain::fillPhraseList(QListWidget* /*list*/, bool /*quality*/) {}

void frmMain::fillQueryList(QComboBox* box, bool /*bySampleNo*/)
{
    box->setEditText(QString());
}

bool frmMain::sizeMeasurements(const QString& /*sizeCode*/, flags::Measurements* /*found*/)
{
    return false;
}
