#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Help > About: the product's name, picture and version.
class TAboutBoxForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBoxForm(QWidget *parent = nullptr);

    // "Version " and the program's version.
    static QString VersionText();

    QLabel *BikeImage = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QPushButton *OKButton = nullptr;
};
