#include "app/init.h"
#include "core/CoreDumps.h"
#include "core/ProgramState.h"
#include "desktop/Dialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Before anything else: a core file would hold the database password
    // (inside the connection string, which lives as long as the program).
    QString why;
    if (!core::disableCoreDumps(&why)) {
        std::fprintf(stderr, "tolvane: core dumps could not be turned off: %s\n",
                     why.toLocal8Bit().constData());
    }
    QApplication application(argc, argv);
    // The X11 class of our windows; set before the first window shows.
    QApplication::setApplicationName(core::init::programTitle());
    desktop::installDialogs();
    if (!app::init::Main()) {
        return 1; // the start-up ended the program and has said why
    }
    return QApplication::exec();
}
