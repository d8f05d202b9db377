#pragma once

#include "register/cqelbasetest.h"
#include "register/testref.h"

class CQelManual : public CQelBaseTest
{
public:
    static constexpr TestKind Kind = TestKind::Manual;

    CQelManual() = default;
    explicit CQelManual(CQelPerson *person) : CQelBaseTest(person) {}

    int32_t KCal = 0;
    int32_t Distance = 0;
    uint8_t Mode = 0;
};
