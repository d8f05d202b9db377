// The browser's find field on a register of 20,000 persons (1,000 groups of
// 20): what one keystroke costs through CBrowserFilter, against a plain
// case-blind scan of the same display names measured in the same run. The
// budget is 50 ms a keystroke.
#include "browser/browserfilter.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"

#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int Groups = 1000;
constexpr int PersonsPerGroup = 20;

const std::list<CQelGroup> &Register()
{
    static const std::list<CQelGroup> groups = [] {
        const QStringList last = {QStringLiteral("Berg"), QStringLiteral("Åhman"), QStringLiteral("Lind"),
                                  QStringLiteral("Ström"), QStringLiteral("Virtanen"), QStringLiteral("Mäkinen"),
                                  QStringLiteral("Korhonen"), QStringLiteral("Nieminen")};
        const QStringList first = {QStringLiteral("Anna"), QStringLiteral("Mika"), QStringLiteral("Eva"),
                                   QStringLiteral("Björn"), QStringLiteral("Jüri"), QStringLiteral("Aino")};
        std::list<CQelGroup> list;
        for (int g = 0; g < Groups; ++g) {
            CQelGroup &group = list.emplace_back();
            group.Name = QStringLiteral("Kuntokeskus %1").arg(g);
            for (int p = 0; p < PersonsPerGroup; ++p) {
                CQelPerson person(&group);
                person.LastName = last.at((g + p) % last.size()) + QString::number(p);
                person.FirstName = first.at((g * 7 + p) % first.size());
                group.PersonList.push_back(person);
            }
        }
        return list;
    }();
    return groups;
}

// What the user types, one keystroke after another.
const QStringList &Keystrokes()
{
    static const QStringList typed = {QStringLiteral("s"), QStringLiteral("st"), QStringLiteral("str"),
                                      QStringLiteral("stro"), QStringLiteral("strom"), QStringLiteral("strom1"),
                                      QStringLiteral("strom1 b")};
    return typed;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_FindPerKeystroke(benchmark::State &state)
{
    CBrowserFilter filter;
    filter.Rebuild(Register());
    QStringList plain;
    for (const CQelGroup &group : Register()) {
        plain << group.Name;
        for (const CQelPerson &person : group.PersonList)
            plain << person.LastName + QLatin1Char(' ') + person.FirstName;
    }
    double filterSeconds = 0, plainSeconds = 0;
    size_t found = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const QString &text : Keystrokes())
            found += filter.Find(text).ShownPersons.size();
        filterSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        for (const QString &text : Keystrokes()) {
            for (const QString &name : plain)
                found += name.contains(text, Qt::CaseInsensitive);
        }
        plainSeconds += Seconds(start);
        benchmark::DoNotOptimize(found);
    }
    const double keystrokes = double(state.iterations()) * Keystrokes().size();
    state.counters["ms_per_keystroke"] = 1000 * filterSeconds / keystrokes;
    state.counters["plain_scan_ms"] = 1000 * plainSeconds / keystrokes;
    state.counters["ratio"] = filterSeconds / plainSeconds;
}
BENCHMARK(BM_FindPerKeystroke)->Unit(benchmark::kMillisecond);

// Folding every name once, as the tree does after each load.
void BM_Rebuild(benchmark::State &state)
{
    for (auto _ : state) {
        CBrowserFilter filter;
        filter.Rebuild(Register());
        benchmark::DoNotOptimize(filter);
    }
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
