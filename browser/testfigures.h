#pragma once

#include "analysis/baseanalyze.h"
#include "register/testref.h"

#include <QString>

#include <map>
#include <optional>
#include <tuple>

class CQelBaseTest;
class CQelBDataManager;

// The protocol's main result of a test as the person level lists it: the
// VO2 max in ml/kg/min and the fitness class. Each test is analysed once,
// from its stored columns (no recording is read); the figures are kept
// until Clear (a reload of the register).
class CTestFigures
{
public:
    struct Figures
    {
        bool HasEstimate = false; // manual tests have none
        double VO2PerKg = 0;
        QString ClassText;
        int FitnessClass = 0;
        // Why a test of an estimating protocol got none (out of table, no weight).
        std::optional<NoEstimateReason> NoEstimate;

        // The VO2 column: the figure, the reason there is none, or nothing for a manual test.
        QString VO2Text() const;
        // The figure the VO2 column sorts by; -1 without one.
        double SortValue() const { return HasEstimate && !NoEstimate ? VO2PerKg : -1; }
    };

    explicit CTestFigures(CQelBDataManager &manager) : m_manager(manager) {}

    const Figures &Of(TestKind kind, CQelBaseTest &test);
    void Clear() { m_cache.clear(); }

private:
    CQelBDataManager &m_manager;
    // By kind, ID and creation time: a removed test's ID may be given again.
    std::map<std::tuple<int, int64_t, double>, Figures> m_cache;
};
