#include "skin/SkinPictures.h"

#include <QPixmapCache>
#include <QString>

// Resources of a static library are only linked in when something refers to
// their initialiser, hence the explicit call (outside any namespace).
static void initSkinResources()
{
    Q_INIT_RESOURCE(skin);
}

namespace skin {
namespace {

QPixmap load(const QString& name)
{
    static const bool initialised = [] {
        initSkinResources();
        return true;
    }();
    Q_UNUSED(initialised);
    const QString path = QStringLiteral(":/skin/") + name;
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

} // namespace

QPixmap picture(Picture which)
{
    switch (which) {
    case Picture::Atlas:
        return load(QStringLiteral("Image1.png"));
    case Picture::MiniHover:
        return load(QStringLiteral("ImMin1.png"));
    case Picture::MiniDown:
        return load(QStringLiteral("ImMin2.png"));
    case Picture::CloseHover:
        return load(QStringLiteral("ImClose1.png"));
    case Picture::CloseDown:
        return load(QStringLiteral("ImClose2.png"));
    }
    return {};
}

QPixmap facePicture(int state)
{
    if (state < 0 || state > 3) {
        return {};
    }
    return load(QStringLiteral("face%1.png").arg(state));
}

} // namespace skin
