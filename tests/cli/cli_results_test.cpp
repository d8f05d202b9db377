// veltra-cli analyze and compare on a register of hand-picked tests whose
// figures are known from the tables: recorded, entered by hand and odd ones.
#include "clitest.h"

#include "base/qeldate.h"
#include "support/testregister.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

using TestParams::TestData;

double Day(int year, int month, int day, int hour = 10)
{
    return QelDate::Encode(year, month, day, hour, 0, 0);
}

// Erik (man, born 15.06.1970) and Lo (sex "m", so the women's tables).
// Maximum heart rate 195 carries the factor 1.00: an estimate is then the
// table cell itself (men 1200 kpm/min at 150 bpm is 4.3 l/min).
class CliResults : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        const auto manager = TestRegister::Create(Path(QStringLiteral("qel.s3db")));
        CQelGroup &group = TestRegister::AddGroup(*manager, QStringLiteral("Runners"));
        CQelPerson &erik =
            TestRegister::AddPerson(*manager, group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                                    TestRegister::SexAndBirth(QStringLiteral("M"), QelDate::Encode(1970, 6, 15)));
        CQelPerson &lo =
            TestRegister::AddPerson(*manager, group, QStringLiteral("Ek"), QStringLiteral("Lo"),
                                    TestRegister::SexAndBirth(QStringLiteral("m"), QelDate::Encode(1990, 1, 1)));
        erikId = QString::number(erik.ID);
        loId = QString::number(lo.ID);
        groupId = QString::number(group.ID);

        const auto astrand = [&](CQelPerson &p, const TestRegister::AstrandFigures &f) {
            TestRegister::AddAstrand(*manager, p, f);
        };
        // Recorded; its second-newest sample at 389 s gives the test time 6.30.
        astrand(erik, {Day(2010, 6, 16), 80, 195, 1200, 150, 1, {{390, 150}, {389, 149}, {2, 90}}, "a1"});
        // Entered by hand on the birthday; no factor row for 230 (1.13); 449 is the first column.
        astrand(erik, {Day(2010, 6, 15), 80, 230, 449, 118, 0, {}, "a2"});
        // Beyond the table.
        astrand(erik, {Day(2010, 7, 1), 80, 195, 1200, 171, 0, {}, "a3"});
        // Not passed 3: 120 bpm at 300 and 140 bpm at the second workload, maximum 190.
        for (const auto &[name, created, workload2] :
             {std::tuple{"y1", Day(2010, 8, 1), 620.0f}, std::tuple{"y2", Day(2010, 9, 1), 600.0f}})
            TestRegister::AddYMCA(*manager, erik,
                                  {.created = created, .weight = 80, .maxHr = 190, .workload2 = workload2,
                                   .rate1 = 120, .rate2 = 140, .misc = 0, .name = name});
        for (const auto &[name, data] :
             {std::pair{"m1", std::vector<TestData>{{725, 131}, {59, 100}}}, std::pair{"m2", std::vector<TestData>{}}})
            TestRegister::AddManual(*manager, erik, [&](CQelManual &t) {
                t.Name = QString::fromLatin1(name);
                t.Created = Day(2010, 10, 1);
                t.Data = data;
            });
        astrand(lo, {Day(2011, 1, 2), 60, 195, 600, 150, 0, {}, "l1"});
        astrand(lo, {Day(2012, 1, 2), 60, 195, 900, 150, 0, {}, "l2"});
        astrand(lo, {Day(2012, 2, 1), 0, 195, 900, 150, 0, {}, "l3"}); // no body weight
    }

    // The ID of the person's test of that kind and name, from veltra-cli itself.
    QString TestId(const QString &person, const QString &kind, const QString &name)
    {
        for (const QJsonValue &t : Cli({QStringLiteral("--json"), QStringLiteral("tests"), QStringLiteral("--person"), person})
                                       .Json().toArray())
            if (t[QStringLiteral("kind")].toString() == kind && t[QStringLiteral("name")].toString() == name)
                return QString::number(t[QStringLiteral("id")].toInt());
        ADD_FAILURE() << "no test " << name.toStdString();
        return QString();
    }

    QJsonObject Analyze(const QString &person, const QString &kind, const char *name)
    {
        const Run r = Cli({QStringLiteral("--json"), QStringLiteral("analyze"), QStringLiteral("--kind"), kind,
                           QStringLiteral("--id"), TestId(person, kind, QString::fromLatin1(name))});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.Json().toObject();
    }

    QJsonObject Compare(const QStringList &args)
    {
        const Run r = Cli(QStringList{QStringLiteral("--json"), QStringLiteral("compare")} + args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.Json().toObject();
    }

    QString erikId, loId, groupId;
};

