#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QFontMetrics;

// Where the parts of the database selection panel go: the group icon and
// text, then the person icon and text, all on one line.
struct SelectionPanelLayout
{
    QPoint GroupIcon;
    QRect GroupTextRect;
    QString GroupText;   // cut with an ellipsis when longer than its box
    QPoint PersonIcon;
    bool PersonShown = false;
    QRect PersonTextRect;
    QString PersonText;
};

inline constexpr int SelectionIconSize = 16;

SelectionPanelLayout LayoutSelectionPanel(const QRect &panel, const QFontMetrics &metrics,
                                          const QString &groupText, const QString &personText);

// The painted panel of the main window's status bar that names the selected
// group and person.
class TSelectionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TSelectionPanel(QWidget *parent = nullptr);

    void SetTexts(const QString &groupText, const QString &personText);
    // The rectangle of the last paint.
    QRect PanelRect() const { return m_panelRect; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_groupText;
    QString m_personText;
    QRect m_panelRect;
};
