#pragma once

#include <QHash>

#include <array>
#include <QRawFont>
#include <QStringView>

class QFont;

// Whether texts are drawn on one line in a font's own glyphs: no line break
// or other control character, and no character that a fallback font would
// draw (a fallback font has its own ascent and descent). Rows of an item
// view whose texts all are, each with an icon of the view's icon size, are
// of one height: the view may then take the first row's height for every
// row (QTreeView::setUniformRowHeights) instead of measuring each one.
class OneLineTexts
{
public:
    explicit OneLineTexts(const QFont &font);

    bool Fit(QStringView text);

private:
    bool Drawn(char32_t character);
    bool DrawnInOwnFace(char32_t character) const;

    QRawFont m_font;
    // 1 drawn, -1 not, 0 not looked at yet; the others in m_known.
    std::array<signed char, 128> m_ascii{};
    QHash<char32_t, bool> m_known;
};
