// veltra-cli sync and import-paradox on generated registers and on old
// registers written with pxlib.
#include "clitest.h"

#include "base/qeldate.h"
#include "support/oldregisterwriter.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <sys/stat.h>

namespace {

using Row = OldRegisterWriter::Row;

class CliMaintenance : public CliTest
{
protected:
    QJsonObject Json(const QStringList &args, const QString &registerPath = QString())
    {
        const Run r = Cli(QStringList{QStringLiteral("--json")} + args, registerPath);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        return r.Json().toObject();
    }
    int Added(const QJsonObject &summary, const QString &side)
    {
        int total = 0;
        for (const char *what : {"Groups", "Persons", "Astrand", "Ymca", "Manual", "Tags"})
            total += summary[side + QLatin1String(what)].toInt();
        return total;
    }
    QByteArray Contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CliMaintenance, SyncCopiesWhatIsMissingAndNothingTwice)
{
    ASSERT_EQ(Cli(Words("generate --groups 2 --persons 2 --tests 3 --samples 20 --seed 3")).exitCode, 0);
    const QString target = Path(QStringLiteral("laptop.s3db"));

    // A new target file becomes a register holding a copy of everything.
    const QJsonObject exported = Json({QStringLiteral("sync"), QStringLiteral("--target"), target, QStringLiteral("--export")});
    EXPECT_EQ(exported[QStringLiteral("targetGroups")].toInt(), 2);
    EXPECT_EQ(exported[QStringLiteral("targetPersons")].toInt(), 4);
    EXPECT_EQ(exported[QStringLiteral("targetAstrand")].toInt() + exported[QStringLiteral("targetYmca")].toInt() +
                  exported[QStringLiteral("targetManual")].toInt(),
              12);
    EXPECT_FALSE(exported.contains(QStringLiteral("currentGroups")));
    QJsonObject current = Json(Words("info"));
    QJsonObject copy = Json(Words("info"), target);
    for (const char *count : {"groups", "persons", "astrand", "ymca", "manual", "tags", "hrFactorRows"})
        EXPECT_EQ(copy[QLatin1String(count)], current[QLatin1String(count)]) << count;

    // An exact copy adds nothing either way.
    const QJsonObject again = Json({QStringLiteral("sync"), QStringLiteral("--target"), target, QStringLiteral("--both")});
    EXPECT_EQ(Added(again, QStringLiteral("current")), 0);
    EXPECT_EQ(Added(again, QStringLiteral("target")), 0);

    // What only the target has comes in; the second import finds it there.
    ASSERT_EQ(Cli(Words("generate --groups 1 --persons 1 --tests 2 --samples 20 --seed 9"), target).exitCode, 0);
    const QJsonObject imported = Json({QStringLiteral("sync"), QStringLiteral("--target"), target, QStringLiteral("--import")});
    EXPECT_EQ(imported[QStringLiteral("currentGroups")].toInt(), 1);
    EXPECT_EQ(imported[QStringLiteral("currentPersons")].toInt(), 1);
    EXPECT_FALSE(imported.contains(QStringLiteral("targetGroups")));
    EXPECT_EQ(Json(Words("info"))[QStringLiteral("persons")].toInt(), 5);
    EXPECT_EQ(Added(Json({QStringLiteral("sync"), QStringLiteral("--target"), target, QStringLiteral("--both")}),
                    QStringLiteral("current")),
              0);

    // A target that is not a register, or lies in a missing folder, fails and
    // changes nothing.
    QFile junk(Path(QStringLiteral("notes.s3db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a register\n");
    junk.close();
    const QByteArray before = Contents(Path(QStringLiteral("qel.s3db")));
    for (const QString &bad : {junk.fileName(), Path(QStringLiteral("gone/laptop.s3db"))})
        for (const char *mode : {"--import", "--export", "--both"}) {
            const Run r = Cli({QStringLiteral("sync"), QStringLiteral("--target"), bad, QLatin1String(mode)});
            EXPECT_EQ(r.exitCode, 1) << bad.toStdString() << ' ' << mode;
            EXPECT_TRUE(r.err.contains(bad)) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty());
        }
    EXPECT_EQ(Contents(junk.fileName()), QByteArray("not a register\n"));
    EXPECT_FALSE(QDir(Path(QStringLiteral("gone"))).exists());
    EXPECT_EQ(Contents(Path(QStringLiteral("qel.s3db"))), before);
}

// One group with one person whose old tests span the three kinds.
void WriteOldRegister(const QString &folder, const QStringList &tables = OldRegisterWriter::AllTables())
{
    const double created = QelDate::Encode(2004, 5, 17, 10, 30, 15);
    OldRegisterWriter old;
    old.Add("GROUPS", {{"ID", QString("1")}, {"Name", QByteArray("L\xe4ufer")}, {"Created", QelDate::Encode(2003, 2, 1)}});
    old.Add("PERSONS", {{"ID", QString("11")}, {"GroupID", 1.0}, {"FirstName", QString("Erik")},
                        {"LastName", QByteArray("M\xfcller")}, {"Sex", QString("M")},
                        {"DateOfBirth", QelDate::Encode(1970, 3, 15)}, {"Weight", 80000.0}, {"Height", 182.0}});
    // r0..r5 newest first, r5 ends the list: r1..r4 (seconds 5 to 2) are stored.
    const QByteArray samples = OldRegisterWriter::Samples(
        {{6, 106, 200, 0, 60}, {5, 105, 200, 0, 60}, {4, 104, 200, 0, 60}, {3, 103, 100, 0, 60}, {2, 102, 100, 0, 60}, {0}});
    old.Add("Astra417", {{"ID", 11.0}, {"Created", created}, {"Supervisor", QString("Dr. A")}, {"PersonWeight", 80.0},
                         {"MaxHeartRate", 195.0}, {"WorkLoad", 1200.0}, {"Rate", 150.0}, {"Misc", 1.0},
                         {"DataFile", samples}, {"WorkloadInfo", OldRegisterWriter::Ints({600, 600, 1200, 1200, 1200})},
                         {"BorgScale", OldRegisterWriter::Borg(0, {})}});
    old.Add("YMCA417", {{"ID", 11.0}, {"Created", created + 1}, {"PersonWeight", 80.0}, {"MaxHeartRate", 190.0},
                        {"Passed3", 0.0}, {"WorkLoad2", 620.0}, {"WorkLoad3", 0.0}, {"Rate1", 120.0},
                        {"Rate2", 140.0}, {"DataFile", OldRegisterWriter::Samples({{1, 90}, {0}})},
                        {"BorgScale", OldRegisterWriter::Borg(0, {})}});
    old.Add("Man417", {{"ID", 11.0}, {"Created", created + 2}, {"PersonWeight", 80.0}, {"DataFile", samples},
                       {"BorgScale", OldRegisterWriter::Borg(0, {})}});
    old.Add("Tags417", {{"ID", 1.0}, {"TestCreated", created + 2}, {"Table", QString("Man417")},
                        {"Seconds", 3.0}, {"Info", QString("Peak")}});
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(old.Write(folder, tables));
}

TEST_F(CliMaintenance, ImportParadoxBringsTheOldRegisterIn)
{
    const QString folder = Path(QStringLiteral("QelDB20"));
    WriteOldRegister(folder);
    const QStringList import{QStringLiteral("import-paradox"), QStringLiteral("--folder"), folder};

    const QJsonObject first = Json(import);
    const QJsonObject expected{{"groups", 1}, {"persons", 1}, {"astrand", 1}, {"ymca", 1}, {"manual", 1}, {"tags", 1},
                               {"skippedTables", ""}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(first[it.key()], *it) << it.key().toStdString();

    const QJsonArray persons = Cli(Words("persons --json")).Json().toArray();
    ASSERT_EQ(persons.size(), 1);
    EXPECT_EQ(persons[0][QStringLiteral("lastName")].toString(), QString::fromUtf8("Müller"));
    const QString person = QString::number(persons[0][QStringLiteral("id")].toInt());

    // The imported tests as the analysis sees them: four samples of six old
    // records, the old figures, the tag on the manual test.
    const QJsonArray tests = Cli({QStringLiteral("--json"), QStringLiteral("tests"), QStringLiteral("--person"), person})
                                 .Json().toArray();
    ASSERT_EQ(tests.size(), 3);
    for (const QJsonValue &t : tests) {
        const QString kind = t[QStringLiteral("kind")].toString();
        EXPECT_EQ(t[QStringLiteral("samples")].toInt(), kind == QLatin1String("ymca") ? 0 : 4) << kind.toStdString();
        const QJsonObject a = Json({QStringLiteral("analyze"), QStringLiteral("--kind"), kind, QStringLiteral("--id"),
                                    QString::number(t[QStringLiteral("id")].toInt())});
        if (kind == QLatin1String("astrand")) {
            EXPECT_NEAR(a[QStringLiteral("vo2")].toDouble(), 4.3, 1e-5);
            EXPECT_EQ(a[QStringLiteral("age")].toInt(), 34);
            EXPECT_NEAR(a[QStringLiteral("testTime")].toDouble(), 0.05, 1e-6); // second-newest, 4 s, + 1
        } else if (kind == QLatin1String("ymca")) {
            EXPECT_EQ(a[QStringLiteral("maxWorkload")].toInt(), 1420);
        } else {
            EXPECT_NEAR(a[QStringLiteral("testLength")].toDouble(), 0.05, 1e-6); // newest, 5 s
            ASSERT_EQ(a[QStringLiteral("tags")].toArray().size(), 1);
            EXPECT_EQ(a[QStringLiteral("tags")][0][QStringLiteral("info")].toString(), QStringLiteral("Peak"));
        }
    }

    // A second import adds nothing and counts every record as present,
    // the code-page texts of the group and the person included.
    const QJsonObject second = Json(import);
    const std::pair<const char *, const char *> counts[] = {{"groups", "presentGroups"}, {"persons", "presentPersons"},
                                                             {"astrand", "presentAstrand"}, {"ymca", "presentYmca"},
                                                             {"manual", "presentManual"}, {"tags", "presentTags"}};
    for (const auto &[added, present] : counts) {
        EXPECT_EQ(second[QLatin1String(added)].toInt(), 0) << added;
        EXPECT_EQ(second[QLatin1String(present)].toInt(), 1) << present;
    }
    EXPECT_EQ(Json(Words("info"))[QStringLiteral("astrand")].toInt(), 1);

    // Groups and persons only.
    const QString other = Path(QStringLiteral("other.s3db"));
    const QJsonObject groupsOnly = Json(import + QStringList{QStringLiteral("--groups-only")}, other);
    EXPECT_EQ(groupsOnly[QStringLiteral("persons")].toInt(), 1);
    EXPECT_EQ(groupsOnly[QStringLiteral("astrand")].toInt() + groupsOnly[QStringLiteral("tags")].toInt(), 0);
    EXPECT_EQ(Json(Words("info"), other)[QStringLiteral("astrand")].toInt(), 0);
}

TEST_F(CliMaintenance, ImportParadoxRefusesMissingOrDamagedTables)
{
    // Without Man417, or with a folder in the place of Astra417.DB, the other
    // kinds come in and are stored; the table left out is named on stderr
    // and in skipped_tables, and the command succeeds.
    struct Skipped
    {
        const char *table;
        bool folderInPlace;
        const char *reason;
        int astrand, manual;
    };
    const Skipped skipped[] = {
        {"Man417", false, "Some of the old database table files are missing!", 1, 0},
        {"Astra417", true, "Astra417.DB is a folder", 0, 1},
    };
    for (const Skipped &c : skipped) {
        const QString folder = Path(QStringLiteral("without") + QLatin1String(c.table));
        QStringList tables = OldRegisterWriter::AllTables();
        tables.removeAll(QLatin1String(c.table));
        WriteOldRegister(folder, tables);
        if (c.folderInPlace) {
            ASSERT_TRUE(QDir(folder).mkdir(QLatin1String(c.table) + QStringLiteral(".DB")));
        }
        const QString target = Path(QStringLiteral("without") + QLatin1String(c.table) + QStringLiteral(".s3db"));
        const Run r =
            Cli({QStringLiteral("--json"), QStringLiteral("import-paradox"), QStringLiteral("--folder"), folder}, target);
        EXPECT_EQ(r.exitCode, 0) << c.table << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.reason))) << c.table << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("'%1'").arg(QLatin1String(c.table)))) << r.err.toStdString();
        const QJsonObject summary = r.Json().toObject();
        EXPECT_EQ(summary[QStringLiteral("skippedTables")].toString(), QLatin1String(c.table));
        EXPECT_EQ(summary[QStringLiteral("persons")].toInt(), 1) << c.table;
        EXPECT_EQ(summary[QStringLiteral("astrand")].toInt(), c.astrand) << c.table;
        EXPECT_EQ(summary[QStringLiteral("ymca")].toInt(), 1) << c.table;
        EXPECT_EQ(summary[QStringLiteral("manual")].toInt(), c.manual) << c.table;
        // Stored, not only counted.
        EXPECT_EQ(Json(Words("info"), target)[QStringLiteral("ymca")].toInt(), 1) << c.table;
    }

    // Without the groups or persons table, or without any old register, the
    // import fails and says so.
    const QString noGroups = Path(QStringLiteral("nogroups"));
    QStringList tables = OldRegisterWriter::AllTables();
    tables.removeAll(QStringLiteral("GROUPS"));
    WriteOldRegister(noGroups, tables);
    const QString noPersons = Path(QStringLiteral("nopersons"));
    tables = OldRegisterWriter::AllTables();
    tables.removeAll(QStringLiteral("PERSONS"));
    WriteOldRegister(noPersons, tables);
    const QString empty = Path(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    for (const QString &folder : {noGroups, noPersons, empty}) {
        const Run r = Cli({QStringLiteral("import-paradox"), QStringLiteral("--folder"), folder});
        EXPECT_EQ(r.exitCode, 1) << folder.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Some of the old database table files are missing!")))
            << r.err.toStdString();
    }

    // A damaged persons table refuses the whole import; the register stays as it was.
    const QString damaged = Path(QStringLiteral("damaged"));
    WriteOldRegister(damaged);
    QFile persons(QDir(damaged).filePath(QStringLiteral("PERSONS.DB")));
    ASSERT_TRUE(persons.resize(persons.size() / 2));
    const QString target = Path(QStringLiteral("a.s3db"));
    Json(Words("info"), target); // the register is made and its version stored
    const QJsonObject before = Json(Words("info"), target);
    const Run r = Cli({QStringLiteral("import-paradox"), QStringLiteral("--folder"), damaged}, target);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("PERSONS"))) << r.err.toStdString();
    EXPECT_EQ(Json(Words("info"), target), before);
    const Run gone = Cli({QStringLiteral("import-paradox"), QStringLiteral("--folder"), Path(QStringLiteral("gone"))});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_TRUE(gone.err.contains(Path(QStringLiteral("gone")))) << gone.err.toStdString();
}

