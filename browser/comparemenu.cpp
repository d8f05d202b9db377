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

QString Quoted(const QString &name)
{
    return QStringLiteral(" '") + name + QStringLiteral("' ");
}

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
    counts.Of(TestKind::Astrand) = int(manager.AstrandTests(&person).size());
    counts.Of(TestKind::YMCA) = int(manager.YMCATests(&person).size());
    const QString name = Quoted(CBrowserContents::DisplayName(person));
    return Menu(LoadStr(9217) + name + LoadStr(9218) + QLatin1Char(':'), counts, PersonTags,
                LoadStr(9207) + name + LoadStr(9219));
}

std::vector<CompareMenuItem> ForGroup(CQelBDataManager &manager, CQelGroup &group)
{
    const QString name = Quoted(group.Name);
    return Menu(LoadStr(9217) + name + LoadStr(9220) + QLatin1Char(':'), manager.CountByKind(&group), GroupTags,
                LoadStr(9167) + name + LoadStr(9219));
}

std::vector<CompareMenuItem> ForContainer(CQelBDataManager &manager, const QList<TestRef> &container)
{
    TestCounts counts;
    for (const TestRef &entry : container)
        if (manager.Resolve(entry))
            ++counts.Of(entry.Kind);
    return Menu(LoadStr(9221) + QLatin1Char(':'), counts, ContainerTags, LoadStr(9222));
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
