#pragma once

#include <QString>

// The YMCA estimate: a straight line of heart rate against workload through
// two steady-state stages, extended to the maximum heart rate, gives the
// maximal workload; piecewise-linear tables turn that into VO2 max and
// energy. Every intermediate result is kept in single precision, as the
// shipped figures are.
class YMCACalc
{
public:
    // The age is taken for symmetry with the other calculators; the line does not use it.
    void SetPerson(int age, const QString &sex, int maxHeartRate);
    void SetTest(bool passed3, float workload2, float workload3, int rate1, int rate2, int rate3);

    // VO2 max in l/min; -1 when the maximal workload is not inside (300, 2100).
    float Calculate();
    // Predicted workload at the maximum heart rate (kpm/min); -1 when the
    // two stages do not define a line.
    float GetMaxWorkload() const { return m_maxWorkload; }
    // Energy expenditure at the maximal workload (kcal/min), -1 as Calculate.
    float GetKcal() const;

private:
    float m_workload1 = 0;
    float m_workload2 = 0;
    float m_workload3 = 0;
    int m_rate1 = 0;
    int m_rate2 = 0;
    int m_rate3 = 0;
    bool m_passed3 = false;
    float m_maxWorkload = -1;
    int m_maxHeartRate = 0;
    QString m_sex;
    float m_vo2 = -1;
};
