#include "ergometer/simulatedergometer.h"

#include "ergometer/astrandtest.h"
#include "ergometer/datapacket.h"
#include "ergometer/ymcatest.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Point
{
    double x, y;
};

double Interpolate(const std::vector<Point> &points, double x)
{
    if (x <= points.front().x)
        return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        if (x <= points[i].x) {
            const Point &a = points[i - 1], &b = points[i];
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return points.back().y;
}

double InverseInterpolate(const std::vector<Point> &points, double y)
{
    std::vector<Point> swapped;
    for (const Point &p : points)
        swapped.push_back({p.y, p.x});
    return Interpolate(swapped, y);
}

// The Astrand table as a curve: VO2 = S(W) * 130 / (HR - c).
const std::vector<Point> MenScale{{300, 0.9709}, {450, 1.2516}, {600, 1.5425}, {750, 1.8338}, {900, 2.1216},
                                  {1050, 2.4799}, {1200, 2.8284}, {1350, 3.1949}, {1500, 3.5614}};
const std::vector<Point> WomenScale{{300, 0.9305}, {375, 1.0727}, {450, 1.2150}, {525, 1.3527}, {600, 1.4903},
                                    {675, 1.6314}, {750, 1.7726}, {825, 1.9102}, {900, 2.0479}};
constexpr double MenOffset = 62.85;
constexpr double WomenOffset = 72.75;

// The age factor by maximum heart rate, as the register's table has it.
const std::vector<Point> AgeFactor{{141, 0.58}, {150, 0.63}, {160, 0.68}, {170, 0.75}, {180, 0.84},
                                   {190, 0.93}, {194, 0.96}, {195, 1.00}, {205, 1.05}, {221, 1.13}};

// The YMCA conversion of maximal workload (kpm/min) to VO2 max (l/min).
const std::vector<Point> YmcaVo2{{300, 0.9}, {1050, 2.4}, {1350, 3.2}, {1650, 3.8}, {2100, 5.0}};

constexpr double TimeConstant = 25; // s, heart rate response
constexpr int LastSecond = 3599;    // the bike's elapsed time ends at 59:59

// "S:D": at second S for D seconds, both within the bike's hour.
bool ParseSpan(const QString &text, QPair<int, int> &span)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    bool ok1 = false, ok2 = true;
    span.first = parts[0].toInt(&ok1);
    span.second = parts.size() > 1 ? parts[1].toInt(&ok2) : 5;
    return parts.size() <= 2 && ok1 && ok2 && span.first >= 0 && span.first <= LastSecond && span.second > 0
           && span.second <= LastSecond + 1;
}

} // namespace

ErgometerModel::ErgometerModel(Protocol protocol, bool female, int age, double weightKg, double vo2max)
    : m_protocol(protocol), m_female(female), m_age(age)
{
    const double vo2 = vo2max * weightKg / 1000.0;
    m_tableValue = vo2 / Interpolate(AgeFactor, MaxHr());
    m_maxWorkload = InverseInterpolate(YmcaVo2, vo2);
}

double ErgometerModel::SteadyHr(double workload) const
{
    if (m_protocol == Astrand) {
        const double scale = Interpolate(m_female ? WomenScale : MenScale, workload);
        return (m_female ? WomenOffset : MenOffset) + scale * 130.0 / m_tableValue;
    }
    return RestHr + (MaxHr() - RestHr) * workload / m_maxWorkload;
}

int ErgometerModel::AstrandWorkload() const
{
    const int step = m_female ? 75 : 150;
    int best = 300;
    double bestDistance = 1e9;
    for (int w = 300; w <= (m_female ? 900 : 1500); w += step) {
        const double hr = SteadyHr(w);
        const auto limits = AstrandTest::LookupLimits(m_female, w);
        const bool inside = limits && hr >= limits->first + 3 && hr <= limits->second - 3;
        const double distance = std::abs(hr - 145) + (inside ? 0 : 1000);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = w;
        }
    }
    return best;
}

// The values an option takes, for the message that refuses one.
static QString Range(const QString &key)
{
    if (key == QLatin1String("unplug") || key == QLatin1String("silence"))
        return QStringLiteral("SECOND:SECONDS, a second from 0 to 3599 and 1 to 3600 seconds");
    if (key == QLatin1String("badxor") || key == QLatin1String("short"))
        return QStringLiteral("a second from 0 to 3599");
    if (key == QLatin1String("drift"))
        return QStringLiteral("-60 to 60 bpm per minute");
    if (key == QLatin1String("noise"))
        return QStringLiteral("0 to 30 bpm");
    if (key == QLatin1String("age"))
        return QStringLiteral("10 to 99");
    if (key == QLatin1String("weight"))
        return QStringLiteral("20 to 250 kg");
    if (key == QLatin1String("vo2max"))
        return QStringLiteral("10 to 90 ml/kg/min");
    if (key == QLatin1String("speed"))
        return QStringLiteral("0.1 to 200");
    if (key == QLatin1String("duration") || key == QLatin1String("start"))
        return QStringLiteral("seconds below 3600");
    if (key == QLatin1String("sex"))
        return QStringLiteral("M or F");
    if (key == QLatin1String("protocol"))
        return QStringLiteral("astrand, ymca, manual or calco2");
    return QStringLiteral("a whole number");
}

