// LMW.EXE FORMATFILE: the tag format designer.

#include "core/CommandLine.h"
#include "core/FailureReport.h"
#include "core/FontSubstitutes.h"
#include "designer/DesignerWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The window class (WM_CLASS) comes from the application name: the print
    // run finds the designer by it and by the title.
    QApplication::setApplicationName(QStringLiteral("MDIframe"));
    labelprog::installFontSubstitutes();
    const QString title = QStringLiteral("Label Matrix");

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
