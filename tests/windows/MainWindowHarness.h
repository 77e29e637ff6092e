#pragma once

#include "support/OrderDbFixture.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/frmMain.h"

#include <QStringList>

#include <memory>

// A main window as the start-up makes it, on a fresh encrypted order
// database, shown on the offscreen platform, with the given tag formats and
// its message boxes answered as scripted and recorded (an answer left unused
// at the end fails the test).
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

private:
    ScriptedMessageBoxes m_boxes;
    QStringList m_formats;
    OrderDbFixture m_fixture;
    std::unique_ptr<orders::db::OrderDatabase> m_connection;
    std::unique_ptr<windows::frmMain> m_window;
};

// A left click on a command button's face, as the operator gives it.
void clickButton(windows::CommandButton* button);

// The tag formats most tests use: 1 成人吊牌, 2 UPC吊牌, 3 童装吊牌, 4 blanks, 5 小吊.
QStringList standardFormats();
