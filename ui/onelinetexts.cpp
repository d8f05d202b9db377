#include "ui/onelinetexts.h"

#include <QFont>

OneLineTexts::OneLineTexts(const QFont &font)
    : m_font(QRawFont::fromFont(font))
{
}

bool OneLineTexts::Fit(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(char16_t(character), text[++i].unicode());
        if (!Drawn(character))
            return false;
    }
    return true;
}

bool OneLineTexts::Drawn(char32_t character)
{
    if (character < m_ascii.size()) {
        signed char &known = m_ascii[character];
        if (known == 0)
            known = DrawnInOwnFace(character) ? 1 : -1;
        return known > 0;
    }
    auto found = m_known.constFind(character);
    if (found == m_known.constEnd())
        found = m_known.insert(character, DrawnInOwnFace(character));
    return *found;
}

bool OneLineTexts::DrawnInOwnFace(char32_t character) const
{
    // Latin and the characters common to all scripts are drawn with the
    // font's own face where it has them; another script may be given
    // another face even where this one has the character.
    const QChar::Script script = QChar::script(character);
    if (script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited)
        return false;
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return m_font.isValid() && m_font.supportsCharacter(character);
    }
}
