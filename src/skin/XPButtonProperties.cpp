/*
 * Converts a button's settings from and to named values. Reading starts from the struct's initial
 * values and the container's font, and overwrites those for which the map holds a usable value;
 * writing leaves out values equal to what reading would assume.
 */
#include "skin/XPButtonProperties.h"

namespace skin {

QVariant storedValue(const QVariantMap& stored, const QString& key)
{
    // Scans every entry because a QMap lookup is case-sensitive. If keys differ in case alone, the
    // first in map order wins: "Caption" sorts before "caption".
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) {
            return it.value();
        }
    }
    return {};
}

XPButtonProperties readStoredProperties(const QVariantMap& stored, const QFont& containerFont)
{
    XPButtonProperties p;
    p.font = containerFont;
    const auto read = [&](const char* key, auto apply) {
        const QVariant value = storedValue(stored, QString::fromLatin1(key));
        if (value.isValid()) {
            apply(value);
        }
    };
    read("style", [&](const QVariant& v) { p.style = v.toInt(); });
    read("Enabled", [&](const QVariant& v) { p.enabled = v.toBool(); });
    read("caption", [&](const QVariant& v) { p.caption = v.toString(); });
    read("Font", [&](const QVariant& v) {
        // A value of another type leaves the container's font in place.
        if (v.canConvert<QFont>()) {
            p.font = v.value<QFont>();
        }
    });
    read("Picture", [&](const QVariant& v) { p.picture = v.value<QPixmap>(); });
    read("ForeColor", [&](const QVariant& v) {
        const QColor c = v.value<QColor>();
        if (c.isValid()) {
            p.foreColor = c;
        }
    });
    read("MyToolTip", [&](const QVariant& v) { p.myToolTip = v.toString(); });
    return p;
}

QList<std::pair<QString, QVariant>> storedPropertyList(const XPButtonProperties& p,
                                                       const QFont& containerFont)
{
    QList<std::pair<QString, QVariant>> out;
    if (p.style != 0) {
        out.append({QStringLiteral("Style"), p.style});
    }
    if (!p.picture.isNull()) {
        out.append({QStringLiteral("Picture"), p.picture});
    }
    // A missing caption reads back as "0", so that text can be left out, while an empty caption
    // has to be written.
    if (p.caption != QLatin1String("0")) {
        out.append({QStringLiteral("Caption"), p.caption});
    }
    if (p.font != containerFont) {
        out.append({QStringLiteral("Font"), p.font});
    }
    if (p.foreColor.isValid()) {
        out.append({QStringLiteral("ForeColor"), p.foreColor});
    }
    if (!p.myToolTip.isEmpty()) {
        out.append({QStringLiteral("MyToolTip"), p.myToolTip});
    }
    // Written in either state, since a missing key reads back as disabled.
    out.append({QStringLiteral("Enabled"), p.enabled});
    return out;
}

} // namespace skin
