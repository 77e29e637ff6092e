#pragma once

#include "tagprint/WindowFinder.h"

#include <QSet>

// A desktop the test lays out: windows listed top first, closed on request
// unless told to stay; every close request is recorded.
class FakeWindowFinder : public tagprint::WindowFinder
{
public:
    QList<tagprint::TopLevelWindow> windows; // top first
    QList<tagprint::WindowId> closeRequests;
    QString displayError; // not empty: every call fails with it, as with no display

    // Puts a new window on top; returns its id.
    tagprint::WindowId addWindow(const QString& windowClass, const QString& title);
    // The window stays open when asked to close, as a program that refuses.
    void ignoreClose(tagprint::WindowId id) { m_stubborn.insert(id); }

    bool topLevelWindows(QList<tagprint::TopLevelWindow>* out, QString* error) override;
    bool closeWindow(tagprint::WindowId id, QString* error) override;

private:
    QSet<tagprint::WindowId> m_stubborn;
    tagprint::WindowId m_next = 0x1a00001;
};
