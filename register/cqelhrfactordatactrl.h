#pragma once

#include "register/registerconnection.h"

// Veltra653HrFactor: the Astrand correction factor by maximum heart rate.
// A new table receives its 81 default rows.
class CQelHrFactorDataCtrl
{
public:
    explicit CQelHrFactorDataCtrl(RegisterConnection *db);

    bool Insert(int maxHr, int age, double factor);
    // Age and factor are -1 when no row matches; maxHr is then unchanged.
    // False when the query could not run or the table is empty (shown once).
    bool Lookup(int &maxHr, int &age, double &factor);

private:
    int RowCount();

    RegisterConnection *m_db;
    bool m_emptyReported = false;
};
