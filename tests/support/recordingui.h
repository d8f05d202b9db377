#pragma once

#include "base/userinterface.h"
#include "register/testref.h"

#include <QList>
#include <QString>
#include <QStringList>

// The user-interface seam for every test, GoogleTest or QtTest: records what
// the program says and asks, and answers its questions from a script.
//
// A test that provokes an error or a warning has to say so: reading the
// messages (Messages, MessageTexts, TakeMessages, ExpectMessage) marks them
// looked at, and Unheeded() lists every error or warning nobody looked at,
// every question without a scripted answer and every answer never asked
// for. The fixtures fail a test whose list is not empty at its end.
class RecordingUserInterface : public UserInterface
{
public:
    struct Message
    {
        QString text;
        Icon icon;
        bool operator==(const Message &) const = default;
    };

    void ShowMessage(const QString &text, Icon icon, const QString &caption) override;
    bool AskYesNo(const QString &text, bool defaultYes, const QString &caption) override;
    int AskChoice(const QString &text, const QStringList &buttons, int defaultChoice, int cancelChoice,
                  const QString &caption) override;
    void SetBusy(bool busy) override;
    void Beep() override { ++m_beeps; }
    void OpenAnalysis(const TestRef &test) override { m_analyses.append(test); }

    // Queues the answers to the next questions.
    void Answer(bool yes) { m_answers.append(yes); }
    void Answer(const QList<bool> &answers) { m_answers += answers; }
    // Queues the button (by its label) chosen at the next AskChoice; a label
    // the question does not offer counts as closing the box.
    void Choose(const QString &button) { m_choices.append(button); }
    // The buttons the choices asked so far offered, one list per question.
    const QList<QStringList> &ChoiceButtons() const { return m_choiceButtons; }

    // The messages shown so far, now looked at.
    QList<Message> Messages();
    QStringList MessageTexts();
    // As Messages, and forgets them: the next read starts afresh.
    QList<Message> TakeMessages();
    // Whether a message with exactly this text was shown; marks it looked at.
    bool ExpectMessage(const QString &text);

    // Every question asked so far, answered or not.
    const QStringList &Questions() const { return m_questions; }
    QStringList TakeQuestions();
    const QList<TestRef> &Analyses() const { return m_analyses; }
    // Busy cursors now shown, and how many were ever shown.
    int BusyDepth() const { return m_busyDepth; }
    int BusyCount() const { return m_busyCount; }
    int Beeps() const { return m_beeps; }

    // One line for each error or warning not looked at, each question
    // without a scripted answer and the answers left over.
    QStringList Unheeded() const;

private:
    struct Shown
    {
        Message message;
        bool seen = false;
    };

    QList<Shown> m_messages;
    QStringList m_questions;
    QStringList m_unanswered;
    QList<bool> m_answers;
    QStringList m_choices;
    QList<QStringList> m_choiceButtons;
    QList<TestRef> m_analyses;
    int m_busyDepth = 0;
    int m_busyCount = 0;
    int m_beeps = 0;
};
