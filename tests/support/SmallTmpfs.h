#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A small tmpfs of its own for the tests of a full disk. Mounting needs root
// (CI runs as root); elsewhere mount() gives the reason to skip.
//
//   SmallTmpfs disk;
//   QString why;
//   if (!disk.mount(&why))
//       QSKIP(qPrintable(why));
//   ... write the old files under disk.path() ...
//   QVERIFY2(disk.fill(&why), qPrintable(why)); // not one byte more fits
//
// The destructor unmounts it.
class SmallTmpfs
{
public:
    SmallTmpfs() = default;
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mount(QString* why, qint64 bytes = 2 << 20);
    QString path() const;

    // Takes every free byte with a filler file, then gives back keepFree
    // bytes (rounded down to whole pages by tmpfs), so that a write larger
    // than that fails part-way.
    bool fill(QString* why, qint64 keepFree = 0);
    // Frees the space again.
    void drain();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_mounted = false;
};