// A transfer that cannot write its destination fails, naming the file, and
// stores nothing; a source that is only read may be read-only.
TEST_F(CliMaintenance, TransfersAcrossReadOnlyFilesAndFolders)
{
    const QString source = Path(QStringLiteral("qel.s3db"));
    ASSERT_EQ(Cli(Words("generate --groups 2 --persons 2 --tests 2 --samples 20 --seed 4")).exitCode, 0);
    const QString folder = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString locked = folder + QStringLiteral("/qel.s3db");
    const QString current = Path(QStringLiteral("current.s3db"));
    for (const QString &path : {locked, current}) {
        ASSERT_EQ(Cli(Words("generate --groups 1 --persons 1 --tests 1 --samples 20 --seed 5"), path).exitCode, 0);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
    }
    chmod(QFile::encodeName(Path(QStringLiteral("settings.ini"))).constData(), 0666);
    const QString readOnly = Path(QStringLiteral("readonly.s3db"));
    ASSERT_TRUE(QFile::copy(source, readOnly));
    ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QByteArray lockedBefore = Contents(locked);
    const QByteArray readOnlyBefore = Contents(readOnly);

    // Into a register whose folder cannot hold its journal.
    const Run into = CliUnprivileged({QStringLiteral("sync"), QStringLiteral("--target"), source, QStringLiteral("--import"),
                                      QStringLiteral("--no-backup")},
                                     locked);
    EXPECT_EQ(into.exitCode, 1) << into.err.toStdString();
    EXPECT_TRUE(into.err.contains(locked)) << into.err.toStdString();
    EXPECT_EQ(Contents(locked), lockedBefore);

    // From a read-only file: it is read, and left as it was.
    const Run from = CliUnprivileged({QStringLiteral("--json"), QStringLiteral("sync"), QStringLiteral("--target"), readOnly,
                                      QStringLiteral("--import"), QStringLiteral("--no-backup")},
                                     current);
    ASSERT_EQ(from.exitCode, 0) << from.err.toStdString();
    EXPECT_EQ(from.Json()[QStringLiteral("currentPersons")].toInt(), 4);
    EXPECT_EQ(Contents(readOnly), readOnlyBefore);

    // Into the read-only file, either way that writes it.
    for (const char *mode : {"--export", "--both"}) {
        const Run r = CliUnprivileged({QStringLiteral("sync"), QStringLiteral("--target"), readOnly, QLatin1String(mode),
                                       QStringLiteral("--no-backup")},
                                      current);
        EXPECT_EQ(r.exitCode, 1) << mode << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(readOnly)) << mode << ": " << r.err.toStdString();
    }
    EXPECT_EQ(Contents(readOnly), readOnlyBefore);
    EXPECT_EQ(Json(Words("info"), current)[QStringLiteral("persons")].toInt(), 5); // the --both rolled back
    chmod(QFile::encodeName(folder).constData(), 0755); // so that the folder can be removed
}

