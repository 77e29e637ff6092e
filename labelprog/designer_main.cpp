// LMW.EXE FORMATFILE: the tag format designer.

#include "designer/DesignerWindow.h"
#include "desktop/Dialogs.h"
#include "desktop/FontSubstitution.h"
#include "engine/CommandLine.h"
#include "engine/FailureReport.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    const bool offscreenWanted = labelprog::offscreenAskedFor();
    labelprog::chooseHeadlessPlatform();
    QApplication app(argc, argv);
    // The window class (WM_CLASS) comes from the application name: the print
    // run finds the designer by it and by the title.
    QApplication::setApplicationName(QStringLiteral("MDIframe"));
    desktop::installDialogs();
    desktop::substituteFonts();
    const QString title = QStringLiteral("Label Matrix");

    if (!offscreenWanted && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "LMW.EXE: there is no display to show the designer on (DISPLAY=%s).\n",
                     qgetenv("DISPLAY").constData());
        return 1;
    }
    const QString formatPath = labelprog::formatPathFromArguments(QApplication::arguments());
    if (formatPath.isEmpty()) {
        labelprog::reportFailure(title, QStringLiteral("Usage: LMW.EXE FORMATFILE"));
        return 2;
    }
    labelprog::DesignerWindow window(formatPath);
    QString error;
    if (!window.load(&error)) {
        labelprog::reportFailure(title, error);
        return 1;
    }
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
