#pragma once

#include "register/cqeldatabase.h"

// Veltra653HrFactor: the Astrand correction factor by maximum heart rate.
// A new table receives its 81 default rows.
class CQelHrFactorDataCtrl
{
public:
    explicit CQelHrFactorDataCtrl(CaQelDatabase *db);

    bool Insert(int maxHr, int age, double factor);
    // Age and factor are -1 when no row matches; maxHr is then unchanged.
    // False only when the query could not run.
    bool Lookup(int &maxHr, int &age, double &factor);

private:
    CaQelDatabase *m_db;
};
