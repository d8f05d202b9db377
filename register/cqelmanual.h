#pragma once

#include "register/cqelbasetest.h"

class CQelManual : public CQelBaseTest
{
public:
    CQelManual() = default;
    explicit CQelManual(CQelPerson *person) : CQelBaseTest(person) {}

    int32_t KCal = 0;
    int32_t Distance = 0;
    uint8_t Mode = 0;
};
