#include "ergometer/ptimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void WaitForTicks(TPTimer &timer, int ticks)
{
    QElapsedTimer clock;
    clock.start();
    while (timer.Counter() < ticks && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

TEST(TPTimer, SettingTheIntervalStopsIt)
{
    TPTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    timer.SetInterval(5);
    timer.SetEnabled(true);
    WaitForTicks(timer, 2);
    EXPECT_GE(timer.Counter(), 2);
    timer.SetInterval(5);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Counter(), 0);
    QThread::msleep(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(timer.Counter(), 0) << "no ticks once stopped";
}

TEST(TPTimer, CounterRealCatchesUpWhenTheLoopIsBusy)
{
    TPTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &TPTimer::OnTimer, [&](TPTimer *sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.Counter(), 0);
    EXPECT_EQ(timer.CounterReal(), 0);
    WaitForTicks(timer, 1);
    const int counter = timer.Counter();
    // Busy for at least five intervals: one tick follows, counting them all.
    QThread::msleep(60);
    WaitForTicks(timer, counter + 1);
    EXPECT_EQ(timer.Counter(), counter + 1);
    EXPECT_GE(timer.CounterReal(), counter + 5);
    EXPECT_EQ(ticks, timer.Counter());

    timer.SetEnabled(true);
    EXPECT_EQ(timer.Counter(), 0);
    EXPECT_EQ(timer.CounterReal(), 0);
}
