#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What the volume serial number is made of: the mount that holds a path and
// the identifiers the system publishes for its device.
namespace sysapi {

struct MountSource
{
    QString device;     // as the mount table names it, e.g. /dev/sda1
    QString fileSystem; // as mounted, e.g. ext4, vfat, fuseblk
};

// The mount of the device numbered major:minor in the text of
// /proc/self/mountinfo; empty when none is listed.
std::optional<MountSource> mountOf(const QByteArray& mountInfo, unsigned major, unsigned minor);

struct VolumeIds
{
    QString type; // the file system as libblkid names it
    QString uuid; // as blkid shows it: ABCD-1234 for FAT and exFAT, 16 hex
                  // digits for NTFS, else the file system's UUID
};

// The identifiers of a device (or of an image file): probed with libblkid
// when the device can be read, else from libblkid's cache, else from the
// udev links in /dev/disk/by-uuid (the type then unknown).
VolumeIds volumeIdentifiers(const QString& device);

// The serial number Windows would show for a FAT, exFAT or NTFS volume (an
// NTFS volume's low 32 bits), for any other the first 32 bits of its UUID;
// 0 when there is no identifier or it is not of that form. `mounted` is the
// mount table's file system, used when the type is unknown.
std::uint32_t serialFromIds(const VolumeIds& ids, const QString& mounted = {});

} // namespace sysapi
