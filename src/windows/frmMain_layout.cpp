// The controls of the order record and the look-up lists,
// placed as designed (twips). Their behaviour lives with their groups.
#include "windows/frmMain.h"

#include "windows/PanelControls.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace windows {

// Creates the order record's captions, entry boxes and buttons in one pass and gives each its
// fixed place and starting state. A place reads left, top, width, height: Label9 starts at 720 and
// is 1080 wide, so it ends at 1800, where Combo1 begins. Qt takes the default tab order and the
// stacking from the order of creation, so moving a line here can change both.
void frmMain::createRecord()
{
    Label9 =
        placeCaption(this, "Label9", QStringLiteral("吊牌格式："), {720, 720, 1080, 300}, true);
    Combo1 = placeControl<QComboBox>(this, "Combo1", {1800, 720, 2055, 300});
    Combo1->setEditable(true);
    // Otherwise Enter in an editable box would add the typed text as a new entry, and formats are
    // chosen by their index in this list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);

    Label1 =
        placeCaption(this, "Label1", QStringLiteral("Sample No:"), {5040, 720, 1200, 375}, true);
    Text1 = placeControl<TextBox>(this, "Text1", {6240, 720, 2175, 375});
    Text1->setFont(boldFont(QStringLiteral("宋体"), 10.5));
    Text1->setSelectAllOnFocus(true);
    ID = placeControl<QLabel>(this, "ID", {6240, 480, 1215, 255}, QStringLiteral("序号"));

    Label2 = placeCaption(this, "Label2", QStringLiteral("Style No:"), {960, 1320, 840, 375});
    Text2 = placeControl<TextBox>(this, "Text2", {1800, 1320, 1815, 375});
    Text2->setSelectAllOnFocus(true);
    Label5 = placeCaption(this, "Label5", QStringLiteral("Style Name:"), {720, 1680, 1080, 375});
    Text4 = placeControl<TextBox>(this, "Text4", {1800, 1680, 2655, 375});
    Label3 = placeCaption(this, "Label3", QStringLiteral("Price:"), {960, 2040, 840, 375});
    Text3 = placeControl<TextBox>(this, "Text3", {1800, 2040, 1815, 375});
    Text3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label4 = placeCaption(this, "Label4", QStringLiteral("Qua."), {4560, 1320, 480, 375});
    Text14 = placeControl<QPlainTextEdit>(this, "Text14", {5040, 1320, 3735, 615});
    // A bar that is always there keeps the text width fixed, so lines do not rewrap once the text
    // outgrows the box.
    Text14->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    XPButton8 = placeControl<CommandButton>(this, "XPButton8", {8760, 1320, 495, 255},
                                            QStringLiteral("..."));
    Label10 = placeCaption(this, "Label10", QStringLiteral("产地："), {4560, 2400, 480, 375});
    Text16 = placeControl<TextBox>(this, "Text16", {5040, 2400, 3735, 375});
    XPButton9 = placeControl<CommandButton>(this, "XPButton9", {8760, 2400, 495, 255},
                                            QStringLiteral("..."));
    showsize = placeControl<TextBox>(this, "showsize", {8280, 2040, 495, 270});
    showsize->setText(QStringLiteral("0000"));

    Label16 = placeCaption(this, "Label16", QStringLiteral("Ver:20120830"), {240, 6000, 1500, 255});
    // A copy is changed and set back, so the label keeps its other colours.
    QPalette magenta = Label16->palette();
    magenta.setColor(QPalette::WindowText, Qt::magenta);
    Label16->setPalette(magenta);
}

} // namespace windows
