#pragma once

#include <QLineEdit>

// A figure the user reads and may copy but not change: a read-only line
// edit the keyboard reaches, with the window's background instead of an
// input field's, and at least as wide as its whole text.
class TReadOnlyField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TReadOnlyField(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int TextWidth() const;
};
