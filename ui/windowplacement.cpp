#include "ui/windowplacement.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

namespace {

constexpr int Margin = 12;
constexpr int CascadeStep = 28;
constexpr int CascadeLength = 8;

QPoint Clamped(QPoint p, QSize size, const QRect &screen)
{
    p.setX(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    p.setY(std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return p;
}

// A window's frame is its geometry plus what the window manager adds; an
// unshown window has no frame yet, so a title bar's height is allowed for.
QSize FrameSize(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (frame != inner && window.isVisible())
        return frame.size();
    return window.size() + QSize(0, 30);
}

} // namespace

QRect WorkingArea(const QWidget &owner)
{
    const QWidget &top = *owner.window();
    if (const auto *main = qobject_cast<const QMainWindow *>(&top); main && main->centralWidget()) {
        const QWidget *central = main->centralWidget();
        return QRect(central->mapToGlobal(QPoint(0, 0)), central->size());
    }
    return top.frameGeometry();
}

QPoint Position(const QRect &area, QSize size, int n, const QRect &avoid, const QRect &screen)
{
    const int step = (n % CascadeLength) * CascadeStep;
    QPoint p = Clamped(area.topLeft() + QPoint(Margin + step, Margin + step), size, screen);
    if (avoid.isEmpty() || !QRect(p, size).intersects(avoid))
        return p;
    // Beside the modal window, on the side with more room.
    const int right = screen.right() + 1 - avoid.right() - 1;
    const int left = avoid.left() - screen.left();
    const QPoint beside = right >= left ? QPoint(avoid.right() + 1 + Margin, p.y())
                                        : QPoint(avoid.left() - Margin - size.width(), p.y());
    return Clamped(beside, size, screen);
}

void Place(QWidget &window, const QWidget &owner)
{
    const QWidget &top = *owner.window();
    int open = 0;
    for (const QWidget *w : top.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w != &window && w->isWindow() && w->isVisible() && !w->isModal())
            ++open;
    }
    QRect avoid;
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != &window)
        avoid = modal->frameGeometry();
    const QScreen *screen = top.screen() ? top.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : WorkingArea(owner);
    window.move(Position(WorkingArea(owner), FrameSize(window), open, avoid, available));
}

void Place(QWidget &window)
{
    if (const QWidget *owner = window.parentWidget()) {
        Place(window, *owner);
        return;
    }
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize size = FrameSize(window);
    const QPoint centred = available.topLeft()
                           + QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
    window.move(Clamped(centred, size, available));
}

} // namespace WindowPlacement
