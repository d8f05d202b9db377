#include "clitest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

TEST_F(CliTest, GeneratedRegisterIsReportedAndListed)
{
    Run gen = Cli(Words("generate --groups 2 --persons 3 --tests 4 --samples 30 --seed 7"));
    ASSERT_EQ(gen.exitCode, 0) << gen.err.toStdString();

    Run info = Cli(Words("info --json"));
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QJsonObject counts = info.Json().toObject();
    EXPECT_EQ(counts.value(QStringLiteral("path")).toString(), Path(QStringLiteral("qel.s3db")));
    EXPECT_EQ(counts.value(QStringLiteral("groups")).toInt(), 2);
    EXPECT_EQ(counts.value(QStringLiteral("persons")).toInt(), 6);
    const int astrand = counts.value(QStringLiteral("astrand")).toInt();
    const int ymca = counts.value(QStringLiteral("ymca")).toInt();
    const int manual = counts.value(QStringLiteral("manual")).toInt();
    EXPECT_EQ(astrand + ymca + manual, 24);
    EXPECT_GT(astrand, 0);
    EXPECT_GT(ymca, 0);
    EXPECT_GT(manual, 0);
    EXPECT_EQ(counts.value(QStringLiteral("hrFactorRows")).toInt(), 81);
    EXPECT_EQ(counts.value(QStringLiteral("version")).toString(), QStringLiteral("1.0.6.1"));

    // A group's persons, a person's tests, one test with its samples.
    const QJsonArray groups = Cli(Words("groups --json")).Json().toArray();
    ASSERT_EQ(groups.size(), 2);
    const QString groupId = QString::number(groups[1].toObject().value(QStringLiteral("id")).toInt());
    const QJsonArray persons = Cli({QStringLiteral("persons"), QStringLiteral("--group"), groupId, QStringLiteral("--json")})
                                   .Json().toArray();
    ASSERT_EQ(persons.size(), 3);
    for (const QJsonValue &p : persons)
        EXPECT_EQ(QString::number(p.toObject().value(QStringLiteral("groupId")).toInt()), groupId);

    const QString personId = QString::number(persons[0].toObject().value(QStringLiteral("id")).toInt());
    const QJsonArray tests = Cli({QStringLiteral("tests"), QStringLiteral("--person"), personId, QStringLiteral("--json")})
                                 .Json().toArray();
    ASSERT_EQ(tests.size(), 4);
    const QJsonObject first = tests[0].toObject();
    const int sampleCount = first.value(QStringLiteral("samples")).toInt();
    EXPECT_GT(sampleCount, 1);
    const QString created = first.value(QStringLiteral("created")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")).match(created).hasMatch())
        << created.toStdString();
    EXPECT_GT(first.value(QStringLiteral("createdDays")).toDouble(), 40000.0);

    const QString kind = first.value(QStringLiteral("kind")).toString();
    const QString testId = QString::number(first.value(QStringLiteral("id")).toInt());
    Run one = Cli({QStringLiteral("test"), QStringLiteral("--kind"), kind, QStringLiteral("--id"), testId,
                   QStringLiteral("--json")});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    const QJsonObject test = one.Json().toObject();
    EXPECT_EQ(test.value(QStringLiteral("personId")).toInt(), personId.toInt());
    EXPECT_EQ(test.value(QStringLiteral("createdDays")).toDouble(), first.value(QStringLiteral("createdDays")).toDouble());
    const QJsonArray samples = test.value(QStringLiteral("samples")).toArray();
    ASSERT_EQ(samples.size(), sampleCount);
    for (qsizetype i = 1; i < samples.size(); ++i)
        EXPECT_LT(samples[i - 1].toObject().value(QStringLiteral("timeSeconds")).toInt(),
                  samples[i].toObject().value(QStringLiteral("timeSeconds")).toInt());

    // Without --json: a header line, then one tab-separated line per record.
    Run text = Cli(Words("groups"));
    ASSERT_EQ(text.exitCode, 0);
    const QList<QByteArray> lines = text.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("id\tname\t"));
    EXPECT_EQ(lines[1].count('\t'), lines[0].count('\t'));
}

