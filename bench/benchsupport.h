#pragma once

#include "register/cqelbdatamanager.h"
#include "register/testref.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Registers the benchmarks share, made once per run in a temporary folder.
namespace BenchSupport {

// A data manager on its own connection to the register file at path (made
// when missing).
std::unique_ptr<CQelBDataManager> OpenManager(const QString &path);

// The run's temporary folder.
const QTemporaryDir &Folder();

// A generated register of 20 groups × 25 persons × 20 tests with the given
// samples a test, made on first use and kept for the run.
QString GeneratedRegister(int samples);
// A generated register of that shape in the run's folder, made in a child
// process so that the memory the generation used does not count in the
// peaks the benchmarks report. It forks: call it before any thread exists.
QString RegisterMadeApart(const char *name, int groups, int personsPerGroup, int testsPerPerson, int samples);
// A finished child process: its wall-clock time, peak resident memory and
// exit status.
struct ChildRun
{
    double seconds = 0;
    double peakMiB = 0;
    int exitCode = -1;
};
// Runs the program with the arguments, its output discarded; the peak is
// the child's own, read from its resource usage.
ChildRun RunProgram(const QString &program, const QStringList &arguments);
// The same for veltra-cli beside the benchmark.
ChildRun RunCli(const QStringList &arguments);

// A new, empty register with every table.
QString FreshRegister(const char *name);

// A register holding one recorded one-hour Astrand test (3,600 samples).
struct OneHourTest
{
    static constexpr int Samples = 3600;
    std::unique_ptr<CQelBDataManager> manager;
    TestRef ref;
};
OneHourTest &SharedOneHourTest();

} // namespace BenchSupport
