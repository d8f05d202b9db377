#include "ergometer/addtest.h"

#include "analysis/astrandanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "base/qeldate.h"
#include "register/cqelastrand.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelperson.h"
#include "register/cqelymca.h"

#include <QLocale>

namespace {

constexpr int GramsPerPound = 454;

} // namespace

AddTestEntry::AddTestEntry(CQelBDataManager &manager, CQelPerson &person, bool metric,
                           const Settings::FormulaRanges &ranges)
    : m_manager(manager), m_person(person), m_si(metric), m_ranges(ranges)
{
}

QStringList AddTestEntry::AstrandWorkloads() const
{
    QStringList list;
    const bool men = m_person.Sex == QLatin1String("M");
    for (int w = 300; w <= (men ? 1500 : 900); w += men ? 150 : 75)
        list << QString::number(w);
    return list;
}

int AddTestEntry::AgeAt(const QDate &day) const
{
    const QDate birth = QelDate::ToDate(m_person.DateOfBirth);
    int age = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --age;
    return age;
}

int AddTestEntry::MaxHrFor(int age) const
{
    return ::MaxHrFor(m_ranges, age);
}

int AddTestEntry::InitialWeight() const
{
    return m_si ? m_person.Weight / 1000 : m_person.Weight / GramsPerPound;
}

double AddTestEntry::WeightKg(const Values &values) const
{
    // Pounds become grams as the person dialog converts them.
    return m_si ? values.weight : values.weight * GramsPerPound / 1000.0;
}

AddTestEntry::Estimate AddTestEntry::Calculate(const Values &values) const
{
    FitnessFigures figures;
    if (values.kind == Kind::Astrand) {
        figures = AstrandAnalyze::Figures(AstrandTest(values), m_manager);
    } else {
        CQelYMCA test = YmcaTest(values);
        figures = YmcaAnalyze::Figures(test);
    }
    Estimate e;
    e.vo2 = QLocale().toString(figures.VO2, 'f', 2);
    e.vo2PerKg = QLocale().toString(figures.VO2PerKg, 'f', 2);
    e.fitnessClass = figures.FitnessClass;
    e.classText = figures.ClassText;
    e.colour = figures.ClassColour;
    return e;
}

void AddTestEntry::Fill(CQelBaseTest &test, const Values &values) const
{
    test.Created = QelDate::FromDateTime(values.created);
    test.Supervisor = values.supervisor;
    test.AdditionalInfo = values.additionalInfo;
    test.MaxHeartRate = values.maxHr;
    test.BorgOn = false;
    test.Misc = 0;
    test.PersonWeight = WeightKg(values);
}

CQelAstrand AddTestEntry::AstrandTest(const Values &values) const
{
    CQelAstrand test(&m_person);
    Fill(test, values);
    test.Workload = values.astrandWorkload;
    test.AcceptedHr = values.astrandRate;
    return test;
}

CQelYMCA AddTestEntry::YmcaTest(const Values &values) const
{
    CQelYMCA test(&m_person);
    Fill(test, values);
    test.Passed3 = values.passed3;
    test.Workload2 = static_cast<float>(values.workload2);
    test.Workload3 = static_cast<float>(values.workload3);
    test.Rate1 = values.rate1;
    test.Rate2 = values.rate2;
    test.Rate3 = values.rate3;
    return test;
}

std::optional<TestRef> AddTestEntry::Store(const Values &values) const
{
    if (values.kind == Kind::Astrand) {
        CQelAstrand test = AstrandTest(values);
        if (!m_manager.AddTest(test, SampleOrder::Recorded))
            return std::nullopt;
        return TestRef::Of(TestKind::Astrand, test);
    }
    CQelYMCA test = YmcaTest(values);
    if (!m_manager.AddTest(test, SampleOrder::Recorded))
        return std::nullopt;
    return TestRef::Of(TestKind::YMCA, test);
}
