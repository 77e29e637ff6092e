#pragma once

#include "windows/CommandButton.h"

#include <QObject>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QFrame;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace orders::db {
enum class PhraseList;
}

namespace windows {

class TextBox;

// The two phrase panels over the right of the window, quality (Frame2) and
// origin (Frame3), one at a time: an entry box with "+", the phrase list, and
// the removal box with "-". A click on a phrase puts it into the removal box;
// a double-click puts it into the side's order field through the writer the
// window gives. Both sides are one implementation; a side is chosen by its
// table (orders::db::PhraseList). The load fills the lists and hides both
// panels.
class PhrasePanels : public QObject
{
    Q_OBJECT

public:
    using FieldWriter = std::function<void(const QString& phrase)>;

    explicit PhrasePanels(QWidget* window);
    Q_DISABLE_COPY_MOVE(PhrasePanels)

    // How a double-clicked phrase goes into the side's order field.
    void setFieldWriter(orders::db::PhraseList which, FieldWriter writer);

    // The side's panel comes up and the other goes; nothing else hides one.
    void showPanel(orders::db::PhraseList which);
    bool isShown(orders::db::PhraseList which) const;

    // Appends to the list's entries.
    void addPhrases(orders::db::PhraseList which, const QStringList& phrases);
    // The list emptied and filled with these, in their order.
    void setPhrases(orders::db::PhraseList which, const QStringList& phrases);
    QStringList phrases(orders::db::PhraseList which) const;

    QString entryText(orders::db::PhraseList which) const;
    QString removalText(orders::db::PhraseList which) const;
    void clearRemoval(orders::db::PhraseList which);

Q_SIGNALS:
    // "+" and "-" of a side.
    void addClicked(orders::db::PhraseList which);
    void removeClicked(orders::db::PhraseList which);
    // A double-clicked phrase has been put into the side's order field.
    void phrasePicked(orders::db::PhraseList which, const QString& phrase);

private:
    struct Side
    {
        QFrame* frame;
        TextBox* entry;
        CommandButton* add;
        QListWidget* list;
        TextBox* removal;
        CommandButton* remove;
        const FieldWriter* writer;
    };
    Side side(orders::db::PhraseList which) const;
    void pick(orders::db::PhraseList which, const QListWidgetItem* item);

    QFrame* Frame2 = nullptr; // quality
    TextBox* Text15 = nullptr;
    CommandButton* XPButton7 = nullptr;
    QListWidget* List1 = nullptr;
    TextBox* Text17 = nullptr;
    CommandButton* XPButton10 = nullptr;
    QFrame* Frame3 = nullptr; // origin
    TextBox* Text18 = nullptr;
    CommandButton* XPButton11 = nullptr;
    QListWidget* List2 = nullptr;
    TextBox* Text19 = nullptr;
    CommandButton* XPButton12 = nullptr;
    FieldWriter m_qualityWriter;
    FieldWriter m_originWriter;
};

} // namespace windows
