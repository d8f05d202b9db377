#pragma once

#include "register/cqeltestdatactrl.h"

// Veltra653AstrandTests.
class CQelAstrandDataCtrl : public CQelTestDataCtrl<CQelAstrand>
{
public:
    using CQelTestDataCtrl::CQelTestDataCtrl;
};
