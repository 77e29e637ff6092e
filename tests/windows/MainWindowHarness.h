#pragma once

#include "support/OrderDbFixture.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/CommandButton.h"
#include "windows/TextBox.h"
#include "windows/frmMain.h"

#include <QList>
#include <QStringList>

#include <memory>

// A main window as the start-up makes it, on a fresh encrypted order
// database, shown on the offscreen platform, with the given tag formats and
// its message boxes answered as scripted and recorded (an answer left unused
// at the end fails the test). A connection of the test's own reads and
// writes the rows directly.
class MainWindowHarness
{
public:
    explicit MainWindowHarness(const QStringList& formats = {},
                               OrderDbFixture::Content content = OrderDbFixture::Empty);
    ~MainWindowHarness();

    // Rows put in before the window loads (phrases, orders) go through here.
    orders::db::OrderDatabase& db() { return *m_connection; }

    // Makes the window (the load runs); `connStr` replaces the fixture's.
    windows::frmMain& open(const QString& connStr = {});
    windows::frmMain& window() { return m_window ? *m_window : open(); }
    ScriptedMessageBoxes& boxes() { return m_boxes; }

    // The message texts since the last call.
    QStringList takeMessages();

    // The window's one control of type T named `name`, for poking it as the
    // operator does; ends the test run when there is none (or more than one).
    template <typename T = QWidget> T* control(const QString& name)
    {
        const QList<T*> found = window().template findChildren<T*>(name);
        if (found.size() != 1) {
            missingControl(name, T::staticMetaObject.className(), int(found.size()));
        }
        return found.first();
    }

    // A left click on the face of the command button named `name`.
    void click(const QString& name);

    // The grid's boxes: size header Text5(column), colour Text6(row) and the
    // quantity cell of Text7 (row 0) .. Text13 (row 6).
    windows::TextBox* sizeBox(int column);
    windows::TextBox* colorBox(int row);
    windows::TextBox* quantityBox(int row, int column);

    // The record boxes; the format by its name.
    void setRecord(const QString& sample, const QString& style, const QString& format,
                   const QString& price = QStringLiteral("99"),
                   const QString& origin = QStringLiteral("中国"));

    // Lays the grid out with these sizes and colours and fills the cells
    // (cells[row] lists the row's texts).
    void setGrid(const QStringList& sizes, const QStringList& colors,
                 const QList<QStringList>& cells);

    // The grid as shown: headers, then one line per colour row
    // "colour: q0 q1 ...".
    QStringList shownGrid();

    // Rows of a table as "col1|col2|..." (RecNo left out), in RecNo order.
    QStringList rows(const char* table);

    void addMain(const QString& sample, const QString& style, const QString& format,
                 const QString& flags = QStringLiteral("0000"));

    // A colour with its sizes and quantities, in the given order.
    void addColor(const QString& style, const QString& color, const QStringList& sizes,
                  double firstQuantity = 1);

private:
    [[noreturn]] static void missingControl(const QString& name, const char* type, int found);

    ScriptedMessageBoxes m_boxes;
    QStringList m_formats;
    OrderDbFixture m_fixture;
    std::unique_ptr<orders::db::OrderDatabase> m_connection;
    std::unique_ptr<windows::frmMain> m_window;
};

// A left click on a command button's face, as the operator gives it.
void clickButton(windows::CommandButton* button);

// The tag formats of the window tests: 1 成人吊牌, 2 UPC吊牌, 3 童装吊牌,
// 4 blanks, 5 小吊.
QStringList standardFormats();

// The tag formats of the look-up and save tests: 成人吊牌, UPC吊牌, 童装吊牌,
// 小吊 and 小吊牌 (which merely contains 小吊).
QStringList orderFormats();
