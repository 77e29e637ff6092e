/*
 * Drives the printer windows' lists and modal waits from a test, and closes the windows
 * afterwards. whenModal() has to be called before the call that blocks, because its action runs
 * from the event loop inside that wait.
 */
#include "PrinterWindowHelpers.h"

#include "windows/frmPaper.h"
#include "windows/frmPrn.h"
#include "windows/frmprn1.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace printerwindows {

void doubleClick(QListWidget* list, int row)
{
    // Item rectangles are in viewport coordinates, so the clicks go to the viewport. Empty space
    // is taken two pixels above its bottom edge, which needs a list short enough to leave that
    // free.
    const QPoint at = row >= 0
                          ? list->visualItemRect(list->item(row)).center()
                          : QPoint(list->viewport()->width() / 2, list->viewport()->height() - 2);
    // A widget's double-click event alone selects nothing: the press before
    // it does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void whenModal(std::function<QWidget*()> find, std::function<void()> act)
{
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(0);
    QObject::connect(
        poll, &QTimer::timeout, poll, [poll, find = std::move(find), act = std::move(act)] {
            QWidget* window = find();
            if (window && window->isVisible() && window->windowModality() != Qt::NonModal) {
                // Stopped before act(), which may run events itself and would otherwise be entered
                // again. Deletion is put off because the running lambda belongs to this timer's
                // connection.
                poll->stop();
                poll->deleteLater();
                act();
            }
        });
    poll->start();
}

QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.append(list->item(i)->text());
    }
    return texts;
}

void closeAll()
{
    if (windows::frmprn1* chooser = windows::frmprn1::loaded()) {
        chooser->close();
    }
    if (windows::frmPrn* settings = windows::frmPrn::loaded()) {
        settings->close();
    }
    if (windows::frmPaper* status = windows::frmPaper::loaded()) {
        status->close();
    }
    // Deferred deletions normally wait for the event loop; running them here keeps a closed window
    // from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace printerwindows
