#include "analysis/classification.h"

#include "base/stringtable.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

using Table = std::array<TTestClassification::LimitRow, TTestClassification::AgeBands>;
Table menLimits{};
Table womenLimits{};

// Lower and upper age of each band, inclusive.
constexpr int BandLimits[TTestClassification::AgeBands][2] = {
    {12, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 24}, {25, 29}, {30, 34}, {35, 39},
    {40, 44}, {45, 49}, {50, 54}, {55, 59}, {60, 64}, {65, 69}, {70, 74}, {75, 79}};

// The next whitespace-separated integer of a limit file; false at the end or
// at text that is not an integer, after which the file is read no further.
bool NextInteger(QTextStream &in, int &value)
{
    QString token;
    in >> token;
    if (token.isEmpty())
        return false;
    bool ok = false;
    const int parsed = token.toInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

} // namespace

bool TTestClassification::LoadTables(const QString &dataDir)
{
    const QDir dir(dataDir);
    QFile menFile(dir.filePath(QStringLiteral("Male_class.num")));
    QFile womenFile(dir.filePath(QStringLiteral("Female_class.num")));
    if (!menFile.open(QIODevice::ReadOnly | QIODevice::Text)
        || !womenFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream men(&menFile);
    QTextStream women(&womenFile);
    // Column by column: all bands of limit 0, then of limit 1, ..., the two
    // files in turns. The first failure in either ends the whole load.
    for (int k = 0; k < Limits; ++k) {
        for (int band = 0; band < AgeBands; ++band) {
            if (!NextInteger(men, menLimits[band][k]) || !NextInteger(women, womenLimits[band][k]))
                return true;
        }
    }
    return true;
}

const TTestClassification::LimitRow &TTestClassification::TableRow(bool men, int band)
{
    return men ? menLimits[band] : womenLimits[band];
}

void TTestClassification::SetPerson(int age, const QString &sex)
{
    m_age = age;
    m_sex = sex;
}

int TTestClassification::Band(int age)
{
    for (int band = 0; band < AgeBands; ++band)
        if (age >= BandLimits[band][0] && age <= BandLimits[band][1])
            return band;
    return -1;
}

std::pair<int, int> TTestClassification::BandAges(int band)
{
    return {BandLimits[band][0], BandLimits[band][1]};
}

const TTestClassification::LimitRow *TTestClassification::SelectRow() const
{
    const int band = Band(m_age);
    return band < 0 ? nullptr : &TableRow(m_sex == QLatin1String("M"), band);
}

int TTestClassification::Classify(double vo2PerKg) const
{
    const LimitRow *row = SelectRow();
    if (!row)
        return 0;
    const LimitRow &l = *row;
    const long double v = vo2PerKg;
    if (v < l[0])
        return 1;
    if (v >= l[0] && v <= l[1])
        return 2;
    for (int k = 2; k < Limits; ++k)
        if (v > l[k - 1] && v <= l[k])
            return k + 1;
    if (v > l[Limits - 1])
        return 7;
    // Only a row whose limits are not ascending gets here.
    return 0;
}

double TTestClassification::GetLimit(int k) const
{
    const LimitRow *row = SelectRow();
    if (!row || k < 0 || k >= Limits)
        return 0;
    return (*row)[k];
}

QString FitnessClassName(int fitnessClass)
{
    return LoadStr(StrList::FitnessClassNames, fitnessClass);
}

unsigned FitnessClassColour(int fitnessClass)
{
    static constexpr unsigned colours[] = {
        0x800080, // purple: can't classify
        0x808080, // gray
        0x808000, // olive
        0x008000, // green
        0x008080, // teal
        0x0000FF, // blue
        0x000080, // navy
        0x000000, // black
    };
    return fitnessClass >= 0 && fitnessClass <= 7 ? colours[fitnessClass] : colours[0];
}