bool SimulatedErgometer::Parse(const DeviceOptions &options, Config &c, QString &error)
{
    for (const auto &[key, value] : options.items) {
        bool ok = true;
        QPair<int, int> span;
        if (key == QLatin1String("protocol")) {
            const QString p = value.toLower();
            if (p == QLatin1String("astrand"))
                c.protocol = ErgometerModel::Astrand;
            else if (p == QLatin1String("ymca"))
                c.protocol = ErgometerModel::YMCA;
            else if (p == QLatin1String("manual"))
                c.protocol = ErgometerModel::Manual;
            else if (p == QLatin1String("calco2") || p == QLatin1String("calc o2"))
                c.protocol = ErgometerModel::CalcO2;
            else
                ok = false;
        } else if (key == QLatin1String("sex")) {
            const QString sex = value.toUpper();
            ok = sex == QLatin1String("M") || sex == QLatin1String("F");
            c.female = sex == QLatin1String("F");
        } else if (key == QLatin1String("age")) {
            c.age = value.toInt(&ok);
            ok = ok && c.age >= 10 && c.age <= 99;
        } else if (key == QLatin1String("weight")) {
            c.weightKg = value.toDouble(&ok);
            ok = ok && c.weightKg >= 20 && c.weightKg <= 250;
        } else if (key == QLatin1String("vo2max")) {
            c.vo2max = value.toDouble(&ok);
            ok = ok && c.vo2max >= 10 && c.vo2max <= 90;
        } else if (key == QLatin1String("speed")) {
            c.speed = value.toDouble(&ok);
            ok = ok && c.speed >= 0.1 && c.speed <= 200;
        } else if (key == QLatin1String("duration")) {
            c.duration = value.toInt(&ok);
            ok = ok && c.duration > 0 && c.duration < 3600;
        } else if (key == QLatin1String("start")) {
            c.start = value.toInt(&ok);
            ok = ok && c.start >= 0 && c.start < 3600;
        } else if (key == QLatin1String("drift")) {
            c.drift = value.toDouble(&ok);
            ok = ok && c.drift >= -60 && c.drift <= 60;
        } else if (key == QLatin1String("noise")) {
            c.noise = value.toInt(&ok);
            ok = ok && c.noise >= 0 && c.noise <= 30;
        } else if (key == QLatin1String("seed")) {
            c.seed = value.toUInt(&ok);
        } else if (key == QLatin1String("unplug") || key == QLatin1String("silence")) {
            ok = ParseSpan(value, span);
            (key == QLatin1String("unplug") ? c.unplugs : c.silences) << span;
        } else if (key == QLatin1String("badxor") || key == QLatin1String("short")) {
            const int second = value.toInt(&ok);
            ok = ok && second >= 0 && second <= LastSecond;
            (key == QLatin1String("badxor") ? c.badChecks : c.shortReads) << second;
        } else {
            error = QStringLiteral("simulated: unknown option '%1'").arg(key);
            return false;
        }
        if (!ok) {
            error = QStringLiteral("simulated: bad value '%1' for %2 (%3)").arg(value, key, Range(key));
            return false;
        }
    }
    // The bike's elapsed time ends at 59:59.
    if (c.start + c.duration >= 3600) {
        error = QStringLiteral("simulated: start + duration must stay below 3600 s");
        return false;
    }
    return true;
}

std::unique_ptr<ErgometerDevice> SimulatedErgometer::Create(const DeviceOptions &options, QString &error)
{
    Config config;
    if (!Parse(options, config, error))
        return nullptr;
    return std::make_unique<SimulatedErgometer>(config);
}

SimulatedErgometer::SimulatedErgometer(const Config &config)
    : PacedErgometer(config.speed),
      m_config(config),
      m_model(config.protocol, config.female, config.age, config.weightKg, config.vo2max),
      m_random(config.seed),
      m_clockStart(QDateTime::currentDateTime()),
      m_second(config.start)
{
    if (m_config.duration == 0)
        m_config.duration =
            config.protocol == ErgometerModel::Astrand || config.protocol == ErgometerModel::YMCA ? 600 : 300;
}

