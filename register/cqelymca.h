#pragma once

#include "register/cqelbasetest.h"
#include "register/testref.h"

class CQelYMCA : public CQelBaseTest
{
public:
    static constexpr TestKind Kind = TestKind::YMCA;

    CQelYMCA() = default;
    explicit CQelYMCA(CQelPerson *person) : CQelBaseTest(person) {}

    bool Passed3 = false;
    float Workload1 = 0; // first-stage workload, set by the analysis; never stored
    float Workload2 = 0; // stored truncated toward zero
    float Workload3 = 0;
    int32_t Rate1 = 0;
    int32_t Rate2 = 0;
    int32_t Rate3 = 0;
};
