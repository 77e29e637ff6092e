#include "windows/PhrasePanels.h"

#include "orders/db/OrderDatabase.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QFrame>
#include <QListWidget>

namespace windows {

PhrasePanels::PhrasePanels(QWidget* window)
{
    struct Panel
    {
        QFrame*& frame;
        const char* frameName;
        TextBox*& entry;
        const char* entryName;
        CommandButton*& add;
        const char* addName;
        QListWidget*& list;
        const char* listName;
        int listHeight;
        TextBox*& removal;
        const char* removalName;
        int removalTop;
        int removalHeight;
        CommandButton*& remove;
        const char* removeName;
    };
    const Panel panels[] = {
        {Frame2, "Frame2", Text15, "Text15", XPButton7, "XPButton7", List1, "List1", 1650, Text17,
         "Text17", 2040, 270, XPButton10, "XPButton10"},
        {Frame3, "Frame3", Text18, "Text18", XPButton11, "XPButton11", List2, "List2", 1470, Text19,
         "Text19", 1920, 375, XPButton12, "XPButton12"},
    };
    for (const Panel& p : panels) {
        p.frame = placeControl<QFrame>(window, p.frameName, {9360, 1200, 1935, 2295});
        p.frame->setAutoFillBackground(true);
        p.frame->setBackgroundRole(QPalette::Button);
        p.entry = placeControl<TextBox>(p.frame, p.entryName, {0, 0, 1575, 375});
        p.add = placeControl<CommandButton>(p.frame, p.addName, {1560, 0, 375, 375},
                                            QStringLiteral("+"));
        p.list = placeControl<QListWidget>(p.frame, p.listName, {0, 360, 1935, p.listHeight});
        p.removal =
            placeControl<TextBox>(p.frame, p.removalName, {0, p.removalTop, 1575, p.removalHeight});
        p.removal->setFrame(false);
        p.remove = placeControl<CommandButton>(p.frame, p.removeName,
                                               {1560, p.removalTop, 375, 255}, QStringLiteral("-"));
    }
    // As the load leaves them.
    Frame2->hide();
    Frame3->hide();
}

QListWidget* PhrasePanels::list(orders::db::PhraseList which) const
{
    return which == orders::db::PhraseList::Quality ? List1 : List2;
}

void PhrasePanels::addPhrases(orders::db::PhraseList which, const QStringList& phrases)
{
    list(which)->addItems(phrases);
}

QStringList PhrasePanels::phrases(orders::db::PhraseList which) const
{
    const QListWidget* shown = list(which);
    QStringList out;
    out.reserve(shown->count());
    for (int i = 0; i < shown->count(); ++i) {
        out.append(shown->item(i)->text());
    }
    return out;
}

} // namespace windows
