#include "ui/elidedfield.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

TElidedField::TElidedField(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

void TElidedField::SetFullText(const QString &text)
{
    m_full = text;
    setToolTip(text);
    setAccessibleDescription(text);
    ShowText();
}

void TElidedField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    ShowText();
}

void TElidedField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    ShowText();
}

void TElidedField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    ShowText();
}

void TElidedField::ShowText()
{
    if (hasFocus()) {
        setText(m_full);
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The room QLineEdit gives its text: the contents less the text margins
    // and two pixels a side.
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int room = contents.width() - textMargins().left() - textMargins().right() - 4 - 1;
    setText(fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(room, 0)));
    setCursorPosition(0);
}
