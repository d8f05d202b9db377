#pragma once

#include <QString>

#include <cstdio>

// The progress of a transfer or an import as text: on a terminal one line
// that is rewritten in place, with a bar when a position is known;
// otherwise one plain line per step, for logs and pipes.
class CTextProgress
{
public:
    explicit CTextProgress(std::FILE *out = stderr);
    ~CTextProgress();
    CTextProgress(const CTextProgress &) = delete;
    CTextProgress &operator=(const CTextProgress &) = delete;

    // A new step; the bar starts over.
    void Text(const QString &text);
    void Bar(int position, int maximum);

private:
    void Show();

    std::FILE *m_out;
    bool m_terminal;
    QString m_text;
    int m_position = -1;
    int m_maximum = 0;
    bool m_shown = false;
};
