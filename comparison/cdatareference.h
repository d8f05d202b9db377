#pragma once

class CQelBaseTest;

// One entry of the test container: which kind of test it is and the test itself.
// The kind values leave gaps on purpose; they are stored as they are.
enum TContainerKind { ckAstrand = 0, ckYMCA = 2, ckManual = 4 };

struct CDataReference
{
    TContainerKind Kind;
    CQelBaseTest *Test;
};
