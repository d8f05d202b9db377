#pragma once

#include "register/testcounts.h"

// What a synchronisation or an import stored in a register.
struct AddedRecords
{
    int groups = 0;
    int persons = 0;
    TestCounts tests;
    int tags = 0;
};