TEST_F(CliTest, BadArgumentsExitWithTwo)
{
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("nonsense")},
        {QStringLiteral("info"), QStringLiteral("--extra")},
        {QStringLiteral("persons"), QStringLiteral("--group")},
        {QStringLiteral("persons"), QStringLiteral("--group"), QStringLiteral("one")},
        {QStringLiteral("tests")},
        {QStringLiteral("test"), QStringLiteral("--kind"), QStringLiteral("bike"), QStringLiteral("--id"), QStringLiteral("1")},
        {QStringLiteral("test"), QStringLiteral("--kind"), QStringLiteral("ymca")},
        Words("generate --groups 1 --persons 1"),
        Words("generate --groups 1 --persons -1 --tests 1"),
        Words("generate --groups 1 --persons 1 --tests 1 --seed minus"),
        Words("generate --groups 1 --persons 1 --tests 1 --samples 0"),
        // A stray word stops the command before it changes the register.
        Words("generate --groups 1 --persons 1 --tests 1 --bogus"),
        Words("analyze --kind astrand --id 1 --bogus"),
        Words("analyze --kind bike --id 1"),
        Words("analyze --kind manual"),
        Words("compare --kind astrand --person 1 --bogus"),
        Words("compare --kind manual --person 1"),
        Words("compare --kind astrand"),
        Words("compare --kind astrand --person 1 --group 1"),
        Words("compare --kind ymca --group 1 --best --worst"),
        Words("sync --import"),
        Words("sync --target x.s3db"),
        Words("sync --target x.s3db --import --export"),
        Words("sync --target x.s3db --both --bogus"),
        Words("import-paradox"),
        Words("import-paradox --folder . --bogus"),
    };
    for (const QStringList &args : cases) {
        const Run r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    }
    // Nothing was opened or written for a bad command line.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("qel.s3db"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("settings.ini"))));
}

TEST_F(CliTest, UnusableRegisterExitsWithOneAndSaysWhy)
{
    const QString missing = Path(QStringLiteral("nowhere/qel.s3db"));
    Run r = Cli(Words("info"), missing);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(Path(QStringLiteral("nowhere")))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QDir(Path(QStringLiteral("nowhere"))).exists());

    QFile junk(Path(QStringLiteral("junk.s3db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(2048, 'j'));
    junk.close();
    r = Cli(Words("info"), junk.fileName());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(junk.fileName()) && r.err.contains(QStringLiteral("not a database")))
        << r.err.toStdString();

    // Records that are not there.
    ASSERT_EQ(Cli(Words("generate --groups 1 --persons 1 --tests 1 --samples 5")).exitCode, 0);
    for (const char *args : {"tests --person 999", "test --kind astrand --id 999", "persons --group 999"}) {
        r = Cli(Words(args));
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_TRUE(r.err.contains(QStringLiteral("999"))) << args;
    }
}

} // namespace

namespace {

// Runs statements on a register file behind veltra-cli's back.
void RawExec(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

qint64 RawInt(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    qint64 value = -1;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

} // namespace

// Paths that are no register file are refused with the path in the
// message, and nothing is made anywhere.
TEST_F(CliTest, OddRegisterPathsAreRefused)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("afolder"))));
    const QString paths[] = {QStringLiteral("/dev/null"), QStringLiteral(":memory:"),
                             QStringLiteral("C:\\Program Files\\Common Files\\QelDB30\\qel.s3db"),
                             QStringLiteral("file:") + Path(QStringLiteral("uri.s3db")),
                             Path(QStringLiteral("afolder"))};
    for (const QString &path : paths) {
        // Left there by something else, the journal proves nothing.
        const bool journalBefore = QFile::exists(path + QStringLiteral("-journal"));
        const Run r = Cli(Words("generate --groups 1 --persons 1 --tests 1"), path);
        EXPECT_EQ(r.exitCode, 1) << path.toStdString();
        // The command line makes the path absolute; its own part is named.
        EXPECT_TRUE(r.err.contains(path.startsWith(QLatin1Char('/')) ? path : QDir::current().absoluteFilePath(path)))
            << r.err.toStdString();
        EXPECT_EQ(QFile::exists(path + QStringLiteral("-journal")), journalBefore) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("C:\\Program Files\\Common Files\\QelDB30\\qel.s3db")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("uri.s3db"))));
    EXPECT_TRUE(QDir(Path(QStringLiteral("afolder"))).isEmpty());
}

// A damaged page of one test table: the commands that read it fail, naming
// the table, and a sync from it stores nothing.
TEST_F(CliTest, ADamagedPageFailsTheCommandsThatReadIt)
{
    const QString path = Path(QStringLiteral("qel.s3db"));
    ASSERT_EQ(Cli(Words("generate --groups 2 --persons 4 --tests 3 --samples 400 --seed 3")).exitCode, 0);
    const qint64 pageSize = RawInt(path, "PRAGMA page_size");
    const qint64 root = RawInt(path, "SELECT rootpage FROM sqlite_master WHERE name='Veltra653AstrandTests'");
    ASSERT_GT(root, 1);
    const qint64 person = RawInt(path, "SELECT PersonID FROM Veltra653AstrandTests LIMIT 1");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek((root - 1) * pageSize));
        file.write(QByteArray(8, '\x7f')); // no valid page type, no valid cell count
    }
    const QString target = Path(QStringLiteral("copy.s3db"));
    const QStringList commands[] = {
        {QStringLiteral("tests"), QStringLiteral("--person"), QString::number(person)},
        {QStringLiteral("test"), QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--id"),
         QStringLiteral("1")},
        {QStringLiteral("sync"), QStringLiteral("--target"), target, QStringLiteral("--export")},
    };
    for (const QStringList &command : commands) {
        const Run r = Cli(command);
        EXPECT_EQ(r.exitCode, 1) << command.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Veltra653AstrandTests"))) << r.err.toStdString();
    }
    EXPECT_EQ(RawInt(target, "SELECT COUNT(*) FROM Persons"), 0);
    EXPECT_EQ(RawInt(target, "SELECT COUNT(*) FROM Veltra653YMCATests"), 0);
}

