#include "analysis/astrandcalc.h"

#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

// Lower workload limits (kpm/min) of the nine columns.
constexpr int MenBands[AstrandCalc::Columns] = {300, 450, 600, 750, 900, 1050, 1200, 1350, 1500};
constexpr int WomenBands[AstrandCalc::Columns] = {300, 375, 450, 525, 600, 675, 750, 825, 900};

} // namespace

std::shared_ptr<const AstrandTables> AstrandTables::Load(const QString &dataDir)
{
    auto tables = std::make_shared<AstrandTables>();
    const bool women = LoadTable(dataDir, QStringLiteral("womenAstrand.bin"), tables->m_women);
    const bool men = LoadTable(dataDir, QStringLiteral("menAstrand.bin"), tables->m_men);
    tables->m_loaded = women && men;
    return tables;
}

bool AstrandTables::LoadTable(const QString &dataDir, const QString &name, Table &table)
{
    QFile file(QDir(dataDir).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        UI().ShowMessage(QCoreApplication::translate("AstrandCalc",
                                                     "'%1'-file doesn't exist!\nCannot calculate VO2 values!")
                             .arg(name));
        return false;
    }
    // A short file fills only its leading entries; the rest stay 0.
    const QByteArray bytes = file.read(qint64(sizeof(float)) * TableSize);
    const qsizetype count = bytes.size() / qsizetype(sizeof(float));
    for (qsizetype i = 0; i < count; ++i)
        table[i] = qFromLittleEndian<float>(bytes.constData() + i * sizeof(float));
    return true;
}

float AstrandTables::Value(bool men, int heartRate, int column) const
{
    if (!m_loaded)
        return 0;
    const Table &table = men ? m_men : m_women;
    return table[(heartRate - FirstHeartRate) * Columns + column];
}

AstrandCalc::AstrandCalc(CQelBDataManager &dataManager, const QString &dataDir)
    : m_dataManager(&dataManager), m_ownTables(AstrandTables::Load(dataDir)), m_tables(m_ownTables.get())
{
}

AstrandCalc::AstrandCalc(const AstrandTables &tables, const std::optional<HrFactorRows> &hrFactors)
    : m_hrFactors(&hrFactors), m_tables(&tables)
{
}

void AstrandCalc::SetPerson(int, const QString &sex, int maxHeartRate)
{
    m_sex = sex;
    m_maxHeartRate = maxHeartRate;
}

void AstrandCalc::SetTest(int workload, int heartRate)
{
    m_workload = workload;
    m_heartRate = heartRate;
}

int AstrandCalc::Column(bool men, int workload)
{
    const int *bands = men ? MenBands : WomenBands;
    int column = 0;
    while (column + 1 < Columns && bands[column + 1] <= workload)
        ++column;
    return column;
}

double AstrandCalc::LookupHrFactor() const
{
    int maxHr = m_maxHeartRate;
    int age = 0;
    double factor = 0;
    const bool found = m_hrFactors ? *m_hrFactors && (*m_hrFactors)->Lookup(maxHr, age, factor)
                                   : m_dataManager->LookupHrFactor(maxHr, age, factor);
    if (!found)
        return 0;
    if (factor != -1)
        return factor;
    // The table covers 141..221 bpm; outside it, or with a row missing:
    if (m_maxHeartRate >= 222)
        return 1.13;
    if (m_maxHeartRate <= 140)
        return 0.58;
    return 1.0;
}

float AstrandCalc::TableValue() const
{
    // Heart rates beyond the table give no estimate, like those below it.
    if (!InTable(m_heartRate))
        return 0;
    const bool men = m_sex == QLatin1String("M");
    return m_tables->Value(men, m_heartRate, Column(men, m_workload));
}

long double AstrandCalc::Calculate()
{
    m_hrFactor = LookupHrFactor();
    m_tableValue = TableValue();
    return static_cast<long double>(m_hrFactor) * m_tableValue;
}
