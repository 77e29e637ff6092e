#pragma once

#include "windows/CommandButton.h"

#include <QObject>
#include <QPoint>

class QLabel;
class QWidget;

namespace windows {

// The workbook import: the 选择文件 button and the progress bar (a frame
// with its green fill) that lies over the sample number box while a workbook
// is read. Hidden at the load; a chosen tag format shows the button. The bar
// lets clicks through, and steps aside while the import waits for the
// operator, so that the sample number box stays in sight and editable.
class ImportControls : public QObject
{
    Q_OBJECT

public:
    explicit ImportControls(QWidget* window);

    void showChooseFile();
    // Puts the bar's frame at `corner` and its empty fill inside it.
    void placeProgress(const QPoint& corner);

    // The bar, empty, shown and painted.
    void startProgress();
    // The fill's width: the frame's times done / total.
    void setProgress(int done, int total);
    int progressWidth() const;
    void endProgress();
    // Out of the way (hidden) while the sample number box needs the
    // operator, back otherwise.
    void stepAside(bool aside);
    bool isProgressShown() const;

Q_SIGNALS:
    void chooseFileClicked();

private:
    CommandButton* XPButton13 = nullptr; // 选择文件
    QLabel* Gbar = nullptr;
    QLabel* Gbar0 = nullptr;
};

} // namespace windows