TEST_F(CliResults, AnalyzeGivesTheFiguresOfEachKindOfTest)
{
    const QString astrand = QStringLiteral("astrand");
    const QJsonValue none; // a figure that cannot be estimated is null, not 0
    struct Case
    {
        const char *person, *name;
        int age;
        QJsonValue vo2, vo2PerKg;
        double hrFactor, tableValue;
        QJsonValue cls, className, noEstimate;
        QJsonValue testTime;
    };
    const QString manual = QStringLiteral("MANUAL");
    const Case cases[] = {
        {"erik", "a1", 40, 4.3, 53.75, 1.0, 4.3, 7, QStringLiteral("excellent"), none, 6.3},
        {"erik", "a2", 39, 1.13 * 2.3, 1.13 * 2.3 * 1000 / 80, 1.13, 2.3, 3, QStringLiteral("fair"), none, manual},
        {"erik", "a3", 40, none, none, 1.0, 0, none, none, QStringLiteral("heart rate outside the table"), manual},
        {"lo", "l1", 20, 2.5, 2500.0 / 60, 1.0, 2.5, 5, QStringLiteral("good"), none, manual},
        {"lo", "l2", 21, 3.5, 3500.0 / 60, 1.0, 3.5, 7, QStringLiteral("excellent"), none, manual},
        {"lo", "l3", 22, 3.5, none, 1.0, 3.5, none, none, QStringLiteral("weight missing"), manual},
    };
    const auto expectFigure = [](const QJsonValue &actual, const QJsonValue &expected, double tolerance) {
        ASSERT_EQ(actual.isNull(), expected.isNull());
        if (!expected.isNull()) {
            EXPECT_NEAR(actual.toDouble(), expected.toDouble(), tolerance);
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject a = Analyze(QLatin1String(c.person) == QLatin1String("erik") ? erikId : loId, astrand, c.name);
        EXPECT_EQ(a[QStringLiteral("age")].toInt(), c.age);
        expectFigure(a[QStringLiteral("vo2")], c.vo2, 1e-5);
        expectFigure(a[QStringLiteral("vo2PerKg")], c.vo2PerKg, 1e-4);
        EXPECT_NEAR(a[QStringLiteral("hrFactor")].toDouble(), c.hrFactor, 1e-6);
        EXPECT_NEAR(a[QStringLiteral("tableValue")].toDouble(), c.tableValue, 1e-6);
        EXPECT_EQ(a[QStringLiteral("class")], c.cls);
        EXPECT_EQ(a[QStringLiteral("className")], c.className);
        // Undefined (no key) for a test with an estimate.
        EXPECT_EQ(a[QStringLiteral("noEstimate")].toString(), c.noEstimate.toString());
        EXPECT_EQ(a[QStringLiteral("testTime")], c.testTime);
    }

    // The text output leaves a figure that cannot be estimated empty.
    const Run text = Cli({QStringLiteral("analyze"), QStringLiteral("--kind"), astrand, QStringLiteral("--id"),
                          TestId(erikId, astrand, QStringLiteral("a3"))});
    const QList<QByteArray> lines = text.out.split('\n');
    for (const char *key : {"vo2", "vo2PerKg", "class"})
        EXPECT_TRUE(lines.contains(QByteArray(key) + '\t')) << key << '\n' << text.out.toStdString();

    // The single-precision steps of the YMCA line, digit for digit.
    const struct
    {
        const char *name;
        int maxWorkload;
        float vo2;
        int energy;
    } ymca[] = {{"y1", 1420, 3.3399999f, 16}, {"y2", 1349, 3.1999998f, 15}};
    for (const auto &c : ymca) {
        SCOPED_TRACE(c.name);
        const QJsonObject a = Analyze(erikId, QStringLiteral("ymca"), c.name);
        EXPECT_EQ(a[QStringLiteral("maxWorkload")].toInt(), c.maxWorkload);
        EXPECT_EQ(float(a[QStringLiteral("vo2")].toDouble()), c.vo2);
        EXPECT_EQ(a[QStringLiteral("energy")].toInt(), c.energy);
        EXPECT_EQ(a[QStringLiteral("workloads")].toArray().first().toDouble(), 300.0); // the man's first stage
    }

    const QJsonObject m1 = Analyze(erikId, QStringLiteral("manual"), "m1");
    EXPECT_NEAR(m1[QStringLiteral("testLength")].toDouble(), 12.05, 1e-6);
    EXPECT_EQ(m1[QStringLiteral("finalHeartRate")].toInt(), 131);
    const QJsonObject m2 = Analyze(erikId, QStringLiteral("manual"), "m2");
    EXPECT_EQ(m2[QStringLiteral("testLength")].toDouble(), 0.0);
    EXPECT_EQ(m2[QStringLiteral("finalHeartRate")].toInt(), 0);
    EXPECT_FALSE(m2.contains(QStringLiteral("vo2")));

    const Run missing = Cli(Words("analyze --kind ymca --id 999"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("999"))) << missing.err.toStdString();
}

// A copy of the program with all but one of its data files beside it: the
// figures that need the missing file are refused, naming it, rather than
// given as 0 and the lowest class.
TEST_F(CliResults, AnalyzeWithoutADataFileFailsAndNamesIt)
{
    const QDir shipped = QFileInfo(QStringLiteral(VELTRA_CLI)).dir();
    const QStringList dataFiles{QStringLiteral("menAstrand.bin"), QStringLiteral("womenAstrand.bin"),
                                QStringLiteral("Male_class.num"), QStringLiteral("Female_class.num")};
    // menAstrand.bin marks the folder as the data folder, so it always stays.
    const struct
    {
        const char *missing, *kind, *name;
        bool fails;
    } cases[] = {
        {"", "astrand", "a1", false},
        {"womenAstrand.bin", "astrand", "a1", true},
        {"Male_class.num", "astrand", "a1", true},
        {"Female_class.num", "ymca", "y1", true},
        {"womenAstrand.bin", "ymca", "y1", false},
        {"Female_class.num", "manual", "m1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.missing) + " " + c.name);
        const QString kind = QString::fromLatin1(c.kind);
        const QString id = TestId(erikId, kind, QString::fromLatin1(c.name));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("veltra-cli"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRA_CLI), program));
        for (const QString &name : dataFiles)
            if (name != QLatin1String(c.missing)) {
                ASSERT_TRUE(QFile::copy(shipped.filePath(name), folder.filePath(name)));
            }
        const Run r = CliCopy(program, {QStringLiteral("analyze"), QStringLiteral("--kind"), kind, QStringLiteral("--id"), id});
        EXPECT_EQ(r.exitCode, c.fails ? 1 : 0) << r.err.toStdString();
        if (c.fails) {
            EXPECT_TRUE(r.err.contains(folder.filePath(QString::fromLatin1(c.missing)))) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << r.out.constData();
        } else {
            EXPECT_TRUE(r.out.startsWith("kind\t" + QByteArray(c.kind))) << r.out.constData();
        }
    }
}

