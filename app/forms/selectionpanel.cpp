#include "app/forms/selectionpanel.h"

#include "ui/veltraicons.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int GroupIconLeft = 2;
constexpr int GroupTextLeft = 18;
constexpr int GroupTextMaxWidth = 160;
constexpr int PersonTextGap = 16;

QPoint IconTopLeft(int x, const QRect &panel)
{
    return QPoint(x, panel.top() + (panel.height() - SelectionIconSize) / 2);
}

} // namespace

SelectionPanelLayout LayoutSelectionPanel(const QRect &panel, const QFontMetrics &metrics,
                                          const QString &groupText, const QString &personText)
{
    const QRect r = panel.adjusted(1, 1, 0, 0);
    SelectionPanelLayout layout;
    layout.GroupIcon = IconTopLeft(r.left() + GroupIconLeft, r);

    const int groupLeft = r.left() + GroupTextLeft;
    layout.GroupText = metrics.elidedText(groupText, Qt::ElideRight, GroupTextMaxWidth);
    const int groupWidth = metrics.horizontalAdvance(layout.GroupText);
    layout.GroupTextRect = QRect(groupLeft, r.top(), groupWidth, r.height());

    const int personIconLeft = groupLeft + groupWidth;
    layout.PersonIcon = IconTopLeft(personIconLeft, r);
    const int personLeft = personIconLeft + PersonTextGap;
    if (personLeft >= r.right())
        return layout;
    layout.PersonShown = true;
    layout.PersonTextRect = QRect(QPoint(personLeft, r.top()), QPoint(r.right(), r.bottom()));
    layout.PersonText = metrics.elidedText(personText, Qt::ElideRight, layout.PersonTextRect.width());
    return layout;
}

TSelectionPanel::TSelectionPanel(QWidget *parent)
    : QWidget(parent)
{
    setMinimumWidth(500);
    setMinimumHeight(SelectionIconSize + 4);
}

void TSelectionPanel::SetTexts(const QString &groupText, const QString &personText)
{
    m_groupText = groupText;
    m_personText = personText;
    update();
}

void TSelectionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_panelRect = rect();
    painter.fillRect(m_panelRect, palette().button());
    painter.setPen(palette().color(QPalette::ButtonText));
    const SelectionPanelLayout layout =
        LayoutSelectionPanel(m_panelRect, fontMetrics(), m_groupText, m_personText);
    const QSize iconSize(SelectionIconSize, SelectionIconSize);
    painter.drawPixmap(layout.GroupIcon, VeltraIcons::Icon(QStringLiteral("group")).pixmap(iconSize));
    painter.drawText(layout.GroupTextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     layout.GroupText);
    painter.drawPixmap(layout.PersonIcon, VeltraIcons::Icon(QStringLiteral("person")).pixmap(iconSize));
    if (layout.PersonShown)
        painter.drawText(layout.PersonTextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         layout.PersonText);
}
