/*
 * Shows one order's main record in edit boxes and passes it between them and the callers. fill
 * writes a database row into the boxes, texts gathers them into one OrderTexts, and small setters
 * and getters reach single boxes. The boxes are the only store, the hidden showsize with the flags
 * among them. Keys, format picks and requests for phrases leave as signals. Since fill passes over
 * null columns, clear has to run first where nothing of the former order may remain.
 */
#include "windows/OrderRecordPanel.h"

#include "orders/OrderLookupText.h"
#include "orders/db/OrderDatabase.h"
#include "orders/db/Row.h"
#include "windows/PanelControls.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace windows {

namespace {

// Record boxes take a column only when it holds a value.
void setFromColumn(QLineEdit* box, const orders::db::Row& row, int column)
{
    // On a null the box keeps what it held: "A1" from the former order stays if this one has no
    // value there.
    if (!row.isNull(column)) {
        box->setText(row.text(column));
    }
}

} // namespace

OrderRecordPanel::OrderRecordPanel(QWidget* window) : m_window(window)
{
    Label9 =
        placeCaption(window, "Label9", QStringLiteral("吊牌格式："), {720, 720, 1080, 300}, true);
    Combo1 = placeControl<QComboBox>(window, "Combo1", {1800, 720, 2055, 300});
    // The operator may type a format that is not in the list, so the current text need not match
    // an entry. NoInsert keeps Enter from adding it as one.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);

    Label1 =
        placeCaption(window, "Label1", QStringLiteral("Sample No:"), {5040, 720, 1200, 375}, true);
    Text1 = placeControl<TextBox>(window, "Text1", {6240, 720, 2175, 375});
    Text1->setFont(boldFont(QStringLiteral("宋体"), 10.5));
    Text1->setSelectAllOnFocus(true);
    ID = placeControl<QLabel>(window, "ID", {6240, 480, 1215, 255}, QStringLiteral("序号"));

    Label2 = placeCaption(window, "Label2", QStringLiteral("Style No:"), {960, 1320, 840, 375});
    Text2 = placeControl<TextBox>(window, "Text2", {1800, 1320, 1815, 375});
    Text2->setSelectAllOnFocus(true);
    Label5 = placeCaption(window, "Label5", QStringLiteral("Style Name:"), {720, 1680, 1080, 375});
    Text4 = placeControl<TextBox>(window, "Text4", {1800, 1680, 2655, 375});
    Label3 = placeCaption(window, "Label3", QStringLiteral("Price:"), {960, 2040, 840, 375});
    Text3 = placeControl<TextBox>(window, "Text3", {1800, 2040, 1815, 375});
    Text3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label4 = placeCaption(window, "Label4", QStringLiteral("Qua."), {4560, 1320, 480, 375});
    Text14 = placeControl<QPlainTextEdit>(window, "Text14", {5040, 1320, 3735, 615});
    Text14->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text14->setTabChangesFocus(true); // a tab is no character of the quality text
    XPButton8 = placeControl<CommandButton>(window, "XPButton8", {8760, 1320, 495, 255},
                                            QStringLiteral("..."));
    Label10 = placeCaption(window, "Label10", QStringLiteral("产地："), {4560, 2400, 480, 375});
    Text16 = placeControl<TextBox>(window, "Text16", {5040, 2400, 3735, 375});
    XPButton9 = placeControl<CommandButton>(window, "XPButton9", {8760, 2400, 495, 255},
                                            QStringLiteral("..."));
    showsize = placeControl<TextBox>(window, "showsize", {8280, 2040, 495, 270});
    showsize->setText(QStringLiteral("0000"));

    Label16 =
        placeCaption(window, "Label16", QStringLiteral("Ver:20120830"), {240, 6000, 1500, 255});
    QPalette magenta = Label16->palette();
    magenta.setColor(QPalette::WindowText, Qt::magenta);
    Label16->setPalette(magenta);

    connect(Text1, &TextBox::keyPressed, this, &OrderRecordPanel::sampleNoKeyPressed);
    connect(Text2, &TextBox::keyPressed, this, &OrderRecordPanel::styleNoKeyPressed);
    // activated follows only the operator's own pick, so chooseFormat changes the format without
    // raising formatPicked.
    connect(Combo1, &QComboBox::activated, this, &OrderRecordPanel::formatPicked);
    using orders::db::PhraseList;
    Text14->installEventFilter(this); // a plain text box tells no focus of its own
    connect(Text16, &TextBox::focusEntered, this,
            [this] { Q_EMIT phraseFieldFocused(PhraseList::Origin); });
    connect(XPButton8, &CommandButton::Click, this,
            [this] { Q_EMIT phraseButtonClicked(PhraseList::Quality); });
    connect(XPButton9, &CommandButton::Click, this,
            [this] { Q_EMIT phraseButtonClicked(PhraseList::Origin); });

    // As the load leaves it: the flags are kept for the save, never shown.
    showsize->hide();
}

void OrderRecordPanel::setFormatNames(const QStringList& names)
{
    // Filling selects nothing: no format is chosen at load.
    const QSignalBlocker quiet(Combo1);
    for (const QString& name : names) {
        Combo1->addItem(name);
    }
    // Adding to an empty box makes the first entry current, so the selection is taken back after
    // the loop.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
}

int OrderRecordPanel::formatCount() const
{
    return Combo1->count();
}

