#pragma once

#include "register/registerconnection.h"

#include <optional>
#include <unordered_map>
#include <utility>

// The HR factor rows read at once, for calculations over many tests: each
// then looks its row up in memory. Lookup answers as the controller's does.
class HrFactorRows
{
public:
    bool Lookup(int &maxHr, int &age, double &factor) const;

private:
    friend class CQelHrFactorDataCtrl;
    std::unordered_map<int, std::pair<int, double>> m_rows; // by MaxHR: age, factor
};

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
    // Every row in one query; none when the query could not run. An empty
    // table is reported as Lookup reports it, and every lookup in it fails.
    std::optional<HrFactorRows> ReadAll();

private:
    int RowCount();
    void ReportEmpty();

    RegisterConnection *m_db;
    bool m_emptyReported = false;
};
