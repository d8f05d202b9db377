#pragma once

#include "register/cqelbasetest.h"
#include "register/testref.h"

class CQelAstrand : public CQelBaseTest
{
public:
    static constexpr TestKind Kind = TestKind::Astrand;

    CQelAstrand() = default;
    explicit CQelAstrand(CQelPerson *person) : CQelBaseTest(person) {}

    int32_t Workload = 0; // kpm/min
    int32_t AcceptedHr = 0;
};
