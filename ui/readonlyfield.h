#pragma once

#include <QLineEdit>

// A figure the user reads and may copy but not change: a read-only line
// edit the keyboard reaches, with the window's background instead of an
// input field's (also after the desktop's palette changes), and at least
// as wide as its whole text.
class TReadOnlyField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TReadOnlyField(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window's background behind the text, in the palette in force.
    void UseWindowBackground();
    int TextWidth() const;
};
