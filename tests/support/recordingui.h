#pragma once

#include "base/userinterface.h"
#include "register/testref.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records what the core says to the user and answers its questions from a
// script. A question with no scripted answer left fails the running test.
class RecordingUserInterface : public UserInterface
{
public:
    struct Message
    {
        QString text;
        Icon icon;
    };
    void ShowMessage(const QString &text, Icon icon, const QString &caption) override;
    bool AskYesNo(const QString &text, bool defaultYes, const QString &caption) override;
    void SetBusy(bool busy) override;
    void Beep() override { ++beeps; }
    void OpenAnalysis(const TestRef &test) override;

    // Queues the answer to the next question.
    void Answer(bool yes) { answers.append(yes); }
    QStringList MessageTexts() const;
    void Clear();

    QList<Message> messages;
    QStringList questions;
    QList<bool> answers;
    QList<TestRef> analyses;
    int busyDepth = 0;
    int busyCount = 0;
    int beeps = 0;
};