bool SimulatedErgometer::In(const QList<QPair<int, int>> &spans, int second, int *length)
{
    for (const auto &span : spans) {
        if (length && span.first == second) {
            *length = span.second;
            return true;
        }
        if (!length && second >= span.first && second < span.first + span.second)
            return true;
    }
    return false;
}

int SimulatedErgometer::Workload(int second)
{
    const bool female = m_config.female;
    // Level heart rates are the mean of the 15 seconds before, as the test takes them.
    const auto levelHr = [this](int at) {
        int sum = 0, n = 0;
        for (int s = std::max(0, at - 14); s <= at && s < static_cast<int>(m_reported.size()); ++s, ++n)
            sum += m_reported[s];
        return n ? sum / n : 0;
    };
    switch (m_config.protocol) {
    case ErgometerModel::Astrand:
        return second < 60 ? 300 : m_model.AstrandWorkload();
    case ErgometerModel::YMCA:
        if (second <= 180)
            return YMCATest::NextWorkload(female, 0, 0, 0);
        if (second == 181)
            m_workload2 = YMCATest::NextWorkload(female, 180, levelHr(180), 0);
        if (second <= 360)
            return m_workload2;
        if (second == 361)
            m_workload3 = YMCATest::NextWorkload(female, 360, levelHr(360), m_workload2);
        return m_workload3;
    case ErgometerModel::Manual:
        // Steps of 25 W each minute, from 50 W (men) or 25 W (women).
        return ((female ? 1 : 2) + second / 60) * 25 * 6;
    case ErgometerModel::CalcO2:
        return 50 * 6;
    }
    return 0;
}

void SimulatedErgometer::Advance(int second)
{
    std::uniform_int_distribution<int> noise(-m_config.noise, m_config.noise);
    // Nobody's heart beats faster than their maximum, however hard the ride.
    const double ceiling = m_model.MaxHr();
    while (static_cast<int>(m_reported.size()) <= second) {
        const int s = static_cast<int>(m_reported.size());
        m_workload = Workload(s);
        const double target = std::min(m_model.SteadyHr(m_workload) + m_config.drift * s / 60.0, ceiling);
        m_hr += (target - m_hr) * (1.0 - std::exp(-1.0 / TimeConstant));
        m_reportedHr = std::clamp(static_cast<int>(std::lround(m_hr)) + noise(m_random), 40,
                                  static_cast<int>(ceiling));
        m_reported.push_back(m_reportedHr);
        // Work in kcal at a mechanical efficiency of about 23 %.
        m_calories += (m_workload / 6.0) / 4184.0 / 0.23;
    }
}

QByteArray SimulatedErgometer::PacketFor(int second) const
{
    Packet::Fields f;
    f.sex = m_config.female ? 1 : 0;
    f.protocol = static_cast<uint8_t>(m_config.protocol);
    f.workloadTenths = static_cast<uint16_t>(std::lround(m_workload * 10.0 / 6.0));
    f.heartRate = static_cast<uint8_t>(m_reportedHr);
    f.caloriesTenths = static_cast<uint16_t>(m_calories * 10);
    f.word16 = 600; // pedal speed, tenths of rpm
    const QDateTime clock = m_clockStart.addSecs(second);
    f.hour = static_cast<uint8_t>(clock.time().hour());
    f.minute = static_cast<uint8_t>(clock.time().minute());
    f.second = static_cast<uint8_t>(clock.time().second());
    f.day = static_cast<uint8_t>(clock.date().day());
    f.month = static_cast<uint8_t>(clock.date().month());
    f.elapsedMinutes = static_cast<uint8_t>(second / 60);
    f.elapsedSeconds = static_cast<uint8_t>(second % 60);
    return Packet::Encode(f);
}

PacedErgometer::Emission SimulatedErgometer::Next(double &delayMsecs)
{
    delayMsecs = m_first ? 0 : 1000;
    m_first = false;
    if (m_second >= m_config.start + m_config.duration)
        return {Emission::End, {}, 0};
    const int second = m_second++;
    int away = 0;
    if (In(m_config.unplugs, second, &away)) {
        // Test time goes on while the cable is out.
        Advance(second + away - 1);
        m_second = second + away;
        return {Emission::Unplug, {}, away * 1000};
    }
    Advance(second);
    if (In(m_config.silences, second))
        return {Emission::Nothing, {}, 0};
    QByteArray bytes = PacketFor(second);
    if (m_config.badChecks.contains(second)) {
        bytes[bytes.size() - 1] = static_cast<char>(bytes.back() ^ 0x5a);
    } else if (m_config.shortReads.contains(second)) {
        // A short read whose own check byte fits.
        bytes.truncate(20);
        bytes[19] = static_cast<char>(Packet::CheckValue(reinterpret_cast<const uint8_t *>(bytes.constData()), 20));
    }
    return {Emission::Bytes, bytes, 0};
}