// Two syncs of the same pair at once: the second sees what the first stored.
TEST_F(CliMaintenance, TwoSyncsOfOnePairAtOnceAddEachRecordOnce)
{
    const QString source = Path(QStringLiteral("laptop.s3db"));
    const QString destination = Path(QStringLiteral("qel.s3db"));
    ASSERT_EQ(Cli(Words("generate --groups 4 --persons 5 --tests 3 --samples 50 --seed 5"), source).exitCode, 0);
    const QJsonObject expected = Json(Words("info"), source);
    Json(Words("info"), destination);
    QList<QProcess *> syncs;
    for (int i = 0; i < 2; ++i) {
        auto *p = new QProcess;
        p->start(QStringLiteral(VELTRA_CLI), {QStringLiteral("--settings"), Path(QStringLiteral("settings.ini")),
                                             QStringLiteral("--register"), destination, QStringLiteral("sync"),
                                             QStringLiteral("--target"), source, QStringLiteral("--import")});
        syncs << p;
    }
    for (QProcess *p : syncs) {
        EXPECT_TRUE(p->waitForFinished(180000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }
    const QJsonObject stored = Json(Words("info"), destination);
    for (const char *what : {"groups", "persons", "astrand", "ymca", "manual", "tags"})
        EXPECT_EQ(stored[QLatin1String(what)].toInt(), expected[QLatin1String(what)].toInt()) << what;
}

// Old tables whose header does not say what the import reads them as are
// refused before pxlib reads a record: a retyped key field, a field whose
// length is not its type's, the groups and persons tables swapped. A test
// table of that kind is skipped with its message; the rest comes in.
TEST_F(CliMaintenance, ImportParadoxRefusesRetypedAndSwappedTables)
{
    // The (type, length) pair of field n starts at 0x78 + 2n in the header.
    const auto retype = [](const QString &file, int field, char type, char length) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(0x78 + 2 * field));
        const char pair[2] = {type, length};
        f.write(pair, 2);
    };
    struct Case
    {
        const char *name;
        std::function<void(const QDir &)> spoil;
        const char *table; // named in the message
        bool refused;      // the whole import; else only that kind is skipped
    };
    const Case cases[] = {
        {"GROUPS key as a number of length 10", [&](const QDir &d) { retype(d.filePath("GROUPS.DB"), 0, 0x06, 10); },
         "GROUPS", true},
        {"PERSONS key as bytes", [&](const QDir &d) { retype(d.filePath("PERSONS.DB"), 0, 0x18, 10); }, "PERSONS", true},
        {"PERSONS GroupID as a timestamp of length 4",
         [&](const QDir &d) { retype(d.filePath("PERSONS.DB"), 1, 0x15, 4); }, "PERSONS", true},
        {"GROUPS and PERSONS swapped",
         [](const QDir &d) {
             ASSERT_TRUE(QFile::rename(d.filePath("GROUPS.DB"), d.filePath("x.DB")));
             ASSERT_TRUE(QFile::rename(d.filePath("PERSONS.DB"), d.filePath("GROUPS.DB")));
             ASSERT_TRUE(QFile::rename(d.filePath("x.DB"), d.filePath("PERSONS.DB")));
         },
         "GROUPS", true},
        {"Astra417 key as a date", [&](const QDir &d) { retype(d.filePath("Astra417.DB"), 0, 0x02, 4); }, "Astra417",
         false},
    };
    for (const Case &c : cases) {
        const QString folder = Path(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        WriteOldRegister(folder);
        c.spoil(QDir(folder));
        const QString target = Path(QStringLiteral("a.s3db"));
        Json(Words("info"), target); // the register is made and its version stored
        const QJsonObject before = Json(Words("info"), target);
        const Run r = Cli({QStringLiteral("--json"), QStringLiteral("import-paradox"), QStringLiteral("--folder"), folder},
                          target);
        EXPECT_EQ(r.exitCode, c.refused ? 1 : 0) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.table))) << c.name << ": " << r.err.toStdString();
        if (c.refused) {
            EXPECT_EQ(Json(Words("info"), target), before) << c.name;
        } else {
            const QJsonObject summary = r.Json().toObject();
            EXPECT_EQ(summary[QStringLiteral("persons")].toInt(), 1) << c.name;
            EXPECT_EQ(summary[QStringLiteral("astrand")].toInt(), 0) << c.name;
            EXPECT_EQ(summary[QStringLiteral("ymca")].toInt(), 1) << c.name;
        }
        QFile::remove(target);
    }
}

} // namespace
