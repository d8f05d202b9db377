#include "support/recordingui.h"

void RecordingUserInterface::ShowMessage(const QString &text, Icon icon, const QString &)
{
    m_messages.append(Shown{{text, icon}});
}

bool RecordingUserInterface::AskYesNo(const QString &text, bool, const QString &)
{
    m_questions.append(text);
    if (m_answers.isEmpty()) {
        m_unanswered.append(text);
        return false;
    }
    return m_answers.takeFirst();
}

int RecordingUserInterface::AskChoice(const QString &text, const QStringList &buttons, int, int cancelChoice,
                                      const QString &)
{
    m_questions.append(text);
    m_choiceButtons.append(buttons);
    if (m_choices.isEmpty()) {
        m_unanswered.append(text);
        return cancelChoice;
    }
    const int chosen = buttons.indexOf(m_choices.takeFirst());
    return chosen < 0 ? cancelChoice : chosen;
}

void RecordingUserInterface::SetBusy(bool busy)
{
    m_busyDepth += busy ? 1 : -1;
    if (busy)
        ++m_busyCount;
}

QList<RecordingUserInterface::Message> RecordingUserInterface::Messages()
{
    QList<Message> messages;
    for (Shown &shown : m_messages) {
        shown.seen = true;
        messages.append(shown.message);
    }
    return messages;
}

QStringList RecordingUserInterface::MessageTexts()
{
    QStringList texts;
    for (const Message &m : Messages())
        texts << m.text;
    return texts;
}

QList<RecordingUserInterface::Message> RecordingUserInterface::TakeMessages()
{
    const QList<Message> messages = Messages();
    m_messages.clear();
    return messages;
}

bool RecordingUserInterface::ExpectMessage(const QString &text)
{
    bool found = false;
    for (Shown &shown : m_messages) {
        if (shown.message.text == text)
            found = shown.seen = true;
    }
    return found;
}

QStringList RecordingUserInterface::TakeQuestions()
{
    QStringList questions;
    questions.swap(m_questions);
    return questions;
}

QStringList RecordingUserInterface::Unheeded() const
{
    QStringList lines;
    for (const Shown &shown : m_messages) {
        const Icon icon = shown.message.icon;
        if (!shown.seen && (icon == Icon::Error || icon == Icon::Warning))
            lines << QStringLiteral("%1 not looked at: %2")
                         .arg(icon == Icon::Error ? QStringLiteral("error") : QStringLiteral("warning"),
                              shown.message.text);
    }
    for (const QString &question : m_unanswered)
        lines << QStringLiteral("question without a scripted answer: ") + question;
    if (!m_answers.isEmpty())
        lines << QStringLiteral("%1 scripted answer(s) never asked for").arg(m_answers.size());
    if (!m_choices.isEmpty())
        lines << QStringLiteral("scripted choice(s) never asked for: ") + m_choices.join(QStringLiteral(", "));
    return lines;
}
