#pragma once

#include "support/recordingui.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A test fixture with its own temporary folder, settings file and recording
// user interface; nothing touches the user's files. An error or warning the
// test did not look at, or a question it did not script, fails it at the end.
class TestEnvironment : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the test's folder.
    QString TempPath(const QString &name) const;

    QTemporaryDir tempDir;
    RecordingUserInterface ui;
};
