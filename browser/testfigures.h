#pragma once

#include "register/testref.h"

#include <QString>

#include <map>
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
    };

    explicit CTestFigures(CQelBDataManager &manager) : m_manager(manager) {}

    const Figures &Of(TestKind kind, CQelBaseTest &test);
    void Clear() { m_cache.clear(); }

private:
    CQelBDataManager &m_manager;
    // By kind, ID and creation time: a removed test's ID may be given again.
    std::map<std::tuple<int, int64_t, double>, Figures> m_cache;
};
