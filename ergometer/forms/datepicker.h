#pragma once

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A date field that takes a date typed whole ("24.12.2026", "24.12.26")
// as well as one picked from its drop-down calendar. A text that is not a
// date is shown in red and leaves the date as it was.
class TDatePicker : public QWidget
{
    Q_OBJECT
public:
    explicit TDatePicker(QWidget *parent = nullptr);

    QDate Date() const { return m_date; }
    void SetDate(const QDate &date);

    // The date a text stands for; invalid when it stands for none.
    static QDate Parse(const QString &text);

    QLineEdit *Edit = nullptr;
    QToolButton *CalendarButton = nullptr;

signals:
    void DateChanged(const QDate &date);

private:
    void TextEdited(const QString &text);
    // Back to the palette's text colour, or red for a text that is no date.
    void ShowValid(bool valid);
    void ShowCalendar();

    QDate m_date;
};
