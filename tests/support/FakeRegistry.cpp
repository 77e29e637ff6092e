/*
 * Wraps the key and value calls of TreeRegistry so that a test can script their failures. Each
 * public override first goes through enter(), which logs the name and may hand back a scripted
 * status; only on 0 does the base class do the work. load() and save() supply the storage, with
 * each root parsed from text on load and serialized on save. Failures set by name therefore act
 * before the base class is reached, while those set by root act in load().
 */
#include "support/FakeRegistry.h"

using namespace sysapi;

FakeRegistry& FakeRegistry::install()
{
    auto fake = std::make_unique<FakeRegistry>();
    // Taken before the move, because setRegistry() takes over the pointer. The reference is good
    // only while this fake stays installed.
    FakeRegistry& ref = *fake;
    setRegistry(std::move(fake));
    return ref;
}

void FakeRegistry::failNext(const QString& call, std::int32_t status, int after)
{
    // Failures of one name queue up, and each count starts once the one before it has fired.
    // failNext("openKey", 5, 1) and then failNext("openKey", 6) let the first openKey through,
    // fail the second with 5 and the third with 6.
    m_failures[call].append({after, status});
}

void FakeRegistry::breakRoot(KeyHandle root, std::int32_t status)
{
    m_broken[root] = status;
}

std::int32_t FakeRegistry::enter(const QString& call)
{
    // Logged before the failure check, so a refused call still shows up in calls().
    m_calls << call;
    QList<Failure>& pending = m_failures[call];
    if (pending.isEmpty()) {
        return 0;
    }
    if (pending.first().after > 0) {
        --pending.first().after;
        return 0;
    }
    return pending.takeFirst().status;
}

std::int32_t FakeRegistry::load(KeyHandle root, RegistryTree* tree)
{
    // value() gives 0 for a root that was never broken, so breakRoot(root, 0) also mends one.
    if (const std::int32_t status = m_broken.value(root)) {
        return status;
    }
    const auto it = m_roots.find(root);
    // A root never saved reads as an empty tree, not as an error.
    if (it == m_roots.end()) {
        *tree = RegistryTree();
        return 0;
    }
    // Kept as text, so every change also passes through the store's form.
    std::optional<RegistryTree> parsed = RegistryTree::parse(it->second);
    // Text that does not parse leaves *tree untouched.
    if (!parsed) {
        return regerror::BadDb;
    }
    *tree = std::move(*parsed);
    return 0;
}

std::int32_t FakeRegistry::save(KeyHandle root, const RegistryTree& tree)
{
    m_roots[root] = tree.serialize();
    return 0;
}

std::int32_t FakeRegistry::createKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result)
{
    if (const std::int32_t status = enter(QStringLiteral("createKey"))) {
        return status;
    }
    return TreeRegistry::createKey(key, subKey, result);
}

std::int32_t FakeRegistry::openKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result)
{
    if (const std::int32_t status = enter(QStringLiteral("openKey"))) {
        return status;
    }
    return TreeRegistry::openKey(key, subKey, result);
}

std::int32_t FakeRegistry::closeKey(KeyHandle key)
{
    if (const std::int32_t status = enter(QStringLiteral("closeKey"))) {
        return status;
    }
    return TreeRegistry::closeKey(key);
}

std::int32_t FakeRegistry::setValue(KeyHandle key, const QByteArray& name, std::uint32_t type,
                                    const QByteArray& data)
{
    if (const std::int32_t status = enter(QStringLiteral("setValue"))) {
        return status;
    }
    return TreeRegistry::setValue(key, name, type, data);
}

std::int32_t FakeRegistry::queryValue(KeyHandle key, const QByteArray& name, std::uint32_t* type,
                                      QByteArray* data, std::uint32_t* size)
{
    if (const std::int32_t status = enter(QStringLiteral("queryValue"))) {
        return status;
    }
    return TreeRegistry::queryValue(key, name, type, data, size);
}

std::int32_t FakeRegistry::deleteValue(KeyHandle key, const QByteArray& name)
{
    if (const std::int32_t status = enter(QStringLiteral("deleteValue"))) {
        return status;
    }
    return TreeRegistry::deleteValue(key, name);
}

std::int32_t FakeRegistry::deleteKey(KeyHandle key, const QByteArray& subKey)
{
    if (const std::int32_t status = enter(QStringLiteral("deleteKey"))) {
        return status;
    }
    return TreeRegistry::deleteKey(key, subKey);
}

std::int32_t FakeRegistry::enumKey(KeyHandle key, std::uint32_t index, QByteArray* name,
                                   std::uint32_t capacity)
{
    if (const std::int32_t status = enter(QStringLiteral("enumKey"))) {
        return status;
    }
    return TreeRegistry::enumKey(key, index, name, capacity);
}
