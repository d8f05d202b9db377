#include "ergometer/ptimer.h"

TPTimer::TPTimer(QObject *owner) : QObject(owner)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(static_cast<int>(m_interval));
    connect(&m_timer, &QTimer::timeout, this, &TPTimer::Tick);
    m_clock.start();
}

void TPTimer::SetEnabled(bool value)
{
    m_enabled = value;
    m_counter = 0;
    m_counterReal = 0;
    if (value) {
        m_startNs = m_clock.nsecsElapsed();
        m_intervalNs = static_cast<qint64>(m_interval) * 1000000;
        m_timer.start();
    } else {
        m_startNs = 0;
        m_timer.stop();
    }
}

void TPTimer::SetInterval(unsigned value)
{
    m_interval = value;
    m_timer.setInterval(static_cast<int>(value));
    SetEnabled(false);
}

void TPTimer::Tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    m_counterReal = m_intervalNs > 0 ? static_cast<int>((now - m_startNs) / m_intervalNs) : 0;
    ++m_counter;
    emit OnTimer(this);
}
