/*
 * Owns the one registry in use, making the file store on first call. Setting a replacement
 * destroys the former one, so references to it end there; setting null brings the file store back
 * on the next call.
 */
#include "system/Registry.h"

#include "system/FileRegistry.h"

namespace sysapi {

namespace {

std::unique_ptr<Registry>& holder()
{
    static std::unique_ptr<Registry> current;
    return current;
}

} // namespace

Registry::~Registry() = default;

Registry& registry()
{
    auto& current = holder();
    if (!current) {
        current = std::make_unique<FileRegistry>(FileRegistry::defaultFolders());
    }
    return *current;
}

void setRegistry(std::unique_ptr<Registry> replacement)
{
    holder() = std::move(replacement);
}

} // namespace sysapi
