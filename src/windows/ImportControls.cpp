/*
 * Shows the file button and draws import progress as a green label over a framed one. The fill is
 * a sibling of the frame, not its child, so both are placed, raised and hidden together. The
 * fill's width is the only record of progress: startProgress() sets it to zero and setProgress()
 * recomputes it from the frame's width.
 */
#include "windows/ImportControls.h"

#include "windows/Twips.h"

#include <QLabel>

namespace windows {

ImportControls::ImportControls(QWidget* window)
{
    XPButton13 = placeControl<CommandButton>(window, "XPButton13", {3840, 720, 855, 375},
                                             QStringLiteral("选择文件"));
    Gbar = placeControl<QLabel>(window, "Gbar", {6240, 720, 2295, 375});
    Gbar->setFrameShape(QFrame::Box);
    Gbar->setAutoFillBackground(true);
    Gbar->setBackgroundRole(QPalette::HighlightedText);
    Gbar0 = placeControl<QLabel>(window, "Gbar0", {6240, 720, 0, 255});
    Gbar0->setAutoFillBackground(true);
    QPalette green = Gbar0->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    Gbar0->setPalette(green);
    for (QLabel* bar : {Gbar, Gbar0}) {
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(XPButton13, &CommandButton::Click, this, &ImportControls::chooseFileClicked);

    // As the load leaves them.
    XPButton13->hide();
    Gbar->hide();
    Gbar0->hide();
}

void ImportControls::showChooseFile()
{
    XPButton13->show();
}

void ImportControls::placeProgress(const QPoint& corner)
{
    Gbar->move(corner);
    // Measured from the frame's new position, so the frame has to move first.
    Gbar0->setGeometry(Gbar->x() + 1, Gbar->y() + 5, 0, Gbar0->height());
}

void ImportControls::startProgress()
{
    Gbar0->resize(0, Gbar0->height());
    Gbar->show();
    Gbar0->show();
    Gbar->raise();
    // Raised last, so that the fill lies above the frame.
    Gbar0->raise();
    // repaint() draws at once, without waiting for the event loop.
    Gbar->repaint();
}

void ImportControls::setProgress(int done, int total)
{
    // With a frame 200 wide, 3 of 8 gives 75. A total of zero gives an empty bar, and the bound
    // below keeps the fill within the frame if done exceeds total.
    const int width = total > 0 ? qRound(double(Gbar->width()) * done / total) : 0;
    Gbar0->resize(qBound(0, width, Gbar->width()), Gbar0->height());
}

int ImportControls::progressWidth() const
{
    return Gbar0->width();
}

void ImportControls::endProgress()
{
    Gbar->hide();
    Gbar0->hide();
}

void ImportControls::stepAside(bool aside)
{
    // The fill keeps its width while hidden, so the bar returns with the same progress.
    Gbar->setVisible(!aside);
    Gbar0->setVisible(!aside);
}

bool ImportControls::isProgressShown() const
{
    // Also false while the bar has stepped aside.
    return Gbar->isVisible();
}

} // namespace windows
