#pragma once

#include <QObject>

class QComboBox;

// While the type-ahead holds a look-up list open, the keys that edit text
// (characters, Backspace, Delete, the cursor keys along the line) still go
// to the box's text, so the operator types on; Up, Down, Enter and Escape
// stay with the list.
class TypeAheadKeys : public QObject
{
    Q_OBJECT

public:
    // Installs itself once on the box's list; owned by the box.
    static void attach(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypeAheadKeys(QComboBox* box);

    QComboBox* m_box;
};
