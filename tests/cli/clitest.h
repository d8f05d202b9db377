#pragma once

#include "support/filesizelimit.h"
#include "support/testenv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Runs the built veltra-cli on a register and settings file of its own.
class CliTest : public TestEnvironment
{
protected:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QString err;
        QJsonValue Json() const
        {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << out.constData();
            return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
        }
    };

    QString Path(const QString &name) const { return TempPath(name); }

    // A fileSizeLimit makes the program's writes past it fail with EFBIG.
    Run Cli(const QStringList &args, const QString &registerPath = QString(), rlim_t fileSizeLimit = 0)
    {
        return Launch(QStringLiteral(VELTRA_CLI), {}, args, registerPath, fileSizeLimit);
    }

    // As Cli, but without root's rights, for which file and folder
    // permissions mean nothing: as root, a copy of the program runs as
    // nobody, and the test's folder is opened to that user.
    Run CliUnprivileged(const QStringList &args, const QString &registerPath = QString())
    {
        if (geteuid() != 0)
            return Cli(args, registerPath);
        const QString copy = Path(QStringLiteral("veltra-cli"));
        if (!QFile::exists(copy)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(VELTRA_CLI), copy));
        }
        EXPECT_EQ(chmod(QFile::encodeName(tempDir.path()).constData(), 0777), 0);
        return Launch(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"), copy},
                      args, registerPath);
    }

    // As Cli, but runs another copy of the program, one with other files beside it.
    Run CliCopy(const QString &program, const QStringList &args) { return Launch(program, {}, args, QString()); }
    // Runs a copy of the program on the files it finds itself, in the
    // environment given on top of the test's.
    Run CliOnItsOwnFiles(const QString &program, const QStringList &args, const QProcessEnvironment &extra)
    {
        return Launch(program, {}, args, QString(), 0, &extra);
    }

    static QStringList Words(const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); }

private:
    // ownFiles: the environment to add, and no --settings or --register.
    Run Launch(const QString &program, const QStringList &prefix, const QStringList &args, const QString &registerPath,
               rlim_t fileSizeLimit = 0, const QProcessEnvironment *ownFiles = nullptr)
    {
        QProcess p;
        if (fileSizeLimit > 0)
            p.setChildProcessModifier([fileSizeLimit] { FileSizeLimit::Apply(fileSizeLimit); });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PROGRAMFILES"), Path(QStringLiteral("programs")));
        if (ownFiles)
            for (const QString &name : ownFiles->keys())
                env.insert(name, ownFiles->value(name));
        p.setProcessEnvironment(env);
        const QStringList files = ownFiles ? QStringList()
                                           : QStringList{QStringLiteral("--settings"), Path(QStringLiteral("settings.ini")),
                                                         QStringLiteral("--register"),
                                                         registerPath.isEmpty() ? Path(QStringLiteral("qel.s3db")) : registerPath};
        p.start(program, prefix + files + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        Run r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
};
