/*
 * Runs Qt's open dialog with the request's texts and turns the empty path of a cancelled dialog
 * into nullopt.
 */
#include "desktop/FileDialog.h"

#include <QFileDialog>

namespace desktop {

std::optional<QString> showOpenFileDialog(const core::FileDialogRequest& request, QWidget* parent)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, request.title, request.folder, request.filter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace desktop
