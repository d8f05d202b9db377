#pragma once

#include "base/userinterface.h"

#include <QList>
#include <QStringList>

// The user-interface seam for window tests: records every message and
// question and answers questions from a script. A question without a
// scripted answer is answered No and noted in Unexpected.
class ScriptedUserInterface : public UserInterface
{
public:
    struct Message
    {
        QString text;
        Icon icon;
    };

    void ShowMessage(const QString &text, Icon icon, const QString &) override
    {
        Messages.append({text, icon});
    }
    bool AskYesNo(const QString &text, bool, const QString &) override
    {
        Questions.append(text);
        if (Answers.isEmpty()) {
            Unexpected.append(text);
            return false;
        }
        return Answers.takeFirst();
    }
    void SetBusy(bool) override {}
    void Beep() override {}
    void OpenAnalysis(const TestRef &) override {}

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const Message &m : Messages)
            texts << m.text;
        return texts;
    }
    void Clear()
    {
        Messages.clear();
        Questions.clear();
        Answers.clear();
        Unexpected.clear();
    }

    QList<Message> Messages;
    QStringList Questions;
    QList<bool> Answers;
    QStringList Unexpected;
};
