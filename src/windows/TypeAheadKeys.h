#pragma once

#include <QObject>

class QComboBox;

namespace windows {

// While the type-ahead holds a look-up list open, the keys that edit text
// (characters, Backspace, Delete, the cursor keys along the line) still go
// to the box's text, so the operator types on. Enter looks up the typed text
// as it would with the list closed, unless the operator has moved through
// the list with the arrow keys: then it picks that entry. Escape closes.
class TypeAheadKeys : public QObject
{
    Q_OBJECT

public:
    // Opens the box's list for the type-ahead, installing the key handling
    // once (owned by the box).
    static void openList(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypeAheadKeys(QComboBox* box);

    QComboBox* m_box;
    bool m_moved = false;
};

} // namespace windows
