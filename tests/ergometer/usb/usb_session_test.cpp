// veltra-cli session --ergometer usb end to end: a whole Astrand test read
// from the emulated chip is stored as the same session on the simulated
// ergometer stores it, packet for packet.
#include "emulatedchip.h"

#include "ergometer/replayergometer.h"
#include "support/testenv.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class UsbSessionTest : public TestEnvironment
{
protected:
    struct Run
    {
        int exitCode = -1;
        QStringList lines;
        QString err;
    };

    Run Cli(const QStringList &args, int timeoutMsecs = 120000)
    {
        QProcess p;
        p.start(QStringLiteral(VELTRA_CLI), QStringList{QStringLiteral("--settings"), TempPath(QStringLiteral("settings.ini")),
                                                        QStringLiteral("--register"), TempPath(QStringLiteral("qel.s3db"))}
                                                + args);
        EXPECT_TRUE(p.waitForFinished(timeoutMsecs)) << args.join(QLatin1Char(' ')).toStdString();
        Run r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The lines of one kind ("row", "message") of a session's output.
    static QStringList Events(const Run &run, const QString &kind)
    {
        return run.lines.filter(QRegularExpression(QStringLiteral("^%1\\t").arg(kind)));
    }

    static QString Field(const Run &run, const QString &name)
    {
        const QStringList found = run.lines.filter(QRegularExpression(QStringLiteral("^%1\\t").arg(name)));
        return found.isEmpty() ? QString() : found.first().section(QLatin1Char('\t'), 1);
    }

    // A stored test with every field and sample, without what tells two
    // stored tests apart.
    QStringList Stored(const QString &id)
    {
        Run r = Cli({QStringLiteral("test"), QStringLiteral("--kind"), QStringLiteral("astrand"), QStringLiteral("--id"), id});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QRegularExpression identity(QStringLiteral("^(id|created|createdDays)\\t"));
        r.lines.removeIf([&](const QString &line) { return identity.match(line).hasMatch(); });
        return r.lines;
    }
};

} // namespace

TEST_F(UsbSessionTest, AWholeAstrandTestFromTheChipIsStoredAsTheSimulatedOne)
{
    ASSERT_EQ(Cli({QStringLiteral("generate"), QStringLiteral("--groups"), QStringLiteral("1"), QStringLiteral("--persons"),
                   QStringLiteral("1"), QStringLiteral("--tests"), QStringLiteral("0")})
                  .exitCode,
              0);
    const Run persons = Cli({QStringLiteral("persons")});
    ASSERT_GE(persons.lines.size(), 2);
    const QString person = persons.lines[1].section(QLatin1Char('\t'), 0, 0);

    const QString trace = TempPath(QStringLiteral("trace.txt"));
    const Run simulated = Cli({QStringLiteral("session"), QStringLiteral("--person"), person, QStringLiteral("--ergometer"),
                               QStringLiteral("simulated:protocol=astrand,sex=F,age=35,weight=62,vo2max=38,speed=100"),
                               QStringLiteral("--trace"), trace});
    ASSERT_EQ(simulated.exitCode, 0) << simulated.err.toStdString();

    std::vector<ReplayErgometer::Read> reads;
    QString error;
    ASSERT_TRUE(ReplayErgometer::Load(trace, reads, error)) << error.toStdString();
    QList<QByteArray> packets;
    for (const auto &read : reads)
        packets << read.bytes;

    // A packet a second, as the bike sends them, on a test clock 20 times
    // faster than the wall clock.
    constexpr int Speed = 20;
    EmulatedChip chip;
    chip.Pace(packets, 1000 / Speed);
    const Run usb = Cli({QStringLiteral("session"), QStringLiteral("--person"), person, QStringLiteral("--ergometer"),
                         QStringLiteral("usb:speed=%1").arg(Speed), QStringLiteral("--timeout"), QStringLiteral("500")},
                        520000);
    ASSERT_EQ(usb.exitCode, 0) << usb.err.toStdString();

    EXPECT_TRUE(usb.lines.contains(QStringLiteral("status\tDevice ready")));
    EXPECT_TRUE(usb.lines.contains(QStringLiteral("status\tReading data")));
    EXPECT_EQ(Events(usb, QStringLiteral("row")), Events(simulated, QStringLiteral("row")));
    EXPECT_EQ(Events(usb, QStringLiteral("message")), Events(simulated, QStringLiteral("message")));
    EXPECT_GT(Field(usb, QStringLiteral("samples")).toInt(), 300);
    EXPECT_NE(Field(usb, QStringLiteral("id")), Field(simulated, QStringLiteral("id")));
    EXPECT_EQ(Stored(Field(usb, QStringLiteral("id"))), Stored(Field(simulated, QStringLiteral("id"))));
}
