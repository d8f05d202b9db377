#pragma once

#include "base/paths.h"
#include "register/cqelbdatamanager.h"

#include <QString>

#include <array>
#include <memory>

// The men's and women's Astrand tables of one data folder, read once and
// then shared unchanged by every calculation that uses them.
class AstrandTables
{
public:
    static constexpr int FirstHeartRate = 118;
    static constexpr int LastHeartRate = 170;
    static constexpr int Columns = 9;
    static constexpr int TableSize = (LastHeartRate - FirstHeartRate + 1) * Columns; // 477

    // Reads both files; a missing one is reported by name (both are tried,
    // so each missing one is named), and every value is then 0.
    static std::shared_ptr<const AstrandTables> Load(const QString &dataDir = Paths::DataDir());

    // The value for the heart rate (inside the table) and the workload's column.
    float Value(bool men, int heartRate, int column) const;
    bool Loaded() const { return m_loaded; }

private:
    using Table = std::array<float, TableSize>;
    static bool LoadTable(const QString &dataDir, const QString &name, Table &table);

    bool m_loaded = false;
    Table m_women{};
    Table m_men{};
};

// The Astrand estimate of VO2 max: the steady-state heart rate and the stage
// workload select a value of a sex-specific table, which the correction
// factor for the test's maximum heart rate scales. Built, used and dropped
// for each calculation.
class AstrandCalc
{
public:
    static constexpr int FirstHeartRate = AstrandTables::FirstHeartRate;
    static constexpr int LastHeartRate = AstrandTables::LastHeartRate;
    static constexpr int Columns = AstrandTables::Columns;
    static constexpr int TableSize = AstrandTables::TableSize;

    // Reads both table files and queries the register's HR factor when it
    // calculates. A missing table file is reported once per file; every
    // estimate of this calculator is then 0.
    explicit AstrandCalc(CQelBDataManager &dataManager, const QString &dataDir = Paths::DataDir());
    // For calculations over many tests: the tables and the HR factor rows
    // read once (none when they could not be read: every factor is then 0).
    // Both must outlive the calculator.
    AstrandCalc(const AstrandTables &tables, const std::optional<HrFactorRows> &hrFactors);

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
    double LookupHrFactor() const;
    float TableValue() const;

    CQelBDataManager *m_dataManager = nullptr;
    const std::optional<HrFactorRows> *m_hrFactors = nullptr;
    std::shared_ptr<const AstrandTables> m_ownTables;
    const AstrandTables *m_tables;
    int m_workload = 0;
    int m_heartRate = 0;
    double m_hrFactor = 0;
    int m_maxHeartRate = 0;
    QString m_sex;
    float m_tableValue = 0;
};
