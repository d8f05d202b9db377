// veltra-cli's command line as a script meets it: the answers to wrong or
// incomplete arguments, help and version, - for standard output, and one key
// and date style in every command's JSON.
#include "clitest.h"

#include "base/qeldate.h"

#include <QDir>
#include <QRegularExpression>

namespace {

class CliOptions : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        const Run gen = Cli(Words("generate --groups 2 --persons 2 --tests 3 --samples 200 --seed 5"));
        ASSERT_EQ(gen.exitCode, 0) << gen.err.toStdString();
    }

    // The ID of the first stored test of the kind.
    QString FirstTest(const QString &kind)
    {
        for (const QJsonValue &p : Cli(Words("--json persons")).Json().toArray()) {
            const QString person = QString::number(p[QStringLiteral("id")].toInteger());
            for (const QJsonValue &t : Cli({QStringLiteral("--json"), QStringLiteral("tests"), QStringLiteral("--person"), person})
                                           .Json().toArray())
                if (t[QStringLiteral("kind")].toString() == kind)
                    return QString::number(t[QStringLiteral("id")].toInteger());
        }
        ADD_FAILURE() << "no " << kind.toStdString() << " test";
        return QString();
    }
};

// --portable reads the settings.ini beside the program rather than the
// user's, as the program does; the settings name the register.
TEST_F(CliOptions, PortableReadsTheSettingsBesideTheProgram)
{
    const QString bin = Path(QStringLiteral("bin"));
    const QString config = Path(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(config + QStringLiteral("/Veltra417En")));
    const QString program = bin + QStringLiteral("/veltra-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRA_CLI), program));
    const auto settingsNaming = [](const QString &file, const QString &registerPath) {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\nOptional Path=" + registerPath.toUtf8() + "\n");
    };
    const QString beside = Path(QStringLiteral("beside.s3db"));
    const QString users = Path(QStringLiteral("users.s3db"));
    for (const QString &registerPath : {beside, users})
        ASSERT_EQ(Cli(Words("generate --groups 1 --persons 1 --tests 1"), registerPath).exitCode, 0);
    settingsNaming(bin + QStringLiteral("/settings.ini"), beside);
    settingsNaming(config + QStringLiteral("/Veltra417En/settings.ini"), users);
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    const struct
    {
        const char *args;
        QString registerPath;
    } cases[] = {{"--portable --json info", beside}, {"--json info", users}, {"--json --portable info", beside}};
    for (const auto &c : cases) {
        const Run r = CliOnItsOwnFiles(program, Words(c.args), env);
        ASSERT_EQ(r.exitCode, 0) << c.args << "\n" << r.err.toStdString();
        EXPECT_EQ(r.Json()[QStringLiteral("path")].toString(), c.registerPath) << c.args;
    }
}

TEST_F(CliOptions, AnswersEachCommandLineWithItsExitCodeAndMessage)
{
    const struct
    {
        const char *args;
        int exitCode;
        bool onStdout; // where the text is expected
        const char *text;
    } cases[] = {
        {"", 2, false, "usage: veltra-cli"},
        {"--help", 0, true, "VELTRA_ERGOMETER"},
        {"--help", 0, true, "2  the command line is wrong"},
        {"--help", 0, true, "\"Optional Path\" setting"},
        {"--help", 0, true, "--portable        settings.ini beside the program"},
        {"help", 0, true, "commands:"},
        {"--version", 0, true, "veltra-cli 1.0.6.1"},
        {"help export", 0, true, "--range <RANGE>"},
        {"export --help", 0, true, "--out <FILE>"},
        {"help nonsense", 2, false, "unknown command 'nonsense'"},
        {"nonsense", 2, false, "unknown command 'nonsense'"},
        {"--bogus info", 2, false, "unknown option --bogus"},
        {"info --bogus", 2, false, "unknown option --bogus"},
        {"info stray", 2, false, "unexpected arguments: stray"},
        {"--register", 2, false, "--register needs a value"},
        {"tests --person", 2, false, "--person needs a value"},
        {"analyze --kind ymca --id --json", 2, false, "--id needs a value"},
        {"analyze --kind ymca", 2, false, "--id is required"},
        {"analyze --kind ymca --id x1", 2, false, "--id takes a number, not 'x1'"},
        {"export --kind astrand --id 1 --range 300:60 --out x.txt", 2, false, "--range must be whole or FROM:TO"},
        {"export --kind astrand --id 1 --range 10:", 2, false, "--range must be whole or FROM:TO"},
        {"report --kind astrand --id 1 --pdf", 2, false, "--pdf needs a value"},
        // --name=value as well as --name value; --json after the command.
        {"tests --person=999", 1, false, "no person with ID 999"},
        {"tests --person=1 --json", 0, true, "\"kind\": "},
        {"--json=1 info", 2, false, "--json"},
    };
    for (const auto &c : cases) {
        const QString line = QString::fromLatin1(c.args);
        const Run r = Cli(line.isEmpty() ? QStringList() : line.split(QLatin1Char(' ')));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.err.toStdString();
        const QString shown = c.onStdout ? QString::fromUtf8(r.out) : r.err;
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.text))) << c.args << " shows:\n" << shown.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(r.out.isEmpty()) << c.args;
        }
    }
}

