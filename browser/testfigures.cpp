#include "browser/testfigures.h"

#include "analysis/astrandanalyze.h"
#include "analysis/ymcaanalyze.h"

#include <QLocale>

namespace {

CTestFigures::Figures FiguresOf(const FitnessFigures &figures)
{
    return {true, figures.VO2PerKg, figures.ClassText, figures.FitnessClass, figures.NoEstimate};
}

} // namespace

QString CTestFigures::Figures::VO2Text() const
{
    if (!HasEstimate)
        return QString();
    return NoEstimate ? NoEstimateText(*NoEstimate) : QLocale().toString(VO2PerKg, 'f', 1);
}

const CTestFigures::Figures &CTestFigures::Of(TestKind kind, CQelBaseTest &test)
{
    const auto key = std::make_tuple(int(kind), int64_t(test.ID), test.Created);
    const auto found = m_cache.find(key);
    if (found != m_cache.end())
        return found->second;
    Figures figures;
    if (test.Person) {
        switch (kind) {
        case TestKind::Astrand:
            figures = FiguresOf(AstrandAnalyze::Figures(static_cast<CQelAstrand &>(test), m_manager));
            break;
        case TestKind::YMCA: figures = FiguresOf(YmcaAnalyze::Figures(static_cast<CQelYMCA &>(test))); break;
        case TestKind::Manual: break;
        }
    }
    return m_cache.emplace(key, figures).first->second;
}
