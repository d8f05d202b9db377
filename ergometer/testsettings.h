#pragma once

#include "base/settings.h"

#include <QString>

// The settings a test is made with, taken when its session or dialog opens.
struct TestSettings
{
    Settings::FormulaRanges ranges; // of the maximum heart rate formulas
    QString supervisor;             // the supervisor a new test starts with
    bool metric = true;             // kilograms, else pounds, in the add-by-hand dialog

    static TestSettings From(const Settings &settings);
};

// The maximum heart rate at the age by the formula ranges; 220 - age when
// the ranges do not check.
int MaxHrFor(const Settings::FormulaRanges &ranges, int age);
