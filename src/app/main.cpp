#include "startup/init.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The X11 class of our windows; set before the first window shows.
    QApplication::setApplicationName(QStringLiteral("tolvane"));
    if (!init::Main()) {
        return 1; // the start-up ended the program and has said why
    }
    return QApplication::exec();
}
