#include "ergometer/forms/datepicker.h"

#include "ui/palettecolours.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace {
const QString Format = QStringLiteral("d.M.yyyy");
}

TDatePicker::TDatePicker(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Edit = new QLineEdit(this);
    // The widest date stays whole however narrow the dialog is made.
    Edit->setMinimumWidth(Edit->fontMetrics().horizontalAdvance(QStringLiteral("28.12.2026 ")) + 12);
    CalendarButton = new QToolButton(this);
    CalendarButton->setArrowType(Qt::DownArrow);
    CalendarButton->setFocusPolicy(Qt::NoFocus);
    row->addWidget(Edit, 1);
    row->addWidget(CalendarButton);
    setFocusProxy(Edit);
    connect(Edit, &QLineEdit::textEdited, this, &TDatePicker::TextEdited);
    // Leaving the field shows the date in force again.
    connect(Edit, &QLineEdit::editingFinished, this, [this] { SetDate(m_date); });
    connect(CalendarButton, &QToolButton::clicked, this, &TDatePicker::ShowCalendar);
    SetDate(QDate::currentDate());
}

QDate TDatePicker::Parse(const QString &text)
{
    const QString t = text.trimmed();
    QDate date = QDate::fromString(t, Format);
    if (!date.isValid()) {
        // A two-digit year is one of this century.
        date = QDate::fromString(t, QStringLiteral("d.M.yy"));
        if (date.isValid())
            date = date.addYears(100);
    }
    return date;
}

void TDatePicker::SetDate(const QDate &date)
{
    ShowValid(true);
    Edit->setText(date.toString(Format));
    if (date == m_date)
        return;
    m_date = date;
    emit DateChanged(date);
}

void TDatePicker::TextEdited(const QString &text)
{
    const QDate date = Parse(text);
    ShowValid(date.isValid());
    if (date.isValid() && date != m_date) {
        m_date = date;
        emit DateChanged(date);
    }
}

void TDatePicker::ShowValid(bool valid)
{
    // A text that is no date in red, readable on the field in any palette.
    QPalette palette;
    if (!valid) {
        palette = Edit->palette();
        palette.setColor(QPalette::Text, PaletteColours::Readable(Qt::red, palette.color(QPalette::Base)));
    }
    Edit->setPalette(palette);
}

void TDatePicker::ShowCalendar()
{
    QMenu menu(this);
    auto *calendar = new QCalendarWidget(&menu);
    calendar->setSelectedDate(m_date);
    auto *action = new QWidgetAction(&menu);
    action->setDefaultWidget(calendar);
    menu.addAction(action);
    connect(calendar, &QCalendarWidget::clicked, &menu, [this, &menu](const QDate &date) {
        SetDate(date);
        menu.close();
    });
    menu.exec(mapToGlobal(QPoint(0, height())));
}
