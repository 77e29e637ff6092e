#pragma once

#include "windows/CommandButton.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLabel;

namespace orders::db {
class OrderDatabase;
}
namespace skin {
class SkinnedForm;
}

namespace windows {

class LineShapes;
class TextBox;

// The size-measurement window "尺寸信息维护": the body measurements of each
// size code (table SXT), looked up by a typed or listed code, saved, deleted.
// A skinned window of its own beside the main window, one at a time; closing
// it deletes it and the next opening makes it afresh. Every save and delete
// is written at once; a refused one is told and the boxes keep their texts.
class frmSize : public QWidget
{
    Q_OBJECT

public:
    explicit frmSize(QWidget* parent = nullptr);
    ~frmSize() override;

    // Shows the one size window, making it (its load runs) when none is open;
    // an open one comes to the front as it stands.
    static frmSize* showWindow();
    // The open one, or null.
    static frmSize* current();

    skin::SkinnedForm* skin() const { return m_skin; }
    // The window's own data cursor on the order database.
    orders::db::OrderDatabase& Adodc1() const { return *m_db; }

    // Back colour, centre of the screen, the five boxes emptied, the code list
    // read again; a step that fails is skipped. Also "新增".
    void load();
    // The measurements of the code in Text1(0), trimmed (Enter there).
    void lookUp();
    void Text1_KeyDown(int index, int key);
    void Combo1_Click();
    void XPButton1_Click(); // 保存
    void XPButton2_Click(); // 删除
    void XPButton3_Click(); // 新增

private:
    bool ensureDatabase(QString* error);
    void report(const QString& message);

    std::unique_ptr<orders::db::OrderDatabase> m_db;
    skin::SkinnedForm* m_skin = nullptr;
    std::array<QLabel*, 5> Label1{};
    // 0 the size code; 1 to 4 身长, 胸围, 体重, 臀围 (SXT columns 3 to 6).
    std::array<TextBox*, 5> Text1{};
    QComboBox* Combo1 = nullptr;
    LineShapes* Shape1 = nullptr;
    CommandButton* XPButton3 = nullptr; // 新增
    CommandButton* XPButton2 = nullptr; // 删除
    CommandButton* XPButton1 = nullptr; // 保存
};

} // namespace windows
