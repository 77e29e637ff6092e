#pragma once

#include "system/TreeRegistry.h"

#include <QString>

namespace sysapi {

// The registry on Linux: one file per root, in the store's text form
// (RegistryTree::parse), which the user can read and edit. The current
// user's root is HKEY_CURRENT_USER.reg in the user's folder, the others are
// HKEY_LOCAL_MACHINE.reg, HKEY_CLASSES_ROOT.reg and HKEY_USERS.reg in the
// machine's folder, which only those who may write there can change. Every
// change replaces the file whole by a new, complete one, or not at all.
class FileRegistry : public TreeRegistry
{
public:
    struct Folders
    {
        QString user;
        QString machine;
    };

    explicit FileRegistry(Folders folders);

    // tolvane/registry under the user's config folder ($XDG_CONFIG_HOME or
    // ~/.config) and under the first system config folder (/etc/xdg).
    static Folders defaultFolders();

    QString fileOf(KeyHandle root) const;

protected:
    std::int32_t load(KeyHandle root, RegistryTree* tree) override;
    std::int32_t save(KeyHandle root, const RegistryTree& tree) override;

private:
    Folders m_folders;
};

} // namespace sysapi
