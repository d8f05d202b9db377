#pragma once

#include "register/cqelbasetest.h"

class CQelAstrand : public CQelBaseTest
{
public:
    CQelAstrand() = default;
    explicit CQelAstrand(CQelPerson *person) : CQelBaseTest(person) {}

    int32_t Workload = 0; // kpm/min
    int32_t AcceptedHr = 0;
};
