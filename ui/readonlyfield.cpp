#include "ui/readonlyfield.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

TReadOnlyField::TReadOnlyField(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    UseWindowBackground();
    connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry);
}

void TReadOnlyField::UseWindowBackground()
{
    QPalette look = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        look.setColor(group, QPalette::Base, look.color(group, QPalette::Window));
    // Setting the same colours again sends no new palette change.
    if (look != palette())
        setPalette(look);
}

void TReadOnlyField::changeEvent(QEvent *event)
{
    // The base colour set here stays when the palette changes; the window
    // colour it stands for is the new one.
    if (event->type() == QEvent::PaletteChange)
        UseWindowBackground();
    QLineEdit::changeEvent(event);
}

int TReadOnlyField::TextWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // What the style keeps around the text, as QLineEdit lays it out: the
    // frame, the text margins and two pixels a side.
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    const int around = width() - contents.width() + margins.left() + margins.right() + 4;
    return fontMetrics().horizontalAdvance(text()) + 1 + around;
}

QSize TReadOnlyField::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    return {qMax(hint.width(), TextWidth()), hint.height()};
}

QSize TReadOnlyField::minimumSizeHint() const
{
    const QSize hint = QLineEdit::minimumSizeHint();
    return {qMax(hint.width(), TextWidth()), hint.height()};
}
