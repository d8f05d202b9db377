#pragma once

#include "support/filesizelimit.h"
#include "support/testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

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
        QProcess p;
        if (fileSizeLimit > 0)
            p.setChildProcessModifier([fileSizeLimit] { FileSizeLimit::Apply(fileSizeLimit); });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PROGRAMFILES"), Path(QStringLiteral("programs")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELTRA_CLI),
                QStringList{QStringLiteral("--settings"), Path(QStringLiteral("settings.ini")),
                            QStringLiteral("--register"),
                            registerPath.isEmpty() ? Path(QStringLiteral("qel.s3db")) : registerPath} +
                    args);
        EXPECT_TRUE(p.waitForFinished(120000));
        Run r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    static QStringList Words(const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); }
};
