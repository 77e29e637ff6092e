/*
 * Reads, saves and deletes the measurements of one size code at a time, over a database object
 * that the window owns. The text in Text1[0] is the key for all three actions; Combo1 only copies
 * its pick there and then runs the same lookUp. Each action goes through ensureDatabase first, so
 * a failed open becomes a message about the code in question instead of a call on a closed
 * database. A save or delete that succeeds ends in load, which empties the boxes and rereads the
 * code list.
 */
#include "windows/frmSize.h"

#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "orders/SizeInfo.h"
#include "orders/db/OrderDatabase.h"
#include "skin/MemberWindow.h"
#include "skin/SkinnedForm.h"
#include "windows/LineShapes.h"
#include "windows/PanelControls.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>

namespace windows {

namespace {

// The QPointer turns null by itself when the window is deleted, so showWindow and current never
// see a dangling pointer. Only showWindow fills it; a frmSize constructed directly is not recorded
// here.
QPointer<frmSize>& openWindow()
{
    static QPointer<frmSize> window;
    return window;
}

// Box 0 is left out because it holds the code, which is passed separately. The order of the four
// texts must match the member order of Measurements, since the initialiser is positional.
orders::db::Measurements typedMeasurements(const std::array<TextBox*, 5>& boxes)
{
    return {boxes[1]->text(), boxes[2]->text(), boxes[3]->text(), boxes[4]->text()};
}

} // namespace

frmSize::frmSize(QWidget* parent)
    : QWidget(parent), m_db(std::make_unique<orders::db::OrderDatabase>())
{
    setObjectName(QStringLiteral("frmSize"));
    setWindowTitle(QStringLiteral("尺寸信息维护"));
    setFixedSize(twips(6735), twips(4770));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    setFont(font);

    Shape1 = placeControl<LineShapes>(this, "Shape1", {1800, 1560, 3255, 1935});
    // Pulls the right and bottom edges in by one pixel so the lines stay inside the control: at a
    // width of 217, rect() ends at column 216 and the frame at 215.
    const QRect frame = Shape1->rect().adjusted(0, 0, -1, -1);
    Shape1->setLines({{frame.topLeft(), frame.topRight()},
                      {frame.topRight(), frame.bottomRight()},
                      {frame.bottomRight(), frame.bottomLeft()},
                      {frame.bottomLeft(), frame.topLeft()}});

    // Labels first, so that each box lies over the label it overlaps.
    const char* const captions[] = {"Size:", "身长:", "胸围:", "体重:", "臀围:"};
    // Shared by the labels and the boxes, so index i puts a caption and its box on the same row.
    const int tops[] = {1080, 1680, 2040, 2400, 2760};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = QByteArray("Label1(") + QByteArray::number(i) + ')';
        Label1[i] = placeCaption(this, name.constData(), QString::fromUtf8(captions[i]),
                                 {1920, tops[i], 975, 375});
    }
    Text1[0] = placeControl<TextBox>(this, "Text1(0)", {2640, 1080, 975, 375});
    // Starts at 3600 while Text1(0) ends at 2640 + 975 = 3615. Being created later, the combo lies
    // on top in that narrow overlap.
    Combo1 = placeControl<QComboBox>(this, "Combo1", {3600, 1080, 1455, 300});
    for (int i = 1; i < 5; ++i) {
        const QByteArray name = QByteArray("Text1(") + QByteArray::number(i) + ')';
        Text1[i] = placeControl<TextBox>(this, name.constData(), {2640, tops[i], 2295, 375});
    }
    XPButton3 = placeControl<CommandButton>(this, "XPButton3", {1800, 3600, 975, 375},
                                            QStringLiteral("新增"));
    XPButton2 = placeControl<CommandButton>(this, "XPButton2", {3000, 3600, 855, 375},
                                            QStringLiteral("删除"));
    XPButton1 = placeControl<CommandButton>(this, "XPButton1", {4200, 3600, 855, 375},
                                            QStringLiteral("保存"));

    for (int i = 0; i < 5; ++i) {
        Text1[i]->setSelectAllOnFocus(true);
        connect(Text1[i], &TextBox::keyPressed, this,
                [this, i](int key) { Text1_KeyDown(i, key); });
    }
    // activated is raised by the operator's choice only, so refilling the list in load starts no
    // lookup.
    connect(Combo1, &QComboBox::activated, this, &frmSize::Combo1_Click);
    connect(XPButton1, &CommandButton::Click, this, &frmSize::XPButton1_Click);
    connect(XPButton2, &CommandButton::Click, this, &frmSize::XPButton2_Click);
    connect(XPButton3, &CommandButton::Click, this, &frmSize::XPButton3_Click);

