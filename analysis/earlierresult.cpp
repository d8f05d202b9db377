#include "analysis/earlierresult.h"

#include "analysis/astrandanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

std::optional<double> PerKg(TestKind kind, const CQelBaseTest &test, CQelBDataManager &manager)
{
    FitnessFigures figures;
    switch (kind) {
    case TestKind::Astrand:
        figures = AstrandAnalyze::Figures(static_cast<const CQelAstrand &>(test), manager);
        break;
    case TestKind::YMCA: {
        // The analysis sets the first-stage workload: leave the stored test alone.
        CQelYMCA copy(static_cast<const CQelYMCA &>(test));
        figures = YmcaAnalyze::Figures(copy);
        break;
    }
    case TestKind::Manual: return std::nullopt;
    }
    if (!figures.HasEstimate())
        return std::nullopt;
    return figures.VO2PerKg;
}

} // namespace

QString ChangeSinceEarlier::Text() const
{
    // One decimal, with its sign, also for no change (never "-0.0").
    const double rounded = std::round(Difference * 10) / 10 + 0.0;
    const QString difference = (rounded >= 0 ? QStringLiteral("+") : QString()) + QLocale().toString(rounded, 'f', 1);
    return QCoreApplication::translate("ChangeSinceEarlier", "%1 ml/kg/min since %2")
        .arg(difference, QelDate::Format(QStringLiteral("d.m.yyyy"), EarlierCreated));
}

std::optional<ChangeSinceEarlier> ChangeSinceEarlierTest(CQelBDataManager &manager, const TestRef &ref)
{
    const CQelBaseTest *test = manager.Resolve(ref);
    if (!test)
        return std::nullopt;
    const std::optional<double> now = PerKg(ref.Kind, *test, manager);
    if (!now)
        return std::nullopt;
    const double created = test->Created;
    const CQelBaseTest *earlier = nullptr;
    std::optional<double> then;
    for (const CQelBaseTest *other : manager.TestsOf(ref.Kind, test->Person)) {
        if (other->Created >= created || (earlier && other->Created <= earlier->Created))
            continue;
        if (const std::optional<double> value = PerKg(ref.Kind, *other, manager)) {
            earlier = other;
            then = value;
        }
    }
    if (!earlier)
        return std::nullopt;
    // The figures as printed, so that the change is the difference of what the reports show.
    const double shown = std::round(*now * 100) / 100 - std::round(*then * 100) / 100;
    return ChangeSinceEarlier{shown, earlier->Created};
}