// IDs beyond 32 bits list, count and continue right.
TEST_F(CliTest, IdsBeyondThirtyTwoBits)
{
    const QString path = Path(QStringLiteral("qel.s3db"));
    for (const qint64 id : {qint64(2147483647), qint64(4294967296)}) {
        QFile::remove(path);
        ASSERT_EQ(Cli(Words("generate --groups 1 --persons 1 --tests 1")).exitCode, 0);
        RawExec(path, QStringLiteral("INSERT INTO Groups (ID, Name) VALUES (%1, 'Big');"
                                     "INSERT INTO Persons (ID, LastName, FirstName, GroupID) VALUES (%2, 'Iso', 'Ilona', %1);")
                          .arg(id)
                          .arg(id + 1));
        const Run persons = Cli(QStringList{QStringLiteral("--json"), QStringLiteral("persons"), QStringLiteral("--group"),
                                            QString::number(id)});
        ASSERT_EQ(persons.exitCode, 0) << persons.err.toStdString();
        const QJsonArray listed = persons.Json().toArray();
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed[0][QStringLiteral("id")].toInteger(), id + 1);
        EXPECT_EQ(Cli(Words("--json info")).Json()[QStringLiteral("persons")].toInt(), 2);
        ASSERT_EQ(Cli(Words("generate --groups 1 --persons 1 --tests 1")).exitCode, 0);
        EXPECT_EQ(RawInt(path, "SELECT MAX(ID) FROM Groups"), id + 1);
        EXPECT_EQ(RawInt(path, "SELECT MAX(ID) FROM Persons"), id + 2);
    }
    // No ID is left above the highest possible one: nothing is stored.
    RawExec(path, QStringLiteral("INSERT INTO Groups (ID, Name) VALUES (9223372036854775807, 'Last')"));
    const Run full = Cli(Words("generate --groups 1 --persons 1 --tests 1"));
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(RawInt(path, "SELECT COUNT(*) FROM Groups WHERE ID < 0"), 0);
}

namespace {

// The last step of a full scan of the table: SQLITE_DONE when every row
// was read.
int FullScan(const QString &path, const QString &table)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    int rc = SQLITE_ERROR;
    const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\"";
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rc;
}

// A damaged table that every command reads at its start (the recorded
// version, the HR factors): the listing commands fail with SQLite's reason
// rather than print what they could read.
TEST_F(CliTest, ListingCommandsFailOnATableSqliteFindsMalformed)
{
    const QString pristine = Path(QStringLiteral("pristine.s3db"));
    ASSERT_EQ(Cli(Words("generate --groups 2 --persons 2 --tests 2 --samples 30 --seed 8"), pristine).exitCode, 0);
    const qint64 person = RawInt(pristine, "SELECT PersonID FROM Veltra653AstrandTests LIMIT 1");
    const qint64 pageSize = RawInt(pristine, "PRAGMA page_size");
    const QStringList commands[] = {
        {QStringLiteral("info")},
        {QStringLiteral("persons")},
        {QStringLiteral("tests"), QStringLiteral("--person"), QString::number(person)},
    };
    for (const char *table : {"SoftwareVersion", "Veltra653HrFactor"}) {
        const QString path = Path(QStringLiteral("qel.s3db"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, path));
        const QByteArray rootQuery = QByteArray("SELECT rootpage FROM sqlite_master WHERE name='") + table + "'";
        const qint64 root = RawInt(path, rootQuery.constData());
        ASSERT_GT(root, 1) << table;
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek((root - 1) * pageSize));
            file.write(QByteArray(8, '\x7f'));
        }
        ASSERT_EQ(FullScan(path, QLatin1String(table)), SQLITE_CORRUPT) << table;
        for (const QStringList &command : commands) {
            const Run r = Cli(command);
            EXPECT_EQ(r.exitCode, 1) << table << ": " << command.join(' ').toStdString();
            EXPECT_TRUE(r.err.contains(QLatin1String(table)) && r.err.contains(QStringLiteral("malformed")))
                << table << ": " << r.err.toStdString();
        }
    }
}

} // namespace
