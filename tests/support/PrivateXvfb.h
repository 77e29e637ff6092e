#pragma once

#include <QString>

#include <memory>

class QProcess;

// A private X server for one test: Xvfb on a display number it picks itself,
// stopped by the destructor.
//
//   PrivateXvfb xvfb;
//   QString why;
//   if (!xvfb.start(&why))
//       QSKIP(qPrintable(why));
//   ... DISPLAY=xvfb.display() ...
class PrivateXvfb
{
public:
    PrivateXvfb();
    ~PrivateXvfb();
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    // False with the reason (not installed, did not start) for a QSKIP.
    bool start(QString* why);
    QString display() const { return m_display; } // ":N"

private:
    std::unique_ptr<QProcess> m_xvfb;
    QString m_display;
};
