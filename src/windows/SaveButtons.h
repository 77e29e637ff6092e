#pragma once

#include "windows/CommandButton.h"

#include <QObject>

class QWidget;

namespace windows {

// 保存, 另存 and 删除 beside the sample number; 删除 is offered in query
// mode only (hidden at the load).
class SaveButtons : public QObject
{
    Q_OBJECT

public:
    explicit SaveButtons(QWidget* window);

    void setDeleteShown(bool shown);

Q_SIGNALS:
    void saveClicked();
    void saveAsClicked();
    void deleteClicked();

private:
    CommandButton* XPButton5 = nullptr;  // 保存
    CommandButton* XPButton15 = nullptr; // 另存
    CommandButton* XPButton19 = nullptr; // 删除
};

} // namespace windows
