#include "ergometer/addtest.h"

#include "analysis/astrandcalc.h"
#include "analysis/classification.h"
#include "analysis/ymcacalc.h"
#include "base/qeldate.h"
#include "register/cqelastrand.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelperson.h"
#include "register/cqelymca.h"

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
    return m_si ? m_person.Weight / 1000 : m_person.Weight / 454;
}

int AddTestEntry::WeightKg(const Values &values) const
{
    return m_si ? values.weight : m_person.Weight / 1000;
}

AddTestEntry::Estimate AddTestEntry::Calculate(const Values &values) const
{
    const int age = AgeAt(values.created.date());
    double vo2 = 0;
    if (values.kind == Kind::Astrand) {
        AstrandCalc calc(m_manager);
        calc.SetPerson(age, m_person.Sex, values.maxHr);
        calc.SetTest(values.astrandWorkload, values.astrandRate);
        vo2 = static_cast<double>(calc.Calculate());
    } else {
        YMCACalc calc;
        calc.SetPerson(age, m_person.Sex, values.maxHr);
        calc.SetTest(values.passed3, static_cast<float>(values.workload2), static_cast<float>(values.workload3),
                     values.rate1, values.rate2, values.rate3);
        vo2 = calc.Calculate();
    }
    const int weight = WeightKg(values);
    Estimate e;
    e.vo2 = QString::number(vo2, 'f', 2);
    e.vo2PerKg = QString::number(weight == 0 ? 0.0 : vo2 * 1000 / weight, 'f', 2);
    // The class of the figure shown, read back as the user sees it.
    TTestClassification::LoadTables();
    TTestClassification classification;
    classification.SetPerson(age, m_person.Sex);
    e.fitnessClass = classification.Classify(e.vo2PerKg.toDouble());
    e.classText = FitnessClassName(e.fitnessClass);
    e.colour = FitnessClassColour(e.fitnessClass);
    return e;
}

std::optional<TestRef> AddTestEntry::Store(const Values &values) const
{
    const auto fill = [&](CQelBaseTest &test) {
        test.Created = QelDate::FromDateTime(values.created);
        test.Supervisor = values.supervisor;
        test.AdditionalInfo = values.additionalInfo;
        test.MaxHeartRate = values.maxHr;
        test.BorgOn = false;
        test.Misc = 0;
        // The weight typed in the dialog is for its figures only.
        test.PersonWeight = m_person.Weight / 1000;
    };
    if (values.kind == Kind::Astrand) {
        CQelAstrand test(&m_person);
        fill(test);
        test.Workload = values.astrandWorkload;
        test.AcceptedHr = values.astrandRate;
        if (!m_manager.AddTest(test, SampleOrder::Recorded))
            return std::nullopt;
        return TestRef::Of(TestKind::Astrand, test);
    }
    CQelYMCA test(&m_person);
    fill(test);
    test.Passed3 = values.passed3;
    test.Workload2 = static_cast<float>(values.workload2);
    test.Workload3 = static_cast<float>(values.workload3);
    test.Rate1 = values.rate1;
    test.Rate2 = values.rate2;
    test.Rate3 = values.rate3;
    if (!m_manager.AddTest(test, SampleOrder::Recorded))
        return std::nullopt;
    return TestRef::Of(TestKind::YMCA, test);
}
