#pragma once

#include <QString>

namespace core {

// An exclusive advisory lock (flock) on a file, held until the object goes or
// the process ends; the system drops it when the process dies, so a crashed
// instance never leaves a stale lock behind. The descriptor is close-on-exec:
// programs we start must not inherit the lock and keep it past our end.
class InstanceLock
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Result
    {
        Acquired,
        HeldElsewhere,
        Failed
    };

    // Creates the file when missing. When it can be neither created nor opened
    // (a read-only folder), its folder itself is locked instead.
    Result acquire(const QString& path, QString* error = nullptr);
    void release();
    bool isHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace core
