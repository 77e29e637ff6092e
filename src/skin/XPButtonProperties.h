#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <utility>

// The properties of an XPButton as a window stores them: read by key, the
// keys matched without regard to case, a missing key taking its default.
namespace skin {

struct XPButtonProperties
{
    int style = 0;
    bool enabled = false; // a stored button without "enabled" starts disabled
    QString caption = QStringLiteral("0");
    QFont font;
    QPixmap picture;
    QColor foreColor; // invalid: the system's button-text colour
    QString myToolTip;
};

// A stored value by key, matched without regard to case; invalid when absent.
QVariant storedValue(const QVariantMap& stored, const QString& key);

// Reads the stored description; containerFont is the default font.
XPButtonProperties readStoredProperties(const QVariantMap& stored, const QFont& containerFont);

// The description to store, in writing order; values equal to their default
// are left out, except Enabled, which is always written.
QList<std::pair<QString, QVariant>> storedPropertyList(const XPButtonProperties& properties,
                                                       const QFont& containerFont);

} // namespace skin
