#include "analysis/ymcacalc.h"

#include <cmath>

namespace {

// Maximal workload (kpm/min) at the table points and the value there.
constexpr float Workloads[] = {300, 1050, 1350, 1650, 2100};
constexpr float VO2Points[] = {0.9f, 2.4f, 3.2f, 3.8f, 5.0f};
constexpr float KcalPoints[] = {4.5f, 12, 16, 19, 25};

// Linear interpolation on the segment [lower, upper) holding the workload;
// -1 at or beyond the table's ends.
float Interpolate(const float (&values)[5], float workload)
{
    if (workload >= Workloads[4] || workload <= Workloads[0])
        return -1;
    for (int i = 0; i < 4; ++i) {
        if (Workloads[i] <= workload && workload < Workloads[i + 1]) {
            const float slope = (double(values[i]) - values[i + 1]) / (double(Workloads[i]) - Workloads[i + 1]);
            const float offset = double(values[i]) - double(slope) * Workloads[i];
            return double(slope) * workload + offset;
        }
    }
    return -1;
}

} // namespace

void YMCACalc::SetPerson(int, const QString &sex, int maxHeartRate)
{
    m_sex = sex;
    m_maxHeartRate = maxHeartRate;
}

void YMCACalc::SetTest(bool passed3, float workload2, float workload3, int rate1, int rate2, int rate3)
{
    m_passed3 = passed3;
    m_workload2 = workload2;
    m_workload3 = workload3;
    m_rate1 = rate1;
    m_rate2 = rate2;
    m_rate3 = rate3;
}

float YMCACalc::Calculate()
{
    m_workload1 = m_sex == QLatin1String("M") ? 300 : 150;
    const float wa = m_passed3 ? m_workload2 : m_workload1;
    const float wb = m_passed3 ? m_workload3 : m_workload2;
    const float ra = m_passed3 ? m_rate2 : m_rate1;
    const float rb = m_passed3 ? m_rate3 : m_rate2;
    m_maxWorkload = -1;
    if (wa != wb) {
        const float slope = (double(ra) - rb) / (double(wa) - wb);
        const float intercept = double(ra) - double(slope) * wa;
        if (slope != 0) {
            const float workload = (double(m_maxHeartRate) - intercept) / slope;
            if (std::isfinite(workload))
                m_maxWorkload = workload;
        }
    }
    m_vo2 = Interpolate(VO2Points, m_maxWorkload);
    return m_vo2;
}

float YMCACalc::GetKcal() const
{
    return Interpolate(KcalPoints, m_maxWorkload);
}
