#pragma once

#include <QString>

class QWidget;

// The file dialog that chooses a register file, starting in the folder of
// `current`; an empty text when the user cancels.
QString ChooseRegisterFile(QWidget *parent, const QString &current);