// veltra-cli answers the commands that neither paint nor reach the bike
// itself and hands the listing of every command, the commands that paint and
// session to veltra-cli-full, beside it or in ../libexec/veltra417en; its
// output and exit code are the call's. Without it those calls fail and say where it was looked for.
TEST_F(CliOptions, HandsTheListingAndThePaintingCommandsToTheFullProgram)
{
    const QString configured = QStringLiteral(VELTRA_LIBEXEC_DIR "/veltra-cli-full");
    if (QFile::exists(configured))
        GTEST_SKIP() << "the installed " << configured.toStdString() << " would be found";
    const QString bin = Path(QStringLiteral("bin"));
    const QString libexec = Path(QStringLiteral("libexec/veltra417en"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString program = bin + QStringLiteral("/veltra-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRA_CLI), program));
    const struct
    {
        const char *args;
        bool carried; // by veltra-cli itself
        int exitCode;
        bool onStdout;
        const char *text;
    } cases[] = {
        {"--help", false, 0, true, "  compare --kind"},
        {"help", false, 0, true, "  report --kind"},
        {"", false, 2, false, "  report --kind"},
        {"help report", false, 0, true, "--graph"},
        {"report --help", false, 0, true, "--pdf <FILE>"},
        {"compare --kind nonsense --group 1", false, 2, false, "--kind must be"},
        {"session --help", false, 0, true, "--ergometer <DEVICE>"},
        {"nonsense", false, 2, false, "unknown command 'nonsense'"},
        {"--version", true, 0, true, "veltra-cli 1.0.6.1"},
        {"--json info", true, 0, true, "\"groups\": 2"},
        {"help info", true, 0, true, "usage: veltra-cli [global options] info"},
    };
    for (const bool withFull : {false, true}) {
        if (withFull) {
            ASSERT_TRUE(QDir().mkpath(libexec));
            ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRA_CLI_FULL), libexec + QStringLiteral("/veltra-cli-full")));
        }
        for (const auto &c : cases) {
            const QString line = QString::fromLatin1(c.args);
            const Run r = CliCopy(program, line.isEmpty() ? QStringList() : line.split(QLatin1Char(' ')));
            const std::string what = std::string(withFull ? "with " : "without ") + "veltra-cli-full: " + c.args;
            if (withFull || c.carried) {
                EXPECT_EQ(r.exitCode, c.exitCode) << what << "\n" << r.err.toStdString();
                const QString shown = c.onStdout ? QString::fromUtf8(r.out) : r.err;
                EXPECT_TRUE(shown.contains(QString::fromLatin1(c.text))) << what << " shows:\n" << shown.toStdString();
                continue;
            }
            EXPECT_EQ(r.exitCode, 1) << what;
            EXPECT_TRUE(r.out.isEmpty()) << what;
            for (const QString &looked : {bin + QStringLiteral("/veltra-cli-full"), libexec + QStringLiteral("/veltra-cli-full"), configured})
                EXPECT_TRUE(r.err.contains(QStringLiteral("cannot find veltra-cli-full")) && r.err.contains(looked))
                    << what << " says:\n" << r.err.toStdString();
        }
    }
}

TEST_F(CliOptions, ADashWritesTheFileToStandardOutputAlone)
{
    const QString id = FirstTest(QStringLiteral("astrand"));
    const QString file = Path(QStringLiteral("export.txt"));
    ASSERT_EQ(Cli({QStringLiteral("export"), QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--id"), id,
                   QStringLiteral("--out"), file})
                  .exitCode,
              0);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const Run piped = Cli({QStringLiteral("export"), QStringLiteral("--kind"), QStringLiteral("astrand"),
                           QStringLiteral("--id"), id, QStringLiteral("--out=-"), QStringLiteral("--json")});
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_EQ(piped.out, written.readAll());

    const Run pdf = Cli({QStringLiteral("report"), QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--id"),
                         id, QStringLiteral("--pdf"), QStringLiteral("-")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_TRUE(pdf.out.startsWith("%PDF-")) << pdf.out.left(40).constData();
    EXPECT_TRUE(pdf.out.trimmed().endsWith("%%EOF"));

    const Run compared = Cli(Words("compare --kind astrand --group 1 --pdf -"));
    ASSERT_EQ(compared.exitCode, 0) << compared.err.toStdString();
    EXPECT_TRUE(compared.out.startsWith("%PDF-"));
    EXPECT_TRUE(compared.out.trimmed().endsWith("%%EOF"));
    // No file named "-" anywhere the program could have put one.
    EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("-"))));
}

