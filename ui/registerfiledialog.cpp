#include "ui/registerfiledialog.h"

#include "base/stringtable.h"

#include <QFileDialog>
#include <QFileInfo>

QString ChooseRegisterFile(QWidget *parent, const QString &current)
{
    QFileDialog dialog(parent, LoadStr(Str::LoadDatabaseTitle), QFileInfo(current).absolutePath(),
                       LoadStr(Str::DatabaseFiles) + QStringLiteral(" (*.s3db)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("s3db"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
