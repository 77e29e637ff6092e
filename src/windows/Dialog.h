#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace windows {

// The order source of an order-workbook import: four options and OK and
// Cancel, which set the program-wide LossMode. A fixed dialog, centred on
// its owner as Qt places a dialog with a parent. Neither button is the
// default or the cancel button, so Enter and Esc press neither; the close
// box changes nothing.
class Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog(QWidget* owner = nullptr);

    // Shows the dialog modally over `owner` until a button or the close box
    // ends it; afterwards LossMode holds the choice.
    static void run(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void okClicked();
    void cancelClicked();

    QRadioButton* Option1 = nullptr; // 工厂
    QRadioButton* Option2 = nullptr; // 外发
    QRadioButton* Option3 = nullptr; // 柯岩坊
    QRadioButton* Option4 = nullptr; // 洛棠
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace windows
