#include "browser/comparemenu.h"

#include "base/stringtable.h"
#include "browser/browsercontents.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"
#include "register/testcounts.h"

namespace {

// The first tag of each source; the kind is added (Astrand 0, YMCA 2).
constexpr int GroupTags = 0;
constexpr int PersonTags = 4;
constexpr int ContainerTags = 8;

std::vector<CompareMenuItem> Menu(const QString &title, const TestCounts &counts, int firstTag,
                                  const QString &noTests)
{
    std::vector<CompareMenuItem> items{{title, std::nullopt, false}, {QString(), std::nullopt, true}};
    const std::pair<TestKind, TBrowserNodeKind> kinds[] = {{TestKind::Astrand, nkAstrandTest},
                                                            {TestKind::YMCA, nkYMCATest}};
    for (const auto &[kind, node] : kinds) {
        const int count = counts.Of(kind);
        if (count > 0)
            items.push_back({CBrowserContents::WithCount(CBrowserContents::KindCaption(node), count),
                             firstTag + int(*CompareKindOf(kind)) - 1, false});
    }
    if (items.size() == 2)
        return {{noTests, std::nullopt, false}};
    return items;
}

} // namespace

namespace CompareMenu {

std::vector<CompareMenuItem> ForPerson(CQelBDataManager &manager, CQelPerson &person)
{
    TestCounts counts;
    counts.Of(TestKind::Astrand) = int(manager.Tests<TestKind::Astrand>(&person).size());
    counts.Of(TestKind::YMCA) = int(manager.Tests<TestKind::YMCA>(&person).size());
    const QString name = CBrowserContents::DisplayName(person);
    return Menu(LoadStr(Str::SelectFromPersonTests).arg(name), counts, PersonTags,
                LoadStr(Str::PersonHasNoTests).arg(name));
}

std::vector<CompareMenuItem> ForGroup(CQelBDataManager &manager, CQelGroup &group)
{
    return Menu(LoadStr(Str::SelectFromGroupTests).arg(group.Name), manager.CountByKind(&group), GroupTags,
                LoadStr(Str::GroupHasNoTests).arg(group.Name));
}

std::vector<CompareMenuItem> ForContainer(CQelBDataManager &manager, const QList<TestRef> &container)
{
    TestCounts counts;
    for (const TestRef &entry : container)
        if (manager.Resolve(entry))
            ++counts.Of(entry.Kind);
    return Menu(LoadStr(Str::SelectFromContainer), counts, ContainerTags, LoadStr(Str::NoComparableTestsInContainer));
}

std::optional<Target> TargetOfTag(int tag)
{
    if (tag < 0 || tag > 11)
        return std::nullopt;
    const CompareSource sources[] = {CompareSource::Group, CompareSource::Person, CompareSource::Container};
    // Kinds 2 and 4 are no menu's; they gather nothing.
    return Target{sources[tag / 4], static_cast<TCompareKind>(tag % 4 + 1)};
}

} // namespace CompareMenu
