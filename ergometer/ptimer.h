#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A message-loop timer that counts its ticks (Counter) and, by a monotonic
// clock, the whole intervals that have really passed since it was enabled
// (CounterReal). When the loop is busy, CounterReal runs ahead of Counter.
class TPTimer : public QObject
{
    Q_OBJECT
public:
    explicit TPTimer(QObject *owner = nullptr);

    bool Enabled() const { return m_enabled; }
    // Resets both counters; enabling starts the interval count afresh.
    void SetEnabled(bool value);
    unsigned Interval() const { return m_interval; }
    // Always leaves the timer disabled: enable it afterwards.
    void SetInterval(unsigned value);

    int Counter() const { return m_counter; }
    int CounterReal() const { return m_counterReal; }

signals:
    void OnTimer(TPTimer *sender);

private:
    void Tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_enabled = false;
    unsigned m_interval = 1000;
    int m_counter = 0;
    int m_counterReal = 0;
    qint64 m_startNs = 0;
    qint64 m_intervalNs = 0;
};
