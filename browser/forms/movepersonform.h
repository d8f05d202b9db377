#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QListWidget;
class QPushButton;

// Asks which group a person goes to: the groups on offer in a list, the
// first one chosen. Enter or a double-click takes the chosen group, Escape
// or Cancel none.
class TMovePersonForm : public QDialog
{
    Q_OBJECT

public:
    TMovePersonForm(const QString &personName, const QStringList &groupNames, QWidget *parent = nullptr);

    // The number of the chosen group in groupNames, or none.
    std::optional<int> ChosenGroup() const;

    // Runs the dialog; the number of the group taken, or none when it was
    // cancelled.
    static std::optional<int> Choose(const QString &personName, const QStringList &groupNames, QWidget *parent);

    QListWidget *GroupList = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
};
