#pragma once

#include "register/testref.h"

#include <QString>

#include <optional>

class CQelBDataManager;

// How a test's VO2 max per kilogram changed since the person's latest
// earlier test of the same kind that has an estimate.
struct ChangeSinceEarlier
{
    double Difference = 0;    // ml/kg/min, this test's minus the earlier one's
    double EarlierCreated = 0; // the earlier test's date

    // "+2.1 ml/kg/min since 12.3.2026"
    QString Text() const;
};

// Nothing when the test has no estimate, or the person has no earlier test
// of the kind with one. Both figures come from the stored tests.
std::optional<ChangeSinceEarlier> ChangeSinceEarlierTest(CQelBDataManager &manager, const TestRef &ref);
