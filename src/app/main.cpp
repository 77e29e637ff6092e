#include "app/init.h"
#include "core/ProgramState.h"
#include "desktop/Dialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The X11 class of our windows; set before the first window shows.
    QApplication::setApplicationName(core::init::programTitle());
    desktop::installDialogs();
    if (!app::init::Main()) {
        return 1; // the start-up ended the program and has said why
    }
    return QApplication::exec();
}