    load();
    m_skin = new skin::SkinnedForm(this);
}

// Defined here, where OrderDatabase is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
frmSize::~frmSize() = default;

frmSize* frmSize::showWindow()
{
    QPointer<frmSize>& window = openWindow();
    if (!window) {
        window = new frmSize;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // show() alone would leave a minimized window minimized.
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

frmSize* frmSize::current()
{
    return openWindow();
}

void frmSize::load()
{
    skin::setWhiteBack(this);
    skin::centreOnScreen(this);
    QString error;
    ensureDatabase(&error); // a closed database leaves the list empty
    for (TextBox* box : Text1) {
        box->clear();
    }
    QStringList codes;
    if (m_db->isOpen()) {
        orders::sizeinfo::sizeCodes(*m_db, &codes, &error);
    }
    // Filling an empty combo makes its first item current. The blocker keeps these passing changes
    // from listeners, and the index of -1 afterwards leaves no code chosen.
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    Combo1->addItems(codes);
    Combo1->setCurrentIndex(-1);
}

bool frmSize::ensureDatabase(QString* error)
{
    // A database put right since the last try is picked up here.
    return m_db->isOpen() || m_db->open(core::init::state().ConnStr, error);
}

void frmSize::report(const QString& message)
{
    core::msgBox(message, core::init::programTitle(), core::MsgButtons::Ok, core::MsgIcon::Warning,
                 this);
}

void frmSize::lookUp()
{
    QString error;
    // When the database cannot be opened, the values keep their defaults and go into the boxes
    // like a real result.
    orders::sizeinfo::Lookup found;
    if (ensureDatabase(&error)) {
        found = orders::sizeinfo::lookUp(*m_db, Text1[0]->text());
    } else {
        found.kind = orders::sizeinfo::Lookup::Kind::Failed;
        found.message = orders::sizeinfo::lookupFailureText(Text1[0]->text(), error);
    }
    // Not found or not read: no measurements shown that belong to another code.
    const orders::db::Measurements& v = found.values;
    Text1[1]->setText(v.BodyLength);
    Text1[2]->setText(v.Chest);
    Text1[3]->setText(v.Weight);
    Text1[4]->setText(v.Hip);
    // The boxes are overwritten before the message appears, so old figures do not stand behind it.
    // Any kind other than Failed passes without a message.
    if (found.kind == orders::sizeinfo::Lookup::Kind::Failed) {
        report(found.message);
    }
}

void frmSize::Text1_KeyDown(int index, int key)
{
    // Qt tells the main Enter key (Key_Return) from the keypad one (Key_Enter); both count. Enter
    // in a measurement box does nothing here.
    if (index == 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        lookUp();
    }
}

void frmSize::Combo1_Click()
{
    const QString code = Combo1->currentText();
    if (code.isEmpty()) {
        return;
    }
    Text1[0]->setText(code);
    lookUp();
}

void frmSize::XPButton1_Click()
{
    QString error;
    orders::sizeinfo::Write done;
    if (ensureDatabase(&error)) {
        done = orders::sizeinfo::save(*m_db, Text1[0]->text(), typedMeasurements(Text1));
    } else {
        // Only the message is set, so the kind stays what a default Write carries; the switch
        // below shows the message for BlankCode and Failed alone.
        done.message = orders::sizeinfo::saveFailureText(Text1[0]->text(), error);
    }
    switch (done.kind) {
    case orders::sizeinfo::Write::Kind::BlankCode:
        // Focus moves before the message box opens, so the cursor is in the code box once it
        // closes.
        moveFocusWithin(this, Text1[0]);
        core::msgBox(done.message, QStringLiteral("错误提示"), core::MsgButtons::Ok,
                     core::MsgIcon::None, this);
        return;
    case orders::sizeinfo::Write::Kind::Failed:
        report(done.message); // the boxes keep what was typed
        return;
    default:
        // Rereading the list here is what brings a newly saved code into Combo1.
        load();
        return;
    }
}

void frmSize::XPButton2_Click()
{
    QString error;
    orders::sizeinfo::Write done;
    if (ensureDatabase(&error)) {
        done = orders::sizeinfo::remove(*m_db, Text1[0]->text());
    } else {
        done.message = orders::sizeinfo::deleteFailureText(Text1[0]->text(), error);
    }
    // Unlike saving, deleting has no branch for a blank code: every kind but Failed leads to load.
    if (done.kind == orders::sizeinfo::Write::Kind::Failed) {
        report(done.message);
        return;
    }
    load();
}

void frmSize::XPButton3_Click()
{
    load();
}

} // namespace windows
