#include "maintenance/textprogress.h"

#include <unistd.h>

namespace {

constexpr int BarWidth = 30;

} // namespace

CTextProgress::CTextProgress(std::FILE *out) : m_out(out), m_terminal(isatty(fileno(out)) == 1) {}

CTextProgress::~CTextProgress()
{
    if (m_terminal && m_shown)
        std::fputc('\n', m_out);
}

void CTextProgress::Text(const QString &text)
{
    m_text = text;
    m_position = -1;
    m_maximum = 0;
    Show();
}

void CTextProgress::Bar(int position, int maximum)
{
    m_position = position;
    m_maximum = maximum;
    Show();
}

void CTextProgress::Show()
{
    QString line = m_text;
    if (m_position >= 0 && m_maximum > 0) {
        const int filled = qBound(0, m_position * BarWidth / m_maximum, BarWidth);
        if (m_terminal)
            line += QStringLiteral(" [") + QString(filled, QLatin1Char('#'))
                    + QString(BarWidth - filled, QLatin1Char(' ')) + QLatin1Char(']');
        line += QStringLiteral(" %1/%2").arg(m_position).arg(m_maximum);
    }
    const QByteArray bytes = line.toLocal8Bit();
    if (m_terminal)
        std::fprintf(m_out, "\r\033[K%s", bytes.constData()); // rewrite the line in place
    else
        std::fprintf(m_out, "%s\n", bytes.constData());
    std::fflush(m_out);
    m_shown = true;
}
