#pragma once

#include "analysis/testexport.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QSpinBox;

// The small dialog in which the user chooses where a test's data go and which
// part of the recording is exported. The caller writes the export.
class TExportForm : public QDialog
{
    Q_OBJECT

public:
    explicit TExportForm(QWidget *parent = nullptr);

    // The choices after OK. A file destination whose file dialog was
    // cancelled has an empty file name, and the caller exports nothing.
    ExportChoice Choice() const;

    // Runs the dialog modally; nothing when it was cancelled.
    static std::optional<ExportChoice> Choose(QWidget *owner);

    QGroupBox *exportRadioGroup = nullptr;
    QButtonGroup *exportButtons = nullptr; // 0 Clipboard, 1 Text File, 2 Excel File
    QGroupBox *TimeRadioGroup = nullptr;
    QButtonGroup *timeButtons = nullptr; // 0 Whole Test, 1 Chart's Limits, 2 Custom Period:
    QSpinBox *MinUpDown = nullptr;
    QSpinBox *MaxUpDown = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

private:
    void OKButtonClick();

    QString m_fileName;
};
