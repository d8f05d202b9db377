#pragma once

#include "ergometer/pacedergometer.h"

#include <QDateTime>
#include <QList>

#include <random>
#include <vector>

// A person on the bike: heart rate approaches a steady state that follows
// the workload relative to the person's capacity, with a few bpm of noise.
// The capacity is set from the VO2 max so that the program's estimates give
// it back: for the Astrand protocol the steady state lies on the Astrand
// table's curve for that VO2 max (with the age factor); for the others the
// heart rate rises in a straight line to the maximum heart rate at the
// workload whose YMCA conversion is that VO2 max.
class ErgometerModel
{
public:
    enum Protocol { Astrand = 0, YMCA = 1, Manual = 2, CalcO2 = 3 };

    ErgometerModel(Protocol protocol, bool female, int age, double weightKg, double vo2max);

    // Steady-state heart rate at a workload (kpm/min).
    double SteadyHr(double workload) const;
    // The table workload whose steady heart rate suits an Astrand test best.
    int AstrandWorkload() const;
    int MaxHr() const { return 220 - m_age; }

    static constexpr double RestHr = 70;

private:
    Protocol m_protocol;
    bool m_female;
    int m_age;
    double m_tableValue;   // VO2 max before the age factor, l/min
    double m_maxWorkload;  // kpm/min at the maximum heart rate
};

// A simulated ergometer: runs one protocol for one person and sends one
// packet per second of test time, in the bike's byte layout, with scripted
// faults. Options (see Create): protocol, sex, age, weight, vo2max, speed,
// duration, start, seed, drift, noise; unplug=S:D, silence=S:D, badxor=S and
// short=S may repeat.
class SimulatedErgometer : public PacedErgometer
{
public:
    struct Config
    {
        ErgometerModel::Protocol protocol = ErgometerModel::Astrand;
        bool female = false;
        int age = 35;
        double weightKg = 75;
        double vo2max = 40;
        double speed = 1;
        int duration = 0; // seconds of test time with data; 0: the protocol's own
        int start = 0;    // elapsed time of the first packet
        unsigned seed = 1;
        double drift = 0; // bpm per minute added to the steady heart rate
        int noise = 2;    // bpm either side of the heart rate
        QList<QPair<int, int>> unplugs;  // second, seconds away
        QList<QPair<int, int>> silences; // second, seconds without data
        QList<int> badChecks;
        QList<int> shortReads;
    };

    static std::unique_ptr<ErgometerDevice> Create(const DeviceOptions &options, QString &error);
    static bool Parse(const DeviceOptions &options, Config &config, QString &error);

    explicit SimulatedErgometer(const Config &config);

protected:
    Emission Next(double &delayMsecs) override;

private:
    // Advances the person and the bike to the given second.
    void Advance(int second);
    int Workload(int second); // kpm/min, or watts x 6 for the free protocols
    QByteArray PacketFor(int second) const;
    static bool In(const QList<QPair<int, int>> &spans, int second, int *length = nullptr);

    Config m_config;
    ErgometerModel m_model;
    std::mt19937 m_random;
    QDateTime m_clockStart;
    int m_second;
    bool m_first = true;
    double m_hr = ErgometerModel::RestHr;
    int m_reportedHr = 0;
    double m_calories = 0;
    int m_workload = 0;
    std::vector<int> m_reported; // heart rate sent at each second from 0
    int m_workload2 = 0;
    int m_workload3 = 0;
};
