#pragma once

#include <QString>

class CQelGroup;
class CQelPerson;
class CQelBaseTest;

// The kinds of rows in the browser's contents list. The numbers are fixed:
// the row image, header detection and the container kind are computed from them.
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

inline bool IsHeaderKind(int kind) { return kind >= nkAstrandHeader; }
inline bool IsTestKind(int kind)
{
    return kind == nkAstrandTest || kind == nkYMCATest || kind == nkManualTest;
}
