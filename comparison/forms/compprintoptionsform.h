#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// Asked before a group comparison is printed: whether the table names the
// persons.
class TCompareReportPrintOptionsForm : public QDialog
{
    Q_OBJECT

public:
    explicit TCompareReportPrintOptionsForm(QWidget *parent = nullptr);

    // True when "Show All Names" is chosen.
    bool ShowNames() const;

    QRadioButton *ShowAllNamesButton = nullptr;
    QRadioButton *HideNamesButton = nullptr;
    QPushButton *PrintButton = nullptr; // "&Print"
    QPushButton *CancelButton = nullptr; // "&Cancel"
};
