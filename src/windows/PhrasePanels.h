#pragma once

#include "windows/CommandButton.h"

#include <QStringList>
#include <QtGlobal>

class QFrame;
class QListWidget;
class QWidget;

namespace orders::db {
enum class PhraseList;
}

namespace windows {

class TextBox;

// The two phrase panels over the right of the window, quality (Frame2) and
// origin (Frame3): an entry box with "+", the phrase list, and the removal
// box with "-". The load fills the lists; both panels are hidden then.
class PhrasePanels
{
public:
    explicit PhrasePanels(QWidget* window);
    Q_DISABLE_COPY_MOVE(PhrasePanels)

    // Appends to the list's entries.
    void addPhrases(orders::db::PhraseList which, const QStringList& phrases);
    QStringList phrases(orders::db::PhraseList which) const;

private:
    QListWidget* list(orders::db::PhraseList which) const;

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
};

} // namespace windows