TEST_F(CliResults, CompareGivesEntriesStatisticsAndReportFigures)
{
    const QJsonObject person = Compare({QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--person"), erikId});
    const QJsonArray entries = person[QStringLiteral("entries")].toArray();
    // a3 lies beyond the table: it is counted, not compared.
    ASSERT_EQ(entries.size(), 2);
    // Whole years by month and day: 40 on the birthday itself.
    for (const QJsonValue &e : entries)
        EXPECT_EQ(e[QStringLiteral("age")].toInt(), 40);
    // In the order the tests were done.
    EXPECT_EQ(entries[0][QStringLiteral("date")].toString(), QStringLiteral("2010-06-15T10:00:00"));
    EXPECT_EQ(entries[1][QStringLiteral("date")].toString(), QStringLiteral("2010-06-16T10:00:00"));
    const QJsonObject stats = person[QStringLiteral("statistics")].toObject();
    EXPECT_EQ(stats[QStringLiteral("count")].toInt(), 2);
    EXPECT_EQ(stats[QStringLiteral("bestPosition")].toInt(), 2);
    EXPECT_EQ(stats[QStringLiteral("worstPosition")].toInt(), 1);
    EXPECT_NEAR(stats[QStringLiteral("average")].toDouble(), (53.75 + 1.13 * 2.3 * 1000 / 80) / 2, 1e-4);
    EXPECT_EQ(stats[QStringLiteral("firstDate")].toString(), QStringLiteral("2010-06-15T10:00:00"));
    EXPECT_EQ(stats[QStringLiteral("lastDate")].toString(), QStringLiteral("2010-06-16T10:00:00"));
    EXPECT_EQ(stats[QStringLiteral("leftOut")].toInt(), 1);
    EXPECT_EQ(stats[QStringLiteral("leftOutNote")].toString(),
              QStringLiteral("1 test without an estimate is left out (heart rate outside the table)"));
    EXPECT_EQ(person[QStringLiteral("report")][QStringLiteral("best")][QStringLiteral("text")].toString(),
              QStringLiteral("4.30 VO2 [l/min]  -  53.75 VO2 [ml/kg/min]"));

    // The group: best and worst keep one entry per person by l/min, the first on ties.
    const struct
    {
        const char *option;
        QStringList names;
        QList<double> vo2;
    } reductions[] = {
        {"", {"Erik Berg", "Erik Berg", "Lo Ek", "Lo Ek"}, {4.3, 1.13 * 2.3, 2.5, 3.5}},
        {"--best", {"Erik Berg", "Lo Ek"}, {4.3, 3.5}},
        {"--worst", {"Erik Berg", "Lo Ek"}, {1.13 * 2.3, 2.5}},
    };
    for (const auto &c : reductions) {
        SCOPED_TRACE(c.option);
        QStringList args{QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--group"), groupId};
        if (*c.option)
            args << QString::fromLatin1(c.option);
        const QJsonArray group = Compare(args)[QStringLiteral("entries")].toArray();
        ASSERT_EQ(group.size(), c.names.size());
        for (qsizetype i = 0; i < group.size(); ++i) {
            EXPECT_EQ(group[i][QStringLiteral("name")].toString(), c.names[i]);
            EXPECT_NEAR(group[i][QStringLiteral("vo2")].toDouble(), c.vo2[i], 1e-5);
        }
    }
    const QJsonObject best = Compare({QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--group"), groupId, QStringLiteral("--best")});
    EXPECT_EQ(best[QStringLiteral("entries")][1][QStringLiteral("date")].toString(), QStringLiteral("2012-01-02T10:00:00"));

    // The group part of the report: each person's best by ml/kg/min, averaged.
    const QJsonObject report = Compare({QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--group"), groupId})
                                   [QStringLiteral("report")].toObject();
    EXPECT_EQ(report[QStringLiteral("group")].toString(), QStringLiteral("Runners"));
    EXPECT_NEAR(report[QStringLiteral("groupAverage")][QStringLiteral("vo2PerKg")].toDouble(), (53.75 + 3500.0 / 60) / 2, 1e-4);
    EXPECT_NEAR(report[QStringLiteral("groupAverage")][QStringLiteral("vo2")].toDouble(), (4.3 + 3.5) / 2, 1e-5);
    EXPECT_NEAR(report[QStringLiteral("groupBest")][QStringLiteral("vo2PerKg")].toDouble(), 3500.0 / 60, 1e-4);
    const QJsonArray ranking = report[QStringLiteral("ranking")].toArray();
    ASSERT_EQ(ranking.size(), 2);
    EXPECT_EQ(ranking[0][QStringLiteral("name")].toString(), QStringLiteral("Lo Ek"));
    EXPECT_EQ(ranking[0][QStringLiteral("date")].toString(), QStringLiteral("2012-01-02T10:00:00"));

    // Nothing of that kind to compare.
    const Run none = Cli({QStringLiteral("compare"), QStringLiteral("--kind"), QStringLiteral("ymca"), QStringLiteral("--person"), loId});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("There are no tests of this kind for comparision."))) << none.err.toStdString();
    EXPECT_TRUE(none.out.isEmpty());
}

} // namespace

namespace {

// Astrand sessions through the simulated ergometer, stored and analysed by
// veltra-cli: a man of 30 with 80 kg whose heart rate rises the given bpm a
// minute on top of its steady course (no jitter, so the figure is exact).
// A fitter man's lower heart rate leaves room for the rise within the
// workload's limits.
class CliSteadyState : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        const auto manager = TestRegister::Create(Path(QStringLiteral("qel.s3db")));
        CQelGroup &group = TestRegister::AddGroup(*manager, QStringLiteral("Riders"));
        const QDate born = QDate::currentDate().addYears(-30).addDays(-10);
        CQelPerson &person = TestRegister::AddPerson(
            *manager, group, QStringLiteral("Lind"), QStringLiteral("Olle"), [&born](CQelPerson &p) {
                p.Sex = QStringLiteral("M");
                p.DateOfBirth = QelDate::Encode(born.year(), born.month(), born.day());
                p.Weight = 80000;
            });
        personId = QString::number(person.ID);
    }

    // The analysis of the test the session stored.
    QJsonObject SessionAnalysis(int driftBpmPerMinute, int vo2max, QByteArray *textOutput)
    {
        const QString device =
            QStringLiteral("simulated:protocol=astrand,sex=M,age=30,weight=80,vo2max=%1,noise=0,speed=100,drift=%2")
                .arg(vo2max)
                .arg(driftBpmPerMinute);
        const Run session = Cli({QStringLiteral("session"), QStringLiteral("--person"),
                                 personId, QStringLiteral("--ergometer"), device, QStringLiteral("--timeout"),
                                 QStringLiteral("120")});
        EXPECT_EQ(session.exitCode, 0) << session.err.toStdString();
        // The newest of the person's tests, as the register now holds them.
        const auto manager = TestRegister::Create(Path(QStringLiteral("qel.s3db")));
        int64_t newest = 0;
        for (const CQelAstrand &t : manager->Tests<TestKind::Astrand>(manager->FindPersonById(personId.toLongLong())))
            newest = std::max(newest, t.ID);
        const QString id = QString::number(newest);
        const QStringList analyze{QStringLiteral("analyze"), QStringLiteral("--kind"), QStringLiteral("astrand"),
                                  QStringLiteral("--id"), id};
        *textOutput = Cli(analyze).out;
        const Run json = Cli(QStringList{QStringLiteral("--json")} + analyze);
        EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
        return json.Json().toObject();
    }

    QString personId;
};

} // namespace

TEST_F(CliSteadyState, AnalyzeGivesTheFifthToSixthMinuteChangeAndWarnsAboveFive)
{
    const struct
    {
        int drift;
        int vo2max;
        int change;
    } cases[] = {{0, 55, 0}, {3, 55, 3}, {7, 85, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drift);
        QByteArray text;
        const QJsonObject a = SessionAnalysis(c.drift, c.vo2max, &text);
        const bool warns = c.change > 5;
        EXPECT_EQ(a[QStringLiteral("heartRateDriftBpm")], QJsonValue(c.change));
        EXPECT_EQ(a[QStringLiteral("steadyStateWarning")], QJsonValue(warns));
        const QString message = QStringLiteral("Heart rate rose %1 bpm between the fifth and sixth minute (more than 5): "
                                               "the test should have been prolonged.")
                                    .arg(c.change);
        EXPECT_EQ(a[QStringLiteral("steadyStateMessage")].toString(), warns ? message : QString());
        const QList<QByteArray> lines = text.split('\n');
        EXPECT_TRUE(lines.contains("heartRateDriftBpm\t" + QByteArray::number(c.change))) << text.toStdString();
        EXPECT_TRUE(lines.contains(QByteArray("steadyStateWarning\t") + (warns ? "1" : "0"))) << text.toStdString();
        EXPECT_EQ(lines.contains("steadyStateMessage\t" + message.toUtf8()), warns) << text.toStdString();
    }
}

TEST_F(CliResults, AnalyzeGivesNoHeartRateDriftWithoutASixthMinute)
{
    // a1's recording has no sample in the last seconds of the fifth minute,
    // a2 was entered by hand.
    for (const char *name : {"a1", "a2"}) {
        SCOPED_TRACE(name);
        const QJsonObject a = Analyze(erikId, QStringLiteral("astrand"), name);
        EXPECT_TRUE(a.contains(QStringLiteral("heartRateDriftBpm")));
        EXPECT_TRUE(a[QStringLiteral("heartRateDriftBpm")].isNull());
        EXPECT_EQ(a[QStringLiteral("steadyStateWarning")], QJsonValue(false));
    }
}
