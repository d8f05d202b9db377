#pragma once

#include "register/testcounts.h"

#include <optional>

class RegisterConnection;

// What a register holds, counted in SQL (on the indexes where the table has
// one) without reading a row into memory. The persons are those of the
// register's groups, as a loaded register lists them.
struct RegisterCounts
{
    int groups = 0;
    int persons = 0;
    TestCounts tests;
    int tags = 0;
    int hrFactorRows = 0;
};

// None when a count could not be read (the error has been shown and noted
// on the connection).
std::optional<RegisterCounts> CountRegister(RegisterConnection *db);
