/*
 * Stores each registry root as a text file, with RegistryTree doing the parsing and writing. load
 * turns a root's file into a tree, and save writes a whole tree back through a temporary file that
 * replaces the old one on commit. File failures become registry status codes, with missing
 * permission told apart from other errors.
 */
#include "system/FileRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace sysapi {

namespace {

const QString Subfolder = QStringLiteral("/tolvane/registry");

// Why a file could not be written: this user may not, or the write failed.
std::int32_t writeStatus(const QString& path)
{
    const QFileInfo file(path);
    // The folder must be writable as well as the file, because saving creates a new file beside
    // the old one.
    const bool mayWrite =
        QFileInfo(file.absolutePath()).isWritable() && (!file.exists() || file.isWritable());
    return mayWrite ? regerror::CantWrite : regerror::AccessDenied;
}

} // namespace

FileRegistry::FileRegistry(Folders folders) : m_folders(std::move(folders)) {}

FileRegistry::Folders FileRegistry::defaultFolders()
{
    const QStringList all =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString machine = QStringLiteral("/etc/xdg");
    // The machine folder is the first config location that is not the user's own. With
    // "/home/u/.config" and "/etc/xdg" listed, the second is taken; the preset applies when there
    // is no other.
    for (const QString& folder : all) {
        if (folder != user) {
            machine = folder;
            break;
        }
    }
    return {user + Subfolder, machine + Subfolder};
}

QString FileRegistry::fileOf(KeyHandle root) const
{
    switch (root) {
    case HKEY_CURRENT_USER:
        return m_folders.user + QStringLiteral("/HKEY_CURRENT_USER.reg");
    case HKEY_LOCAL_MACHINE:
        return m_folders.machine + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
    case HKEY_CLASSES_ROOT:
        return m_folders.machine + QStringLiteral("/HKEY_CLASSES_ROOT.reg");
    case HKEY_USERS:
        return m_folders.machine + QStringLiteral("/HKEY_USERS.reg");
    // Any other handle has no file and gives an empty path.
    default:
        return {};
    }
}

std::int32_t FileRegistry::load(KeyHandle root, RegistryTree* tree)
{
    QFile file(fileOf(root));
    // A root that was never saved has no file and reads as an empty tree, not as an error.
    if (!file.exists()) {
        *tree = RegistryTree();
        return regerror::Success;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return QFileInfo(file).isReadable() ? regerror::CantRead : regerror::AccessDenied;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return regerror::CantRead;
    }
    // The caller's tree is assigned only after the whole text has parsed, so a damaged file leaves
    // it untouched.
    std::optional<RegistryTree> parsed = RegistryTree::parse(text);
    if (!parsed) {
        return regerror::BadDb;
    }
    *tree = std::move(*parsed);
    return regerror::Success;
}

std::int32_t FileRegistry::save(KeyHandle root, const RegistryTree& tree)
{
    const QString path = fileOf(root);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return regerror::AccessDenied;
    }
    // The old file stays in place until commit, so an error before that loses nothing already
    // stored.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return writeStatus(path);
    }
    const QByteArray text = tree.serialize();
    // A short write or a failed flush gives up the temporary file.
    if (file.write(text) != text.size() || !file.flush()) {
        const std::int32_t status = writeStatus(path);
        file.cancelWriting();
        return status;
    }
    if (!file.commit()) {
        return writeStatus(path);
    }
    return regerror::Success;
}

} // namespace sysapi
