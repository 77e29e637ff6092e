// tagprint-testwindow CLASS TITLE...: shows one window per title, in order,
// each on top of the one before, with the window class given (WM_CLASS comes
// from the application name); ends when the last one is closed.

#include <QGuiApplication>
#include <QRasterWindow>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tagprint-testwindow CLASS TITLE...\n");
        return 2;
    }
    QGuiApplication::setApplicationName(args.at(1));
    std::vector<std::unique_ptr<QRasterWindow>> windows;
    for (qsizetype i = 2; i < args.size(); ++i) {
        auto window = std::make_unique<QRasterWindow>();
        window->setTitle(args.at(i));
        window->resize(240, 120);
        window->show();
        windows.push_back(std::move(window));
    }
    return QGuiApplication::exec();
}