// Walks a JSON value: every key camelCase, every date ISO 8601 and, where
// the day count stands beside it, the same moment.
void CheckKeysAndDates(const QJsonValue &value, const QString &where, int &dates)
{
    static const QRegularExpression camel(QStringLiteral("^[a-z][a-zA-Z0-9]*$"));
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d(T\\d\\d:\\d\\d:\\d\\d)?$"));
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            CheckKeysAndDates(v, where, dates);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        EXPECT_TRUE(camel.match(key).hasMatch()) << where.toStdString() << ": key " << key.toStdString();
        const bool isDate = key == QLatin1String("created") || key == QLatin1String("date") || key == QLatin1String("dateOfBirth")
                            || key.endsWith(QLatin1String("Date"));
        if (isDate) {
            ++dates;
            EXPECT_TRUE(iso.match(it->toString()).hasMatch()) << where.toStdString() << ": " << key.toStdString() << " = "
                                                              << it->toString().toStdString();
            const QJsonValue days = object.value(key + QStringLiteral("Days"));
            if (days.isDouble()) {
                const QString expected = QelDate::Format(it->toString().contains(QLatin1Char('T'))
                                                             ? QStringLiteral("yyyy-mm-dd'T'hh:nn:ss")
                                                             : QStringLiteral("yyyy-mm-dd"),
                                                         days.toDouble());
                EXPECT_EQ(it->toString(), expected) << where.toStdString() << ": " << key.toStdString();
            }
        }
        CheckKeysAndDates(*it, where + QLatin1Char('.') + key, dates);
    }
}

TEST_F(CliOptions, EveryCommandsJsonHasCamelCaseKeysAndIsoDates)
{
    const QString astrand = FirstTest(QStringLiteral("astrand"));
    const QString ymca = FirstTest(QStringLiteral("ymca"));
    const QString manual = FirstTest(QStringLiteral("manual"));
    const QString target = Path(QStringLiteral("other.s3db"));
    const QList<QStringList> commands = {
        Words("info"),
        Words("groups"),
        Words("persons"),
        Words("tests --person 1"),
        {QStringLiteral("test"), QStringLiteral("--kind"), QStringLiteral("ymca"), QStringLiteral("--id"), ymca},
        {QStringLiteral("test"), QStringLiteral("--kind"), QStringLiteral("manual"), QStringLiteral("--id"), manual},
        {QStringLiteral("analyze"), QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--id"), astrand},
        {QStringLiteral("analyze"), QStringLiteral("--kind"), QStringLiteral("ymca"), QStringLiteral("--id"), ymca},
        {QStringLiteral("analyze"), QStringLiteral("--kind"), QStringLiteral("manual"), QStringLiteral("--id"), manual},
        {QStringLiteral("export"), QStringLiteral("--kind"), QStringLiteral("manual"), QStringLiteral("--id"), manual,
         QStringLiteral("--out"), Path(QStringLiteral("m.txt"))},
        {QStringLiteral("report"), QStringLiteral("--kind"), QStringLiteral("ymca"), QStringLiteral("--id"), ymca,
         QStringLiteral("--pdf"), Path(QStringLiteral("y.pdf"))},
        Words("compare --kind astrand --group 1"),
        Words("compare --kind astrand --person 1 --best"),
        {QStringLiteral("sync"), QStringLiteral("--target"), target, QStringLiteral("--both")},
        Words("generate --groups 1 --persons 1 --tests 0"),
        Words("session --person 1 --ergometer simulated:protocol=manual,sex=F,age=35,weight=62,vo2max=38,speed=100,duration=30"),
    };
    int dates = 0;
    for (const QStringList &args : commands) {
        const Run r = Cli(QStringList{QStringLiteral("--json")} + args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        CheckKeysAndDates(r.Json(), args.first(), dates);
    }
    // groups, persons, tests, test, compare and session each carry some.
    EXPECT_GE(dates, 20);
}

} // namespace
