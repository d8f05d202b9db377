#pragma once

#include "register/cqeltestdatactrl.h"

// Veltra653YMCATests (no WorkloadInfo column).
class CQelYMCADataCtrl : public CQelTestDataCtrl<CQelYMCA>
{
public:
    using CQelTestDataCtrl::CQelTestDataCtrl;
};
