/*
 * Carries values between the program's variant type and the registry's byte interface. Routines
 * that take a subkey open it through OpenedKey, which closes the handle when the routine returns,
 * and pass that handle to the typed read or write. Those two choose the byte layout by value type
 * and convert names and texts through code page 936. The typed routines hand back a status, while
 * the wrappers around them drop it.
 */
#include "system/API.h"

#include "core/CodePage936.h"

#include <QtEndian>

namespace sysapi::API {

namespace {

QByteArray bytes(const QString& text)
{
    return core::toCodePage936(text);
}

// An open handle for the length of a routine. A failed open leaves 0, which
// every call refuses.
class OpenedKey
{
public:
    OpenedKey(KeyHandle key, const QString& subKey)
    {
        if (registry().openKey(key, bytes(subKey), &m_handle) != regerror::Success) {
            m_handle = 0;
        }
    }
    // Only an opened handle is closed; 0 stands for a failed open.
    ~OpenedKey()
    {
        if (m_handle) {
            registry().closeKey(m_handle);
        }
    }
    // A copy would close the same handle a second time.
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    KeyHandle handle() const { return m_handle; }

private:
    KeyHandle m_handle = 0;
};

// An empty variant gives an empty text, so writing one as REG_SZ stores just the terminating zero.
QString asText(const RegValue& value)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return QString::number(*number);
    }
    return {};
}

// An empty variant counts as 0. A text may have blanks around it but must be a whole decimal
// number: " 12 " gives 12, while "1.5" and "" give no number.
std::optional<std::int32_t> asNumber(const RegValue& value)
{
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        bool ok = false;
        const int n = text->trimmed().toInt(&ok, 10);
        return ok ? std::optional<std::int32_t>(n) : std::nullopt;
    }
    return 0;
}

} // namespace

void RegMakeKey(KeyHandle key, const QString& subKey)
{
    KeyHandle made = 0;
    // The handle is wanted only as proof that the key exists, so it is closed at once.
    if (registry().createKey(key, bytes(subKey), &made) == regerror::Success) {
        registry().closeKey(made);
    }
}

void RegPutValue(KeyHandle key, const QString& subKey, const QString& name, const RegValue& value,
                 std::int32_t type)
{
    const OpenedKey opened(key, subKey);
    RegWriteTyped(opened.handle(), name, type, value);
}

RegValue RegGetValue(KeyHandle key, const QString& subKey, const QString& name)
{
    const OpenedKey opened(key, subKey);
    RegValue value;
    // The status is dropped: a failed read shows only in what it left in value, which starts out
    // empty.
    RegReadTyped(opened.handle(), name, value);
    return value;
}

void RegDropValue(KeyHandle key, const QString& subKey, const QString& name)
{
    const OpenedKey opened(key, subKey);
    registry().deleteValue(opened.handle(), bytes(name));
}

void RegDropKey(KeyHandle key, const QString& subKey)
{
    const OpenedKey opened(key, subKey);
    // The delete goes through the parent and the path, not through the opened handle, which is
    // closed only afterwards.
    registry().deleteKey(key, bytes(subKey));
}

std::int32_t RegWriteTyped(KeyHandle key, const QString& name, std::int32_t type,
                           const RegValue& value)
{
    if (type == std::int32_t(REG_SZ)) {
        // The stored bytes include the terminating zero, which the reader looks for to find the
        // end of the text.
        return registry().setValue(key, bytes(name), REG_SZ,
                                   bytes(asText(value)) + QByteArray(1, '\0'));
    }
    if (type == std::int32_t(REG_DWORD)) {
        const std::optional<std::int32_t> number = asNumber(value);
        if (!number) {
            return regerror::InvalidParameter;
        }
        // A number is stored as four bytes, lowest first: 258 becomes 02 01 00 00.
        QByteArray data(4, '\0');
        qToLittleEndian<std::int32_t>(*number, data.data());
        return registry().setValue(key, bytes(name), REG_DWORD, data);
    }
    return regerror::Success;
}

std::int32_t RegReadTyped(KeyHandle key, const QString& name, RegValue& value)
{
    const QByteArray valueName = bytes(name);
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Without a data buffer the query gives only type and size, so the type can choose the way of
    // reading before any bytes are fetched. Any status but 0 ends the read here.
    if (const std::int32_t status = registry().queryValue(key, valueName, &type, nullptr, &size)) {
        return status;
    }
    if (type == REG_SZ) {
        QByteArray data;
        // The size from the first query is the room offered to this one.
        const std::int32_t status = registry().queryValue(key, valueName, &type, &data, &size);
        if (status != regerror::Success) {
            value = QString();
            return status;
        }
        // The text ends at its terminating zero.
        const qsizetype end = data.indexOf('\0');
        value = core::fromCodePage936(end < 0 ? data : data.left(end));
        return status;
    }
    if (type == REG_DWORD) {
        QByteArray data;
        // A number has room for four bytes; a longer value makes the query fail and leaves the
        // caller's value as it was.
        std::uint32_t room = 4;
        const std::int32_t status = registry().queryValue(key, valueName, &type, &data, &room);
        if (status == regerror::Success) {
            data.resize(4, '\0'); // a shorter value fills the low bytes
            value = qFromLittleEndian<std::int32_t>(data.constData());
        }
        return status;
    }
    return -1;
}

bool RegSubKeyAt(KeyHandle key, const QString& subKey, std::int32_t index, QString& name)
{
    const OpenedKey opened(key, subKey);
    if (!opened.handle()) {
        return false;
    }
    QByteArray found;
    // An index below 0 is a very large one to the registry.
    if (registry().enumKey(opened.handle(), std::uint32_t(index), &found, 256) !=
        regerror::Success) {
        // A failed open and an index past the last subkey look the same to the caller, so a loop
        // over rising indexes ends at the first false.
        return false;
    }
    name = core::fromCodePage936(found);
    return true;
}

} // namespace sysapi::API
