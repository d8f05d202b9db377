#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class CQelGroup;

// The dialog in which a group is entered or changed. It never touches the
// register: its controller shows a record, runs it and copies the entries
// back on OK.
class TEditGroupForm : public QDialog
{
    Q_OBJECT

public:
    explicit TEditGroupForm(QWidget *parent = nullptr);

    void LoadFromGroup(const CQelGroup &group);
    // Copies the entries unchanged into the record; always succeeds.
    bool StoreToGroup(CQelGroup &group) const;

    QGroupBox *GeneralGroupBox = nullptr;
    QLineEdit *NameEdit = nullptr;
    QPlainTextEdit *AddInfoMemo = nullptr;
    QGroupBox *ContactPersonGroupBox = nullptr;
    QLineEdit *FNameEdit = nullptr;
    QLineEdit *LNameEdit = nullptr;
    QLineEdit *PhoneEdit = nullptr;
    QLineEdit *EMailEdit = nullptr;
    QToolButton *MailButton = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

private:
    void OKButtonClick();
};
