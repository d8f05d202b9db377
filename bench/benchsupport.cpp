#include "benchsupport.h"

#include "base/qeldate.h"
#include "register/registerconnection.h"
#include "register/cqelgroup.h"
#include "register/registernames.h"
#include "register/syntheticregister.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

extern char **environ;

namespace BenchSupport {

std::unique_ptr<CQelBDataManager> OpenManager(const QString &path)
{
    auto db = std::make_unique<SqliteConnection>(QString::fromLatin1(RegisterNames::DatabaseName));
    if (!db->Open(path))
        std::abort(); // a benchmark on no register measures nothing
    return std::make_unique<CQelBDataManager>(std::move(db));
}

const QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString GeneratedRegister(int samples)
{
    constexpr int Groups = 20, PersonsPerGroup = 25, TestsPerPerson = 20;
    const QString path = Folder().filePath(QStringLiteral("source-%1.s3db").arg(samples));
    if (!QFile::exists(path))
        GenerateRegister(*OpenManager(path), Groups, PersonsPerGroup, TestsPerPerson, samples, 2024);
    return path;
}

QString RegisterMadeApart(const char *name, int groups, int personsPerGroup, int testsPerPerson, int samples)
{
    const QString path = Folder().filePath(QLatin1String(name));
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0)
        _exit(GenerateRegister(*OpenManager(path), groups, personsPerGroup, testsPerPerson, samples, 1) ? 0 : 1);
    int status = 1;
    waitpid(child, &status, 0);
    if (status != 0)
        std::abort();
    std::fprintf(stderr, "synthetic register: %d groups x %d persons x %d tests of %d samples, %lld ms, %lld MB\n",
                 groups, personsPerGroup, testsPerPerson, samples, (long long)timer.elapsed(),
                 (long long)(QFile(path).size() >> 20));
    return path;
}

ChildRun RunProgram(const QString &program, const QStringList &arguments)
{
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    // Spawned, not forked: the time is the child's, not that of copying
    // this process's page tables.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(child, &status, 0, &usage) == child) {
            run.peakMiB = usage.ru_maxrss / 1024.0; // kilobytes on Linux
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

ChildRun RunCli(const QStringList &arguments)
{
    return RunProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/veltra-cli"), arguments);
}

QString FreshRegister(const char *name)
{
    const QString path = Folder().filePath(QLatin1String(name));
    QFile::remove(path);
    OpenManager(path);
    return path;
}

OneHourTest &SharedOneHourTest()
{
    static OneHourTest shared = [] {
        OneHourTest made{OpenManager(Folder().filePath(QStringLiteral("onehour.s3db"))), {}};
        CQelBDataManager &manager = *made.manager;
        CQelGroup group;
        group.Name = QStringLiteral("Bench");
        CQelPerson person(manager.AddGroup(group));
        person.FirstName = QStringLiteral("Erik");
        person.LastName = QStringLiteral("Berg");
        person.Sex = QStringLiteral("M");
        person.DateOfBirth = QelDate::Encode(1970, 6, 15);
        person.Height = 180;
        person.Weight = 80000;
        CQelPerson *stored = manager.AddPerson(person);
        CQelAstrand test(stored);
        test.Created = QelDate::Encode(2024, 3, 5, 9, 0, 0);
        test.PersonWeight = 80;
        test.MaxHeartRate = 185;
        test.Workload = 900;
        test.AcceptedHr = 140;
        test.Misc = 1;
        for (int t = OneHourTest::Samples - 1; t >= 0; --t)
            test.Data.push_back({t, 100 + t % 60, 150 + t % 7, 0, 60 + t % 5});
        test.WorkloadInfo.assign(OneHourTest::Samples, 450);
        if (!manager.AddTest(test, SampleOrder::Stored))
            std::abort();
        made.ref = TestRef::Of(TestKind::Astrand, manager.Tests<TestKind::Astrand>(stored).back());
        return made;
    }();
    return shared;
}

} // namespace BenchSupport
