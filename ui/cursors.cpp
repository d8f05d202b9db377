#include "ui/cursors.h"

#include "ui/veltraicons.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <qcustomplot.h>

#include <memory>

namespace ChartCursors {
namespace {

std::unique_ptr<QCursor> zoomCursor;
std::unique_ptr<QCursor> moveCursor;
bool screenIsMove = false;

QCursor MakeCursor(const QString &name, int hotX, int hotY)
{
    return QCursor(VeltraIcons::Pixmap(name, QSize(32, 32)), hotX, hotY);
}

void SetScreenMove(bool move)
{
    if (move == screenIsMove)
        return;
    screenIsMove = move;
    if (move)
        QApplication::setOverrideCursor(MoveCursor());
    else
        QApplication::restoreOverrideCursor();
}

class ChartCursorFilter : public QObject
{
public:
    explicit ChartCursorFilter(QCustomPlot *chart) : QObject(chart), m_chart(chart) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (!m_chart->axisRect() || !m_chart->axisRect()->rect().contains(pos)) {
                SetScreenMove(false);
                m_chart->unsetCursor();
            } else if (!screenIsMove) {
                m_chart->setCursor(ZoomCursor());
            }
            break;
        }
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                SetScreenMove(true);
            break;
        case QEvent::MouseButtonRelease:
            SetScreenMove(false);
            m_chart->setCursor(ZoomCursor());
            break;
        default:
            break;
        }
        return false;
    }

private:
    QCustomPlot *m_chart;
};

} // namespace

void LoadChartCursors()
{
    if (zoomCursor)
        return;
    zoomCursor = std::make_unique<QCursor>(MakeCursor(QStringLiteral("zoom"), 13, 13));
    moveCursor = std::make_unique<QCursor>(MakeCursor(QStringLiteral("move"), 16, 16));
}

const QCursor &ZoomCursor()
{
    LoadChartCursors();
    return *zoomCursor;
}

const QCursor &MoveCursor()
{
    LoadChartCursors();
    return *moveCursor;
}

bool ScreenCursorIsMove()
{
    return screenIsMove;
}

void InstallChartCursors(QCustomPlot *chart)
{
    chart->setMouseTracking(true);
    chart->installEventFilter(new ChartCursorFilter(chart));
}

} // namespace ChartCursors
