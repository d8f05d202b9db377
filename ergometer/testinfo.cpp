#include "ergometer/testinfo.h"

namespace TestInfo {

int CharacterCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

QString CutToCharacters(const QString &text, int characters)
{
    qsizetype i = 0;
    for (int count = 0; i < text.size() && count < characters; ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return text.left(i);
}

} // namespace TestInfo
