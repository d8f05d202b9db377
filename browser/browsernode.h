#pragma once

#include "register/testref.h"

#include <QString>

#include <cstdint>

class CQelGroup;
class CQelPerson;
class CQelBaseTest;

// The kinds of rows in the browser's contents list. The numbers are fixed:
// the row image and header detection are computed from them.
enum TBrowserNodeKind {
    nkGroup = 0,
    nkPerson = 1,
    nkAstrandTest = 2,
    nkYMCATest = 4,
    nkManualTest = 6,
    nkAstrandHeader = 8,
    nkYMCAHeader = 10,
    nkManualHeader = 12
};

// What the browser shows: the whole database, one group, one person or the
// test container.
enum TBrowserLevel { blDatabase = 0, blGroup = 1, blPerson = 2, blContainer = -1 };

// The data of one row: its kind, the record it shows (not owned; only the
// pointer of its kind is set, none for a header row) and its own text (group
// name, person name or header caption; empty for test rows).
struct TBrowserNodeData
{
    TBrowserNodeKind Kind = nkGroup;
    CQelGroup *Group = nullptr;
    CQelPerson *Person = nullptr;
    CQelBaseTest *Test = nullptr;
    QString Text;
};

// A row by what it shows rather than by its record pointers, which a
// reload frees: the row showing the same group, person or test (or the
// header of the same kind) after a reload has an equal key.
struct TBrowserRowKey
{
    TBrowserNodeKind Kind = nkGroup;
    int64_t Id = -1; // the group's or person's ID
    TestRef Test;    // a test row's test
    bool operator==(const TBrowserRowKey &) const = default;
};

inline bool IsHeaderKind(int kind) { return kind >= nkAstrandHeader; }
inline bool IsTestKind(int kind)
{
    return kind == nkAstrandTest || kind == nkYMCATest || kind == nkManualTest;
}

// The row kind that shows a test of the kind, and back (kind must be a test
// row's kind).
inline TBrowserNodeKind TestNodeKind(TestKind kind)
{
    switch (kind) {
    case TestKind::Astrand: return nkAstrandTest;
    case TestKind::YMCA: return nkYMCATest;
    case TestKind::Manual: return nkManualTest;
    }
    return nkManualTest;
}

inline TestKind NodeTestKind(TBrowserNodeKind kind)
{
    return kind == nkAstrandTest ? TestKind::Astrand : kind == nkYMCATest ? TestKind::YMCA : TestKind::Manual;
}

// The test a test row shows (the row must be one).
inline TestRef RowTestRef(const TBrowserNodeData &row)
{
    return TestRef::Of(NodeTestKind(row.Kind), *row.Test);
}
