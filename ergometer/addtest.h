#pragma once

#include "ergometer/testsettings.h"
#include "register/testref.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class CQelAstrand;
class CQelBaseTest;
class CQelBDataManager;
class CQelPerson;
class CQelYMCA;

// A test entered by hand: what the add-by-hand dialog shows as its values
// change, and the record it stores. The dialog only shows these results.
class AddTestEntry
{
public:
    enum class Kind { Astrand, YMCA };

    // The values of the dialog's fields.
    struct Values
    {
        Kind kind = Kind::Astrand;
        int maxHr = 180;
        int weight = 70; // in the dialog's unit (kg, or lbs without SI units)
        QDateTime created;
        QString supervisor;
        QString additionalInfo;
        int astrandWorkload = 300; // kpm/min
        int astrandRate = 130;
        int rate1 = 100, rate2 = 130, rate3 = 150;
        int workload2 = 600, workload3 = 900; // kpm/min
        bool passed3 = true;
    };

    struct Estimate
    {
        QString vo2;      // l/min, two decimals
        QString vo2PerKg; // ml/kg/min, two decimals
        int fitnessClass = 0;
        QString classText;
        unsigned colour = 0; // 0xRRGGBB
    };

    // The person is not owned; `metric` gives the weight in kg, else in lbs.
    AddTestEntry(CQelBDataManager &manager, CQelPerson &person, bool metric, const Settings::FormulaRanges &ranges);

    // The workloads of the Astrand page for the person's sex (kpm/min).
    QStringList AstrandWorkloads() const;
    // Whole years on the day: one less while the birthday is still to come.
    int AgeAt(const QDate &day) const;
    // By the formula ranges; 220 - age when they do not check.
    int MaxHrFor(int age) const;
    // The weight field's first value and whether it is in kg.
    int InitialWeight() const;
    // The estimate and class for the values: those the analysis computes
    // for the test that Store() would store.
    Estimate Calculate(const Values &values) const;
    // Stores the test through the data manager; nullopt when the register refused it.
    std::optional<TestRef> Store(const Values &values) const;

private:
    // The weight typed for the test, in kg as the register keeps it.
    double WeightKg(const Values &values) const;
    // The record that Store() stores for the values.
    void Fill(CQelBaseTest &test, const Values &values) const;
    CQelAstrand AstrandTest(const Values &values) const;
    CQelYMCA YmcaTest(const Values &values) const;

    CQelBDataManager &m_manager;
    CQelPerson &m_person;
    bool m_si;
    Settings::FormulaRanges m_ranges;
};
