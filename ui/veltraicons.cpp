#include "ui/veltraicons.h"

#include <QFile>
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
    const QString path = ResourcePath(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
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
