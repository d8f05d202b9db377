#pragma once

#include <QString>

#include <cstdint>

// One software's registration of one test table of the register.
class CQelTestRegistration
{
public:
    int64_t ID = 0;
    QString Software;
    QString TableName;
    double Created = 0;
};
