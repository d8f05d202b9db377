#include "register/damagedregister.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace {

// The files SQLite keeps beside a database, by their suffix.
const char *const Companions[] = {"-journal", "-wal", "-shm"};

} // namespace

namespace DamagedRegister {

bool IsDamagedFile(const QString &registerPath)
{
    const QFileInfo info(registerPath);
    return info.isFile() && info.size() > 0;
}

QString AsidePath(const QString &registerPath, const QDateTime &now)
{
    const QString base = registerPath + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString path = base;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n);
    return path;
}

bool RestoreBackup(const QString &registerPath, const QString &backupPath, const QString &asidePath,
                   QString &error)
{
    // The copy is made first under a name of its own, so that a copy that
    // fails leaves the damaged file untouched.
    const QString copy = registerPath + QStringLiteral(".restoring");
    QFile::remove(copy);
    QFile backup(backupPath);
    if (!backup.copy(copy)) {
        error = QCoreApplication::translate("DamagedRegister", "The backup %1 cannot be copied: %2").arg(backupPath, backup.errorString());
        QFile::remove(copy);
        return false;
    }

    std::vector<std::pair<QString, QString>> moved; // from, to
    const auto undo = [&moved] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            QFile::rename(it->second, it->first);
    };
    std::vector<std::pair<QString, QString>> renames{{registerPath, asidePath}};
    for (const char *suffix : Companions) {
        const QString companion = registerPath + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            renames.emplace_back(companion, asidePath + QLatin1String(suffix));
    }
    for (const auto &[from, to] : renames) {
        QFile file(from);
        if (!file.rename(to)) {
            error = QCoreApplication::translate("DamagedRegister", "The damaged register cannot be kept as %1: %2").arg(to, file.errorString());
            undo();
            QFile::remove(copy);
            return false;
        }
        moved.emplace_back(from, to);
    }
    QFile restored(copy);
    if (!restored.rename(registerPath)) {
        error = QCoreApplication::translate("DamagedRegister", "The backup cannot be put in the register's place: %1").arg(restored.errorString());
        undo();
        QFile::remove(copy);
        return false;
    }
    return true;
}

} // namespace DamagedRegister
