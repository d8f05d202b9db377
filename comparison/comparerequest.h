#pragma once

#include "comparison/comparisondata.h"
#include "register/testref.h"

#include <QList>

// What a comparison is over.
enum class CompareSource { Group, Person, Container };

// A comparison the browser asks for: the kind, and the group, the person or
// a copy of the test container's entries it is over.
struct CompareRequest
{
    CompareSource Source = CompareSource::Person;
    TCompareKind Kind = cmpAstrand;
    int GroupId = -1;
    int PersonId = -1;
    QList<TestRef> Container;
};
