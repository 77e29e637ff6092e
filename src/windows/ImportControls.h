#pragma once

#include "windows/CommandButton.h"

#include <QPoint>
#include <QtGlobal>

class QLabel;
class QWidget;

namespace windows {

// The workbook import: the 选择文件 button and the progress bar (a frame
// with its green fill) that lies over the sample number box while a workbook
// is read. Hidden at the load; a chosen tag format shows the button.
class ImportControls
{
public:
    explicit ImportControls(QWidget* window);
    Q_DISABLE_COPY_MOVE(ImportControls)

    void showChooseFile();
    // Puts the bar's frame at `corner` and its empty fill inside it.
    void placeProgress(const QPoint& corner);

private:
    CommandButton* XPButton13 = nullptr; // 选择文件
    QLabel* Gbar = nullptr;
    QLabel* Gbar0 = nullptr;
};

} // namespace windows
