#include "desktop/MessageBoxDialog.h"

#include <QAbstractButton>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>

namespace desktop {

namespace {

using core::MsgAnswer;
using core::MsgButtons;
using core::MsgIcon;

QMessageBox::StandardButtons standardButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer toAnswer(int button, MsgButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        // Escape or the close box: the box's escape answer (a Yes/No box
        // refuses both, so No here is only a fallback).
        switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        default:
            return MsgAnswer::Cancel;
        }
    }
}

// A question without a cancel button must be answered with one of its
// buttons: Escape and the window's close box do nothing. (Qt would take them
// as No.)
class AnswerRequired : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

bool takesEscape(MsgButtons buttons)
{
    return buttons != MsgButtons::YesNo;
}

} // namespace

MsgAnswer showMessageBox(const core::MessageRequest& request, QWidget* parent)
{
    QMessageBox box(boxIcon(request.icon), request.title, request.text,
                    standardButtons(request.buttons), parent);
    // The buttons are words only, whatever the desktop's style adds.
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon());
    }
    // OK alone takes Escape as OK, a box with 取消 as 取消: Qt's own choice.
    AnswerRequired answerRequired;
    if (!takesEscape(request.buttons)) {
        box.installEventFilter(&answerRequired);
    }
    return toAnswer(box.exec(), request.buttons);
}

} // namespace desktop
