#pragma once

#include "system/Registry.h"
#include "system/RegistryTree.h"

#include <QStringList>

#include <map>

namespace sysapi {

// The registry calls over whole roots that a subclass loads and saves: open
// handles, paths, names without regard to letter case, code page 936 at the
// interface. Each call loads the root afresh, and a call that changes it
// saves it before it returns; a root that cannot be loaded refuses every
// call with the load's status.
class TreeRegistry : public Registry
{
public:
    std::int32_t createKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result) override;
    std::int32_t openKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result) override;
    std::int32_t closeKey(KeyHandle key) override;
    std::int32_t setValue(KeyHandle key, const QByteArray& name, std::uint32_t type,
                          const QByteArray& data) override;
    std::int32_t queryValue(KeyHandle key, const QByteArray& name, std::uint32_t* type,
                            QByteArray* data, std::uint32_t* size) override;
    std::int32_t deleteValue(KeyHandle key, const QByteArray& name) override;
    std::int32_t deleteKey(KeyHandle key, const QByteArray& subKey) override;
    std::int32_t enumKey(KeyHandle key, std::uint32_t index, QByteArray* name,
                         std::uint32_t capacity) override;

    static bool isRoot(KeyHandle key);

protected:
    // A missing root loads empty.
    virtual std::int32_t load(KeyHandle root, RegistryTree* tree) = 0;
    virtual std::int32_t save(KeyHandle root, const RegistryTree& tree) = 0;

private:
    struct Place
    {
        KeyHandle root = 0;
        QStringList path;
    };

    // A handle's root as loaded, where the handle points, and its key.
    struct Reached
    {
        RegistryTree tree;
        Place where;
        RegistryTree::Key* key = nullptr;
    };

    // Where a handle points: a root, or a key opened before.
    bool place(KeyHandle key, Place* out) const;
    // Loads the root of `key` and finds its key: 0, or the status.
    std::int32_t reach(KeyHandle key, Reached* at);
    // The same, and the names of the path `subKey` below it.
    std::int32_t reachSubKey(KeyHandle key, const QByteArray& subKey, Reached* at,
                             QStringList* names);
    // Opens the path `subKey` under `key`, making what is missing if `create`.
    std::int32_t openPath(KeyHandle key, const QByteArray& subKey, bool create, KeyHandle* result);
    KeyHandle remember(const Place& where);

    std::map<KeyHandle, Place> m_open;
    KeyHandle m_next = 1;
};

} // namespace sysapi
