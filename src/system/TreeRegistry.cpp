/*
 * Carries out registry calls by turning a handle into a root and a path, loading that root into a
 * tree and working on the key found there. reach does this in the order place, load, find, and
 * reachSubKey adds the names of a path below the key. What lasts between calls is the handle
 * table, which holds paths rather than key pointers, because a loaded tree goes away with the
 * call's Reached. A change is therefore seen by later calls only through save.
 */
#include "system/TreeRegistry.h"

#include "core/CodePage936.h"

#include <utility>

namespace sysapi {

namespace {

// A name or path from the 8-bit interface; bytes that are not code page 936
// are refused rather than stored changed.
std::optional<QString> decoded(const QByteArray& bytes)
{
    bool ok = false;
    QString text = core::fromCodePage936(bytes, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

// Empty both for bytes that do not decode and for names splitPath refuses; reachSubKey answers
// BadPathname to either.
std::optional<QStringList> pathOf(const QByteArray& bytes)
{
    const std::optional<QString> text = decoded(bytes);
    return text ? RegistryTree::splitPath(*text) : std::nullopt;
}

} // namespace

bool TreeRegistry::isRoot(KeyHandle key)
{
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE ||
           key == HKEY_USERS;
}

bool TreeRegistry::place(KeyHandle key, Place* out) const
{
    if (isRoot(key)) {
        *out = {key, {}};
        return true;
    }
    // A handle stays in the table when its key is deleted, so success here does not mean the key
    // still exists; reach finds that out.
    const auto it = m_open.find(key);
    if (it == m_open.end()) {
        return false;
    }
    *out = it->second;
    return true;
}

std::int32_t TreeRegistry::reach(KeyHandle key, Reached* at)
{
    if (!place(key, &at->where)) {
        return regerror::InvalidHandle;
    }
    // The status doubles as the condition, which relies on Success being zero.
    if (const std::int32_t status = load(at->where.root, &at->tree)) {
        return status;
    }
    // The pointer leads into at->tree, so it is good only as long as that tree is. A handle whose
    // path is gone answers KeyDeleted, unlike one that was never opened or is closed, which
    // answers InvalidHandle.
    at->key = at->tree.find(at->where.path);
    return at->key ? regerror::Success : regerror::KeyDeleted;
}

std::int32_t TreeRegistry::reachSubKey(KeyHandle key, const QByteArray& subKey, Reached* at,
                                       QStringList* names)
{
    if (const std::int32_t status = reach(key, at)) {
        return status;
    }
    std::optional<QStringList> path = pathOf(subKey);
    if (!path) {
        return regerror::BadPathname;
    }
    *names = std::move(*path);
    return regerror::Success;
}

KeyHandle TreeRegistry::remember(const Place& where)
{
    // The counter only moves up, so closing a handle does not free its number for the next open,
    // and opening one key twice gives two handles that are closed separately.
    const KeyHandle handle = m_next++;
    m_open[handle] = where;
    return handle;
}

std::int32_t TreeRegistry::openPath(KeyHandle key, const QByteArray& subKey, bool create,
                                    KeyHandle* result)
{
    Reached at;
    QStringList names;
    if (const std::int32_t status = reachSubKey(key, subKey, &at, &names)) {
        return status;
    }
    at.where.path += names;
    // Creating a key that already exists just opens it, with no save.
    if (!at.tree.find(at.where.path)) {
        if (!create) {
            return regerror::FileNotFound;
        }
        at.tree.make(at.where.path);
        // Saving comes before the handle is made: when it fails, *result is untouched and no
        // handle is left pointing at a key that was not stored.
        if (const std::int32_t status = save(at.where.root, at.tree)) {
            return status;
        }
    }
    *result = remember(at.where);
    return regerror::Success;
}

std::int32_t TreeRegistry::createKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result)
{
    return openPath(key, subKey, true, result);
}

std::int32_t TreeRegistry::openKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result)
{
    return openPath(key, subKey, false, result);
}

std::int32_t TreeRegistry::closeKey(KeyHandle key)
{
    // Roots have no entry in the table, so without this test closing one would answer
    // InvalidHandle.
    if (isRoot(key)) {
        return regerror::Success;
    }
    return m_open.erase(key) ? regerror::Success : regerror::InvalidHandle;
}

std::int32_t TreeRegistry::setValue(KeyHandle key, const QByteArray& name, std::uint32_t type,
                                    const QByteArray& data)
{
    Reached at;
    if (const std::int32_t status = reach(key, &at)) {
        return status;
    }
    const std::optional<QString> text = decoded(name);
    if (!text) {
        return regerror::InvalidParameter;
    }
    // The folded name is the map key, so setting "COUNT" after "Count" replaces the one value,
    // type and data included, instead of adding a second.
    at.key->values[RegistryTree::fold(*text)] = {*text, type, data};
    return save(at.where.root, at.tree);
}

std::int32_t TreeRegistry::queryValue(KeyHandle key, const QByteArray& name, std::uint32_t* type,
                                      QByteArray* data, std::uint32_t* size)
{
    Reached at;
    if (const std::int32_t status = reach(key, &at)) {
        return status;
    }
    const std::optional<QString> text = decoded(name);
    // A name that does not decode cannot be in the tree, so it counts as not found here, while
    // setValue refuses it as InvalidParameter.
    const RegistryTree::Value* value = text ? at.key->value(*text) : nullptr;
    if (!value) {
        return regerror::FileNotFound;
    }
    if (type) {
        *type = value->type;
    }
    const auto needed = std::uint32_t(value->data.size());
    std::int32_t status = regerror::Success;
    if (data) {
        // A buffer without a size counts as too small. For a 5-byte value and *size 4, the answer
        // is MoreData, *data stays as it was and *size becomes 5; with no buffer at all the same
        // size comes back with Success.
        if (!size || *size < needed) {
            status = regerror::MoreData;
        } else {
            *data = value->data;
        }
    }
    if (size) {
        *size = needed;
    }
    return status;
}

std::int32_t TreeRegistry::deleteValue(KeyHandle key, const QByteArray& name)
{
    Reached at;
    if (const std::int32_t status = reach(key, &at)) {
        return status;
    }
    const std::optional<QString> text = decoded(name);
    // Returning here also avoids a save when nothing was erased.
    if (!text || !at.key->values.erase(RegistryTree::fold(*text))) {
        return regerror::FileNotFound;
    }
    return save(at.where.root, at.tree);
}

std::int32_t TreeRegistry::deleteKey(KeyHandle key, const QByteArray& subKey)
{
    Reached at;
    QStringList names;
    if (const std::int32_t status = reachSubKey(key, subKey, &at, &names)) {
        return status;
    }
    if (names.isEmpty()) {
        return regerror::AccessDenied; // not the key itself, nor a root
    }
    at.where.path += names;
    // Removal works from the parent, so the last name is split off: under Software\Maker, the
    // subkey path Program\Old leaves Software\Maker\Program as the parent and Old as the key to
    // remove.
    const QString last = at.where.path.takeLast();
    RegistryTree::Key* above = at.tree.find(at.where.path);
    RegistryTree::Key* doomed = above ? above->subkey(last) : nullptr;
    if (!doomed) {
        return regerror::FileNotFound;
    }
    // RegistryTree::remove would take the whole branch, so a key with subkeys has to be stopped
    // here. Values do not hold it back and go with the key.
    if (!doomed->subkeys.empty()) {
        return regerror::AccessDenied;
    }
    RegistryTree::remove(*above, last);
    return save(at.where.root, at.tree);
}

std::int32_t TreeRegistry::enumKey(KeyHandle key, std::uint32_t index, QByteArray* name,
                                   std::uint32_t capacity)
{
    Reached at;
    if (const std::int32_t status = reach(key, &at)) {
        return status;
    }
    // This bound also keeps the advance below from running past the end of the map.
    if (index >= at.key->subkeys.size()) {
        return regerror::NoMoreItems;
    }
    // Indexes follow the order of folded names in the tree as just loaded, so adding or deleting a
    // subkey between two calls can shift the ones after it.
    auto it = at.key->subkeys.begin();
    std::advance(it, index);
    const QByteArray bytes = core::toCodePage936(it->second->name);
    // Capacity counts bytes and includes a terminating zero, although *name is set without one: a
    // 7-byte name needs 8. A character of two bytes in code page 936 counts twice.
    if (std::uint32_t(bytes.size()) + 1 > capacity) {
        return regerror::MoreData;
    }
    *name = bytes;
    return regerror::Success;
}

} // namespace sysapi
