#include "core/FileDialogService.h"

#include <QtGlobal>

namespace core {

namespace {

FileDialogService::Answerer& installedAnswerer()
{
    static FileDialogService::Answerer answerer;
    return answerer;
}

} // namespace

std::optional<QString> FileDialogService::openFile(const FileDialogRequest& request,
                                                   QWidget* parent)
{
    if (!installedAnswerer()) {
        qFatal("file dialog \"%s\" with no answerer installed", qPrintable(request.title));
    }
    return installedAnswerer()(request, parent);
}

void FileDialogService::setAnswerer(Answerer answerer)
{
    installedAnswerer() = std::move(answerer);
}

void FileDialogService::clearAnswerer()
{
    installedAnswerer() = nullptr;
}

} // namespace core
