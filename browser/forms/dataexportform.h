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
    // A file destination's dialog offers suggestedName in folder (empty:
    // the desktop's default folder).
    explicit TExportForm(QWidget *parent = nullptr, const QString &suggestedName = QString(),
                         const QString &folder = QString());

    // The choices after OK.
    ExportChoice Choice() const;
    // The folder of the file chosen, else the folder it was given.
    QString Folder() const { return m_folder; }

    // Runs the dialog modally; nothing when it was cancelled. folder is the
    // one to start the file dialog in and becomes the one a file was chosen in.
    static std::optional<ExportChoice> Choose(QWidget *owner, const QString &suggestedName, QString &folder);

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
    QString m_suggestedName;
    QString m_folder;
};
