#pragma once

#include "register/cqelbasetest.h"
#include "register/qeldatactrls.h"

#include <vector>

// Veltra653TestTags.
class CQelTagDataCtrl : public CaQelDataCtrl<TestTag>
{
public:
    explicit CQelTagDataCtrl(RegisterConnection *db);

    // Every tag whose TestCreated equals the time, whatever its TableName.
    bool LoadForTest(std::vector<TestTag> &dest, double testCreated);
    bool LoadAll(std::vector<TestTag> &dest);
    bool Insert(TestTag &tag);
    bool Remove(TestTag &tag) override;
    // Rewrites Seconds and Info of the tag's row.
    bool Update(TestTag &tag) override;
    bool ExistsLike(const TestTag &tag);
};
