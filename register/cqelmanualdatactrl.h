#pragma once

#include "register/cqeltestdatactrl.h"

// Veltra653ManualTests.
class CQelManualDataCtrl : public CQelTestDataCtrl<CQelManual>
{
public:
    using CQelTestDataCtrl::CQelTestDataCtrl;
};
