#pragma once

#include "system/TreeRegistry.h"

#include <QMap>
#include <QStringList>

#include <map>

// An in-memory registry: the roots live in memory, every call is recorded
// by name ("openKey", "queryValue", ...), and a test can make the next call
// of a name fail with a status of its choosing.
class FakeRegistry : public sysapi::TreeRegistry
{
public:
    // Puts a new fake in place as the program's registry.
    static FakeRegistry& install();

    // The call of that name after `after` more of them fails with `status`.
    void failNext(const QString& call, std::int32_t status, int after = 0);
    // A root that every call refuses with this status (0: none).
    void breakRoot(sysapi::KeyHandle root, std::int32_t status);

    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    std::int32_t createKey(sysapi::KeyHandle key, const QByteArray& subKey,
                           sysapi::KeyHandle* result) override;
    std::int32_t openKey(sysapi::KeyHandle key, const QByteArray& subKey,
                         sysapi::KeyHandle* result) override;
    std::int32_t closeKey(sysapi::KeyHandle key) override;
    std::int32_t setValue(sysapi::KeyHandle key, const QByteArray& name, std::uint32_t type,
                          const QByteArray& data) override;
    std::int32_t queryValue(sysapi::KeyHandle key, const QByteArray& name, std::uint32_t* type,
                            QByteArray* data, std::uint32_t* size) override;
    std::int32_t deleteValue(sysapi::KeyHandle key, const QByteArray& name) override;
    std::int32_t deleteKey(sysapi::KeyHandle key, const QByteArray& subKey) override;
    std::int32_t enumKey(sysapi::KeyHandle key, std::uint32_t index, QByteArray* name,
                         std::uint32_t capacity) override;

protected:
    std::int32_t load(sysapi::KeyHandle root, sysapi::RegistryTree* tree) override;
    std::int32_t save(sysapi::KeyHandle root, const sysapi::RegistryTree& tree) override;

private:
    // Records the call; the scripted status of its name, or 0.
    std::int32_t enter(const QString& call);

    std::map<sysapi::KeyHandle, QByteArray> m_roots; // each in the store's text form
    QMap<sysapi::KeyHandle, std::int32_t> m_broken;
    struct Failure
    {
        int after = 0;
        std::int32_t status = 0;
    };
    QMap<QString, QList<Failure>> m_failures;
    QStringList m_calls;
};
