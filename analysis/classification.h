#pragma once

#include "base/paths.h"

#include <QString>

#include <array>
#include <utility>

// Fitness classes 0..7 of an estimated VO2 max (ml/kg/min) by sex and age
// band. Class 0: the person's age lies outside the bands.
class TTestClassification
{
public:
    static constexpr int AgeBands = 16;
    static constexpr int Limits = 6;
    using LimitRow = std::array<int, Limits>;

    // Reads "Male_class.num" and "Female_class.num" from dataDir into the
    // process-wide limit tables. False when either file cannot be opened;
    // then nothing is read. A short or non-numeric file ends the load where
    // it fails, for both files, and the remaining limits keep what they held.
    static bool LoadTables(const QString &dataDir = Paths::DataDir());

    void SetPerson(int age, const QString &sex);
    int Classify(double vo2PerKg) const;
    // Limit k (0..5) of the person's row; 0 when the person cannot be classified.
    double GetLimit(int k) const;

    // The process-wide row for an age band (for tests and reports).
    static const LimitRow &TableRow(bool men, int band);
    // The age band (0..15) of an age; -1 outside 12..79.
    static int Band(int age);
    // The first and last age of a band, inclusive.
    static std::pair<int, int> BandAges(int band);

private:
    // nullptr when the age lies outside 12..79.
    const LimitRow *SelectRow() const;

    int m_age = 0;
    QString m_sex;
};

// Class names (strings 9035..9042) and colours as 0xRRGGBB.
QString FitnessClassName(int fitnessClass);
unsigned FitnessClassColour(int fitnessClass);
