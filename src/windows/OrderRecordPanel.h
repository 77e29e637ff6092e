#pragma once

#include "orders/OrderSave.h"
#include "orders/RequiredFields.h"
#include "windows/CommandButton.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orders::db {
class Row;
enum class PhraseList;
} // namespace orders::db

namespace windows {

class TextBox;

// The order record, Main's columns: the tag format box, the sample number
// (with the record number over it), style number, style name, price, the
// quality text and the origin with their "..." phrase buttons, the hidden
// measurement flags text, and the version label.
class OrderRecordPanel : public QObject
{
    Q_OBJECT

public:
    // The number a look-up went by.
    enum class Key
    {
        SampleNo,
        StyleNo
    };

    explicit OrderRecordPanel(QWidget* window);

    // The format box's entries, quietly: none chosen, no text.
    void setFormatNames(const QStringList& names);
    int formatCount() const;
    QString formatName(int index) const;
    void chooseFormat(int index);
    // The format box's text.
    QString format() const;

    // The record as the boxes hold it (the quality text with its lines as
    // the box ends them).
    orders::OrderTexts texts() const;
    QString sampleNo() const;
    void setSampleNo(const QString& text);
    QString styleNo() const;
    void setStyleNo(const QString& text);
    void setStyleName(const QString& text);
    void setPrice(const QString& text);
    void setQuality(const QString& text);
    void setOrigin(const QString& text);
    // The measurement flags as stored, "0000" at the load.
    QString flags() const;
    void setFlags(const QString& text);
    QString recNo() const;
    void setRecNo(const QString& text);

    // Takes the order from a Main row: a column fills its box only when it
    // holds a value, the flags always. A look-up by sample number shows the
    // record number and leaves the sample number as typed; one by style
    // number takes the sample number.
    void fill(const orders::db::Row& main, Key key);
    // Empties the boxes and the format choice; the record number and the
    // flags stay.
    void clear();

    void focus(orders::OrderField field);
    // The boxes in the order Tab walks them: the required fields in the
    // order of their test, then the quality text.
    QList<QWidget*> tabOrder() const;
    // The sample number box, hidden in query mode under its look-up list.
    void setSampleNoShown(bool shown);
    void selectSampleNo();
    QPoint sampleNoPlace() const;

    // The order fields of the phrase lists, Qua (Text14) and 产地 (Text16).
    void focusPhraseField(orders::db::PhraseList which);
    // A phrase at the end of the quality text, run on without a break; the
    // focus and the caret go to the end, nothing selected.
    void appendQuality(const QString& phrase);
    QString origin() const;

Q_SIGNALS:
    void sampleNoKeyPressed(int key);
    void styleNoKeyPressed(int key);
    void formatPicked();
    // The focus came into Qua or 产地; their "..." button was clicked.
    void phraseFieldFocused(orders::db::PhraseList which);
    void phraseButtonClicked(orders::db::PhraseList which);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QLabel* Label9 = nullptr;
    QComboBox* Combo1 = nullptr; // PrtStyle
    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr; // SampleNo
    QLabel* ID = nullptr;     // RecNo
    QLabel* Label2 = nullptr;
    TextBox* Text2 = nullptr; // StyleNo
    QLabel* Label5 = nullptr;
    TextBox* Text4 = nullptr; // StyleName
    QLabel* Label3 = nullptr;
    TextBox* Text3 = nullptr; // Price
    QLabel* Label4 = nullptr;
    QPlainTextEdit* Text14 = nullptr;   // Qua
    CommandButton* XPButton8 = nullptr; // "..." quality phrases
    QLabel* Label10 = nullptr;
    TextBox* Text16 = nullptr;          // chandi
    CommandButton* XPButton9 = nullptr; // "..." origin phrases
    TextBox* showsize = nullptr;        // SXT
    QLabel* Label16 = nullptr;          // version
};

} // namespace windows
