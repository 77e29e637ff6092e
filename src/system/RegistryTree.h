#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace sysapi {

// One root of the registry in memory: keys with subkeys and typed values,
// names compared without regard to letter case and kept as they were first
// given. A value keeps its bytes exactly as the 8-bit interface gave them.
class RegistryTree
{
public:
    struct Value
    {
        QString name;
        std::uint32_t type = 0;
        QByteArray data;
    };

    struct Key
    {
        QString name;
        // By folded name, which is also the order subkeys are counted in.
        std::map<QString, std::unique_ptr<Key>> subkeys;
        std::map<QString, Value> values;

        Key* subkey(const QString& wanted) const;
        const Value* value(const QString& wanted) const;
    };

    RegistryTree();
    RegistryTree(RegistryTree&&) noexcept;
    RegistryTree& operator=(RegistryTree&&) noexcept;
    ~RegistryTree();

    static QString fold(const QString& name);

    // A key path's names; "" and a trailing "\" add none. Empty when a name
    // is empty or holds a character that is not printable.
    static std::optional<QStringList> splitPath(const QString& path);

    Key& root() { return *m_root; }
    const Key& root() const { return *m_root; }
    // The key at `path` under the root, or null.
    Key* find(const QStringList& path) const;
    // The key at `path`, made with any missing key on the way.
    Key& make(const QStringList& path);
    // Removes the subkey `name` of `parent` with everything under it.
    static void remove(Key& parent, const QString& name);

    // The store's file text and back. The text is UTF-8:
    //   TOLVANE-REGISTRY 1
    //   [Software\Maker\Program]
    //   @="default value"
    //   "Name"="a text, \\ and \" escaped, control characters as \x0a"
    //   "Count"=dword:0000002a
    //   "Other"=hex(3):01,ff
    // A key line names a key (and every key above it) from the root; "[]" is
    // the root itself. A text is a REG_SZ value whose bytes are its code page
    // 936 form and a terminating zero; anything else is written as hex.
    // Empty, with the line number in *badLine, when the text is damaged.
    static std::optional<RegistryTree> parse(const QByteArray& text, int* badLine = nullptr);
    QByteArray serialize() const;

private:
    std::unique_ptr<Key> m_root;
};

} // namespace sysapi
