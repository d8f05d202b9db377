#pragma once

#include <QDialog>

class QPushButton;

// How to run a test with the computer connection, beside a drawing of the
// ergometer's display.
class TTestHelpForm : public QDialog
{
    Q_OBJECT
public:
    explicit TTestHelpForm(QWidget *parent = nullptr);

    QPushButton *CloseButton = nullptr;
};
