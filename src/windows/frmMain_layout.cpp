// The controls of the order record, the mode menu and the look-up lists,
// placed as designed (twips). Their behaviour lives with their groups.
#include "windows/frmMain.h"

#include "windows/ClickLabel.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace windows {

namespace {

QFont boldFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& place,
                bool bold = false)
{
    auto* label = placeControl<QLabel>(parent, name, place, text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

void frmMain::createRecord()
{
    Label9 = caption(this, "Label9", QStringLiteral("吊牌格式："), {720, 720, 1080, 300}, true);
    Combo1 = placeControl<QComboBox>(this, "Combo1", {1800, 720, 2055, 300});
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);

    Label1 = caption(this, "Label1", QStringLiteral("Sample No:"), {5040, 720, 1200, 375}, true);
    Text1 = placeControl<TextBox>(this, "Text1", {6240, 720, 2175, 375});
    Text1->setFont(boldFont(QStringLiteral("宋体"), 10.5));
    Text1->setSelectAllOnFocus(true);
    ID = placeControl<QLabel>(this, "ID", {6240, 480, 1215, 255}, QStringLiteral("序号"));

    Label2 = caption(this, "Label2", QStringLiteral("Style No:"), {960, 1320, 840, 375});
    Text2 = placeControl<TextBox>(this, "Text2", {1800, 1320, 1815, 375});
    Text2->setSelectAllOnFocus(true);
    Label5 = caption(this, "Label5", QStringLiteral("Style Name:"), {720, 1680, 1080, 375});
    Text4 = placeControl<TextBox>(this, "Text4", {1800, 1680, 2655, 375});
    Label3 = caption(this, "Label3", QStringLiteral("Price:"), {960, 2040, 840, 375});
    Text3 = placeControl<TextBox>(this, "Text3", {1800, 2040, 1815, 375});
    Text3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label4 = caption(this, "Label4", QStringLiteral("Qua."), {4560, 1320, 480, 375});
    Text14 = placeControl<QPlainTextEdit>(this, "Text14", {5040, 1320, 3735, 615});
    Text14->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    XPButton8 = placeControl<CommandButton>(this, "XPButton8", {8760, 1320, 495, 255},
                                            QStringLiteral("..."));
    Label10 = caption(this, "Label10", QStringLiteral("产地："), {4560, 2400, 480, 375});
    Text16 = placeControl<TextBox>(this, "Text16", {5040, 2400, 3735, 375});
    XPButton9 = placeControl<CommandButton>(this, "XPButton9", {8760, 2400, 495, 255},
                                            QStringLiteral("..."));
    showsize = placeControl<TextBox>(this, "showsize", {8280, 2040, 495, 270});
    showsize->setText(QStringLiteral("0000"));

    Label16 = caption(this, "Label16", QStringLiteral("Ver:20120830"), {240, 6000, 1500, 255});
    QPalette magenta = Label16->palette();
    magenta.setColor(QPalette::WindowText, Qt::magenta);
    Label16->setPalette(magenta);

    XPButton5 = placeControl<CommandButton>(this, "XPButton5", {8400, 720, 735, 375},
                                            QStringLiteral("保存"));
    XPButton15 = placeControl<CommandButton>(this, "XPButton15", {9120, 720, 735, 375},
                                             QStringLiteral("另存"));
    XPButton19 = placeControl<CommandButton>(this, "XPButton19", {9840, 720, 735, 375},
                                             QStringLiteral("删除"));
}

void frmMain::createMenu()
{
    Label0 =
        placeControl<ClickLabel>(this, "Label0", {10560, 720, 735, 255}, QStringLiteral("新增"));
    Label0->setFont(boldFont(QStringLiteral("黑体"), 14.25));
    Label0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette red = Label0->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label0->setPalette(red);
    Label0->setCursor(Qt::PointingHandCursor);

    XPButton1 = placeControl<CommandButton>(this, "XPButton1", {10200, 1080, 1095, 375},
                                            QStringLiteral("新增订单"));
    XPButton2 = placeControl<CommandButton>(this, "XPButton2", {10200, 1440, 1095, 375},
                                            QStringLiteral("查询修改"));
    XPButton14 = placeControl<CommandButton>(this, "XPButton14", {10200, 1800, 1095, 375},
                                             QStringLiteral("打印机设置"));
    XPButton16 = placeControl<CommandButton>(this, "XPButton16", {10200, 2160, 1095, 375},
                                             QStringLiteral("SIZE维护"));
}

void frmMain::createLookupControls()
{
    Combo2 = placeControl<QComboBox>(this, "Combo2", {6240, 720, 2175, 300});
    Combo3 = placeControl<QComboBox>(this, "Combo3", {1800, 1320, 1815, 300});
    for (QComboBox* box : {Combo2, Combo3}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr); // the type-ahead is the window's own
    }
    Combo3->setEditText(QStringLiteral("Combo3"));
    Check8 =
        placeControl<QCheckBox>(this, "Check8", {3000, 2520, 735, 255}, QStringLiteral("升序"));
    Check10 =
        placeControl<QCheckBox>(this, "Check10", {3720, 2520, 735, 255}, QStringLiteral("字母"));
}

} // namespace windows
