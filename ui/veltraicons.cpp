#include "ui/veltraicons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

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

namespace {

// An icon drawn from one SVG file. The file is parsed when the icon is
// first drawn, not when it is made (most of the program's icons are made
// at start and many are never drawn), and once for all its sizes; each
// size and mode is rendered once. The pixels are those of Qt's own SVG
// icons: the picture scaled into the size keeping its aspect, the other
// modes made from the normal one by the style.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString &path)
        : m_shared(std::make_shared<Shared>())
    {
        m_shared->path = path;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const quint64 key = (quint64(quint32(size.width())) << 32 | quint32(size.height())) * 4 + quint64(mode);
        auto found = m_shared->pixmaps.constFind(key);
        if (found == m_shared->pixmaps.constEnd())
            found = m_shared->pixmaps.insert(key, Render(size, mode));
        return *found;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QIconEngine *clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("svg"); }

private:
    struct Shared
    {
        QString path;
        std::unique_ptr<QSvgRenderer> renderer;
        QHash<quint64, QPixmap> pixmaps;
    };

    QPixmap Render(const QSize &size, QIcon::Mode mode)
    {
        if (!m_shared->renderer)
            m_shared->renderer = std::make_unique<QSvgRenderer>(m_shared->path);
        QSvgRenderer &renderer = *m_shared->renderer;
        if (!renderer.isValid())
            return QPixmap();
        QSize actual = renderer.defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty())
            return QPixmap();
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QPixmap pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        return pixmap;
    }

    // Copies of the icon share the parsed file and the rendered sizes.
    std::shared_ptr<Shared> m_shared;
};

} // namespace

namespace VeltraIcons {

static QString ResourcePath(const QString &name)
{
    InitIconResources();
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QIcon Icon(const QString &name)
{
    // One icon a name for the program's life, so that each size of it is
    // rendered once.
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(name);
    if (found == icons.constEnd()) {
        const QString path = ResourcePath(name);
        found = icons.insert(name, QFile::exists(path) ? QIcon(new SvgIconEngine(path)) : QIcon());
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
