#pragma once

#include "base/paths.h"
#include "register/cqelbdatamanager.h"

#include <QString>

#include <array>

// The Astrand estimate of VO2 max: the steady-state heart rate and the stage
// workload select a value of a sex-specific table, which the correction
// factor for the test's maximum heart rate scales. Built, used and dropped
// for each calculation; it reads both table files when built.
class AstrandCalc
{
public:
    static constexpr int FirstHeartRate = 118;
    static constexpr int LastHeartRate = 170;
    static constexpr int Columns = 9;
    static constexpr int TableSize = (LastHeartRate - FirstHeartRate + 1) * Columns; // 477

    // A missing table file is reported once per file; every estimate of this
    // calculator is then 0.
    explicit AstrandCalc(CQelBDataManager &dataManager, const QString &dataDir = Paths::DataDir());

    // The age is taken for symmetry with the other calculators; the table does not use it.
    void SetPerson(int age, const QString &sex, int maxHeartRate);
    void SetTest(int workload, int heartRate);

    // VO2 max in l/min; leaves the HR factor and the table value behind.
    long double Calculate();
    double GetHrFactor() const { return m_hrFactor; }
    float GetTableValue() const { return m_tableValue; }

    // Whether the table holds a row for the heart rate.
    static bool InTable(int heartRate) { return heartRate >= FirstHeartRate && heartRate <= LastHeartRate; }
    // The workload band (0..8) of a workload for the men's or the women's table.
    static int Column(bool men, int workload);

private:
    using Table = std::array<float, TableSize>;

    bool LoadTable(const QString &dataDir, const QString &name, Table &table);
    double LookupHrFactor() const;
    float TableValue() const;

    CQelBDataManager &m_dataManager;
    int m_workload = 0;
    int m_heartRate = 0;
    double m_hrFactor = 0;
    int m_maxHeartRate = 0;
    QString m_sex;
    float m_tableValue = 0;
    bool m_tablesLoaded = true;
    Table m_women{};
    Table m_men{};
};
