#include "core/Settings.h"

#include "core/NumberPrefix.h"
#include "core/ProfileFile.h"

#include <QFileInfo>

namespace core::Load {

namespace {

QString trimSpaces(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin] == QLatin1Char(' ')) {
        ++begin;
    }
    while (end > begin && s[end - 1] == QLatin1Char(' ')) {
        --end;
    }
    return s.mid(begin, end - begin);
}

} // namespace

QString readIni(const ProfileFile& profile, const QString& section, const QString& key,
                const QString& defaultValue)
{
    return trimSpaces(profile.value(section, key).value_or(defaultValue));
}

QString readIni(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue)
{
    ProfileFile profile;
    profile.load(file); // an unreadable file reads as an empty one
    return readIni(profile, section, key, defaultValue);
}

double readIniNumber(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue)
{
    return core::numberPrefix(readIni(file, section, key, defaultValue));
}

bool writeIni(const QString& file, const QString& section, const QString& key, const QString& value,
              QString* error)
{
    ProfileFile profile;
    if (!profile.load(file, error)) {
        return false; // never overwrite a file we could not read
    }
    const QByteArray before = profile.bytes();
    if (!profile.setValue(section, key, value, error)) {
        return false;
    }
    // As the profile calls do: a value written again as it stands leaves the
    // file alone (no needless rewrite at every start).
    if (profile.bytes() == before && QFileInfo::exists(file)) {
        return true;
    }
    return profile.save(file, error);
}

} // namespace core::Load
