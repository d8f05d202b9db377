#pragma once

#include "comparison/comparerequest.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class CQelBDataManager;
class CQelGroup;
class CQelPerson;

// One line of a compare menu: a plain caption, a separator, or an item that
// opens a comparison (its tag).
struct CompareMenuItem
{
    QString Caption;
    std::optional<int> Tag;
    bool Separator = false;
};

// The compare menus the main window's Compare button opens. Each offers the
// Astrand and YMCA tests of its selection (never the manual ones); without
// any it holds one line that says so.
namespace CompareMenu {

std::vector<CompareMenuItem> ForPerson(CQelBDataManager &manager, CQelPerson &person);
std::vector<CompareMenuItem> ForGroup(CQelBDataManager &manager, CQelGroup &group);
// The container's entries whose test the register still holds.
std::vector<CompareMenuItem> ForContainer(CQelBDataManager &manager, const QList<TestRef> &container);

// The source and kind an item's tag opens: 0..3 the group, 4..7 the person,
// 8..11 the container; none for any other tag.
struct Target
{
    CompareSource Source;
    TCompareKind Kind;
};
std::optional<Target> TargetOfTag(int tag);

} // namespace CompareMenu
