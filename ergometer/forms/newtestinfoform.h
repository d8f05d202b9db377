#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The end-of-test dialog: supervisor and notes. Its limits count
// characters, and the notes show the room left as the user types, so
// nothing typed is cut when the test is stored.
class TNewTestInfoForm : public QDialog
{
    Q_OBJECT
public:
    TNewTestInfoForm(const QString &supervisor, const QString &additionalInfo, QWidget *parent = nullptr);

    QString Supervisor() const;
    QString AdditionalInfo() const;

    QLineEdit *SupervisorEdit = nullptr;
    QPlainTextEdit *AdditionalInfoMemo = nullptr;
    QLabel *RoomLabel = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SupervisorEdited();
    void AdditionalInfoChanged();
};
