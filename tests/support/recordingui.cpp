#include "support/recordingui.h"

#include "register/cqelbasetest.h"

#include <gtest/gtest.h>

void RecordingUserInterface::ShowMessage(const QString &text, Icon icon, const QString &)
{
    messages.append({text, icon});
}

bool RecordingUserInterface::AskYesNo(const QString &text, bool, const QString &)
{
    questions.append(text);
    if (answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    return answers.takeFirst();
}

void RecordingUserInterface::SetBusy(bool busy)
{
    busyDepth += busy ? 1 : -1;
    if (busy)
        ++busyCount;
}

void RecordingUserInterface::OpenAnalysis(const TestRef &test)
{
    analyses.append(test);
}

QStringList RecordingUserInterface::MessageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts << m.text;
    return texts;
}

void RecordingUserInterface::Clear()
{
    messages.clear();
    questions.clear();
    answers.clear();
    analyses.clear();
    busyCount = 0;
    beeps = 0;
}