QString OrderRecordPanel::formatName(int index) const
{
    return Combo1->itemText(index);
}

void OrderRecordPanel::chooseFormat(int index)
{
    Combo1->setCurrentIndex(index);
}

QString OrderRecordPanel::format() const
{
    return Combo1->currentText();
}

orders::OrderTexts OrderRecordPanel::texts() const
{
    // Goes by position: sample number, style number, style name, price, quality, format, origin,
    // flags. Text4 stands before Text3 because the name precedes the price.
    return {Text1->text(),         Text2->text(),         Text4->text(),  Text3->text(),
            Text14->toPlainText(), Combo1->currentText(), Text16->text(), showsize->text()};
}

QString OrderRecordPanel::sampleNo() const
{
    return Text1->text();
}

void OrderRecordPanel::setSampleNo(const QString& text)
{
    Text1->setText(text);
}

QString OrderRecordPanel::styleNo() const
{
    return Text2->text();
}

void OrderRecordPanel::setStyleNo(const QString& text)
{
    Text2->setText(text);
}

void OrderRecordPanel::setStyleName(const QString& text)
{
    Text4->setText(text);
}

void OrderRecordPanel::setPrice(const QString& text)
{
    Text3->setText(text);
}

void OrderRecordPanel::setQuality(const QString& text)
{
    Text14->setPlainText(text);
}

void OrderRecordPanel::setOrigin(const QString& text)
{
    Text16->setText(text);
}

QString OrderRecordPanel::flags() const
{
    return showsize->text();
}

void OrderRecordPanel::setFlags(const QString& text)
{
    showsize->setText(text);
}

QString OrderRecordPanel::recNo() const
{
    return ID->text();
}

void OrderRecordPanel::setRecNo(const QString& text)
{
    ID->setText(text);
}

// The key tells how the order was found. By sample number, Text1 is left alone and ID receives the
// record number; otherwise Text1 is filled from column 1 and ID keeps its former text.
void OrderRecordPanel::fill(const orders::db::Row& main, Key key)
{
    if (key == Key::SampleNo) {
        ID->setText(QString::number(main.recNo()));
    } else {
        setFromColumn(Text1, main, 1);
    }
    setFromColumn(Text2, main, 2);
    setFromColumn(Text4, main, 3);
    setFromColumn(Text3, main, 4);
    // The quality has its own null test because its text passes through quaForBox on the way to a
    // multi-line box.
    if (!main.isNull(5)) {
        Text14->setPlainText(orders::quaForBox(main.text(5)));
    }
    // Column 6 is passed over and Combo1 is not touched, so the format has to be chosen
    // separately.
    setFromColumn(Text16, main, 7);
    // Written without a null test, so the former order's flags are replaced in every case.
    showsize->setText(main.text(8));
}

// ID and showsize are not emptied: after a clear, recNo() and flags() still return what they held
// before.
void OrderRecordPanel::clear()
{
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Text14->clear();
    Text16->clear();
}

void OrderRecordPanel::focus(orders::OrderField field)
{
    QWidget* box = nullptr;
    switch (field) {
    case orders::OrderField::SampleNo:
        box = Text1;
        break;
    case orders::OrderField::PrtStyle:
        box = Combo1;
        break;
    case orders::OrderField::StyleNo:
        box = Text2;
        break;
    case orders::OrderField::StyleName:
        box = Text4;
        break;
    case orders::OrderField::Price:
        box = Text3;
        break;
    // chandi leads to the origin box. The quality box has no case here; focusPhraseField and
    // appendQuality reach it.
    case orders::OrderField::chandi:
        box = Text16;
        break;
    }
    moveFocusWithin(m_window, box);
}

QList<QWidget*> OrderRecordPanel::tabOrder() const
{
    // Differs from the order on screen: the sample number comes before the format, and the origin
    // before the quality above it.
    return {Text1, Combo1, Text2, Text4, Text3, Text16, Text14};
}

void OrderRecordPanel::setSampleNoShown(bool shown)
{
    // Only the box goes, its caption stays. The sample list of LookupLists is placed at the same
    // corner and can take its place.
    Text1->setVisible(shown);
}

void OrderRecordPanel::selectSampleNo()
{
    Text1->selectAll();
}

QPoint OrderRecordPanel::sampleNoPlace() const
{
    return Text1->pos();
}

void OrderRecordPanel::focusPhraseField(orders::db::PhraseList which)
{
    // The casts give both branches one type, as the two box classes do not convert to each other.
    // Any list other than Quality leads to the origin box.
    moveFocusWithin(m_window, which == orders::db::PhraseList::Quality
                                  ? static_cast<QWidget*>(Text14)
                                  : static_cast<QWidget*>(Text16));
}

void OrderRecordPanel::appendQuality(const QString& phrase)
{
    // textCursor() returns a copy. Moving it to the end drops its selection, so the phrase is
    // added after the text instead of replacing a selected part; the box's visible cursor follows
    // only with setTextCursor.
    QTextCursor end = Text14->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(phrase);
    Text14->setTextCursor(end); // moved to the end, nothing selected
    moveFocusWithin(m_window, Text14);
}

QString OrderRecordPanel::origin() const
{
    return Text16->text();
}

bool OrderRecordPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to Text14, which needs it to show its cursor.
    if (watched == Text14 && event->type() == QEvent::FocusIn) {
        Q_EMIT phraseFieldFocused(orders::db::PhraseList::Quality);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace windows
