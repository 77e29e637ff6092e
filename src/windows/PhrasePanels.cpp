/*
 * Builds two phrase panels in the same place from one table of their differences, then tells them
 * apart by a PhraseList value. The constructor sets the control pointers through that table, and
 * the later list and text calls find their controls through side(). A click stays inside the panel
 * and copies the phrase to the removal box, while the two buttons only send signals. A
 * double-click runs through pick(), which does nothing until setFieldWriter() has given that side
 * a writer.
 */
#include "windows/PhrasePanels.h"

#include "orders/db/OrderDatabase.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QFrame>
#include <QListWidget>

namespace windows {

using orders::db::PhraseList;

PhrasePanels::PhrasePanels(QWidget* window)
{
    struct Panel
    {
        PhraseList which;
        // The reference members are bound to the class's own pointers, so assigning p.frame below
        // sets Frame2 or Frame3. This works on a const Panel because const does not reach through
        // a reference.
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
        {PhraseList::Quality, Frame2, "Frame2", Text15, "Text15", XPButton7, "XPButton7", List1,
         "List1", 1650, Text17, "Text17", 2040, 270, XPButton10, "XPButton10"},
        {PhraseList::Origin, Frame3, "Frame3", Text18, "Text18", XPButton11, "XPButton11", List2,
         "List2", 1470, Text19, "Text19", 1920, 375, XPButton12, "XPButton12"},
    };
    for (const Panel& p : panels) {
        p.frame = placeControl<QFrame>(window, p.frameName, {9360, 1200, 1935, 2295});
        // A child widget paints no background of its own by default; without this the controls
        // under the frame would show between the panel's own.
        p.frame->setAutoFillBackground(true);
        p.frame->setBackgroundRole(QPalette::Button);
        p.entry = placeControl<TextBox>(p.frame, p.entryName, {0, 0, 1575, 375});
        p.add = placeControl<CommandButton>(p.frame, p.addName, {1560, 0, 375, 375},
                                            QStringLiteral("+"));
        // The heights differ per side to leave room for the removal row: the quality list ends at
        // 360 + 1650 = 2010, above its box at 2040, and the origin list at 360 + 1470 = 1830,
        // above 1920.
        p.list = placeControl<QListWidget>(p.frame, p.listName, {0, 360, 1935, p.listHeight});
        p.removal =
            placeControl<TextBox>(p.frame, p.removalName, {0, p.removalTop, 1575, p.removalHeight});
        p.removal->setFrame(false);
        p.remove = placeControl<CommandButton>(p.frame, p.removeName,
                                               {1560, p.removalTop, 375, 255}, QStringLiteral("-"));

        // The lambdas outlive the table and the loop variable, so they capture these copies and
        // never `p`.
        const PhraseList which = p.which;
        QListWidget* list = p.list;
        TextBox* removal = p.removal;
        connect(p.add, &CommandButton::Click, this, [this, which] { Q_EMIT addClicked(which); });
        connect(p.remove, &CommandButton::Click, this,
                [this, which] { Q_EMIT removeClicked(which); });
        connect(list, &QListWidget::itemClicked, removal,
                [removal](const QListWidgetItem* item) { removal->setText(item->text()); });
        // Arrow keys choose an item as a click does.
        connect(list, &QListWidget::currentItemChanged, removal,
                [list, removal](const QListWidgetItem* item) {
                    // The item is null when nothing is current any more. A change that comes while
                    // the focus is elsewhere, such as one made from code, leaves the removal text
                    // alone.
                    if (item && list->hasFocus()) {
                        removal->setText(item->text());
                    }
                });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, which](const QListWidgetItem* item) { pick(which, item); });
    }
    // As the load leaves them.
    Frame2->hide();
    Frame3->hide();
}

PhrasePanels::Side PhrasePanels::side(PhraseList which) const
{
    // The writer is handed out by address, not copied, so it stays owned by this object and a
    // replacement takes effect at the next double-click. Any value other than Quality gets the
    // origin side.
    if (which == PhraseList::Quality) {
        return {Frame2, Text15, XPButton7, List1, Text17, XPButton10, &m_qualityWriter};
    }
    return {Frame3, Text18, XPButton11, List2, Text19, XPButton12, &m_originWriter};
}

void PhrasePanels::setFieldWriter(PhraseList which, FieldWriter writer)
{
    (which == PhraseList::Quality ? m_qualityWriter : m_originWriter) = std::move(writer);
}

void PhrasePanels::showPanel(PhraseList which)
{
    const PhraseList other =
        which == PhraseList::Quality ? PhraseList::Origin : PhraseList::Quality;
    // The other frame goes first because both cover the same rectangle; raise() then lifts this
    // one over sibling controls made after it.
    side(other).frame->hide();
    QFrame* frame = side(which).frame;
    frame->show();
    frame->raise();
}

bool PhrasePanels::isShown(PhraseList which) const
{
    // Asked relative to the parent, so a panel that was brought up counts as shown even while the
    // window itself is hidden.
    return side(which).frame->isVisibleTo(side(which).frame->parentWidget());
}

void PhrasePanels::addPhrases(PhraseList which, const QStringList& phrases)
{
    side(which).list->addItems(phrases);
}

void PhrasePanels::setPhrases(PhraseList which, const QStringList& phrases)
{
    QListWidget* list = side(which).list;
    // This deletes the items, so a QListWidgetItem pointer taken earlier must not be used
    // afterwards.
    list->clear();
    list->addItems(phrases);
}

QStringList PhrasePanels::phrases(PhraseList which) const
{
    const QListWidget* shown = side(which).list;
    QStringList out;
    out.reserve(shown->count());
    for (int i = 0; i < shown->count(); ++i) {
        out.append(shown->item(i)->text());
    }
    return out;
}

QString PhrasePanels::entryText(PhraseList which) const
{
    return side(which).entry->text();
}

QString PhrasePanels::removalText(PhraseList which) const
{
    return side(which).removal->text();
}

void PhrasePanels::clearRemoval(PhraseList which)
{
    side(which).removal->clear();
}

void PhrasePanels::pick(PhraseList which, const QListWidgetItem* item)
{
    const FieldWriter& writer = *side(which).writer;
    // Without a writer the signal is held back too: phrasePicked is sent only after a writer has
    // run.
    if (!item || !writer) {
        return;
    }
    // The item as stored; the signal may refill the list.
    const QString phrase = item->text();
    // The writer comes before the signal, so a directly connected slot runs when the writer has
    // already finished.
    writer(phrase);
    Q_EMIT phrasePicked(which, phrase);
}

} // namespace windows
