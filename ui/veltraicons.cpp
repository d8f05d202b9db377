#include "ui/veltraicons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library; nothing references them by symbol,
// so they are registered by hand before the first use.
static void InitIconResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(done);
}

namespace VeltraIcons {

static QString ResourcePath(const QString &name)
{
    InitIconResources();
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QIcon Icon(const QString &name)
{
    // One icon a name for the program's life: each QIcon made from a file
    // parses the SVG again for every size it is asked for, whereas a shared
    // one renders each size once and then answers from the pixmap cache.
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(name);
    if (found == icons.constEnd()) {
        const QString path = ResourcePath(name);
        found = icons.insert(name, QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return *found;
}

QPixmap Pixmap(const QString &name, const QSize &size)
{
    QSvgRenderer renderer(ResourcePath(name));
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QByteArray Svg(const QString &name)
{
    QFile file(ResourcePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace VeltraIcons
