#include "app/startup.h"

#include "base/paths.h"
#include "base/settings.h"
#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"
#include "register/damagedregister.h"
#include "register/registerbackup.h"
#include "register/registerconnection.h"
#include "register/registernames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <clocale>
#include <memory>

StartupSpine::StartupSpine(CQelBDataManager &manager, Settings &settings)
    : m_manager(manager)
    , m_settings(settings)
{
}

void StartupSpine::FixFormats(const QLocale &shown)
{
    // The C locale gives "." as decimal and "," as thousand separator
    // whatever the user's locale says; dates are formatted by QelDate alone.
    QLocale::setDefault(shown);
    std::setlocale(LC_NUMERIC, "C");
}

QString StartupSpine::ResolveRegisterPath(Settings &settings, bool store)
{
    const QString override = Paths::RegisterOverride();
    if (!override.isEmpty())
        return override;
    QString path = settings.OptionalPath();
    if (path.isEmpty()) {
        path = Paths::DefaultRegisterPath();
        if (store) {
            settings.SetOptionalPath(path);
            settings.Save();
        }
    }
    return path;
}

StartupSpine::Result StartupSpine::Run()
{
    // The settings file actually in use decides whether this is a first
    // run, not a settings.ini in whatever folder the program was started from.
    Settings &settings = m_settings;
    m_settingsExisted = QFileInfo::exists(settings.Path());
    FixFormats(m_shownLocale);

    auto db = std::make_unique<SqliteConnection>(QString::fromLatin1(RegisterNames::DatabaseName));
    // The default path reaches the settings file only once its folder is
    // there: a refused start writes nothing, so the next start is a first
    // run again.
    m_registerPath = ResolveRegisterPath(settings, false);
    const QString dir = QFileInfo(m_registerPath).absolutePath();
    // A path the register refuses (":memory:", a Windows path) is reported by
    // the open below; Qt would take a ":" path for a resource folder.
    if (SqliteConnection::RefusedPath(m_registerPath).isEmpty() && !QDir(dir).exists()) {
        const QString question = QCoreApplication::translate(
                                     "StartupSpine",
                                     "Directory: \n%1\ndoesn't exist! Would you like to create this directory?")
                                     .arg(dir);
        if (!UI().AskYesNo(question, false))
            return Result{Outcome::Cancelled, QString(), {}};
        if (!QDir().mkpath(dir))
            return Fail(QCoreApplication::translate("StartupSpine", "Cannot create directory: %1").arg(dir));
    }
    ResolveRegisterPath(settings, true);

    while (!db->Open(m_registerPath)) {
        // A refusal or a lock says what is wrong better than the folder
        // being called not valid.
        if (db->LastErrorHasReason())
            return Fail(db->LastError());
        if (!DamagedRegister::IsDamagedFile(m_registerPath))
            return Fail(QCoreApplication::translate("StartupSpine", "Directory: %1 is not valid!").arg(m_registerPath));
        if (!RecoverFromDamage(db->LastError()))
            return Result{Outcome::Failed, db->LastError(), {}};
    }
    // A register given on the command line is used for this run only.
    if (Paths::RegisterOverride().isEmpty())
        settings.SetOptionalPath(m_registerPath);

    m_backups = m_manager.SetDatabase(std::move(db));

    m_paradoxImported = settings.ParadoxImported();
    return Result{Outcome::Opened, QString(), {}};
}

bool StartupSpine::ShouldOfferImport() const
{
    return !m_paradoxImported && QDir(Paths::OldRegisterDir()).exists();
}

bool StartupSpine::RecordImportOffered()
{
    m_settings.SetParadoxImported(true);
    return m_settings.Save();
}

bool StartupSpine::RecoverFromDamage(const QString &reason)
{
    for (;;) {
        const QStringList backups = RegisterBackup::Backups(m_registerPath);
        const QString newest = backups.isEmpty() ? QString() : backups.constLast();
        const QString aside = DamagedRegister::AsidePath(m_registerPath);
        QString text = QCoreApplication::translate("StartupSpine", "The register %1 is damaged and cannot be opened:\n%2")
                           .arg(m_registerPath, reason);
        if (!newest.isEmpty())
            text += QStringLiteral("\n\n")
                    + QCoreApplication::translate("StartupSpine",
                                                  "Restoring the newest backup, %1, keeps the damaged file as %2 "
                                                  "and puts a copy of the backup in its place.")
                          .arg(newest, aside);
        else
            text += QStringLiteral("\n\n") + QCoreApplication::translate("StartupSpine", "It has no backup to restore.");

        QStringList buttons;
        QList<DamageAnswer> answers;
        if (m_chooser) {
            buttons << QCoreApplication::translate("StartupSpine", "Choose Another Register...");
            answers << DamageAnswer::OtherRegister;
        }
        if (!newest.isEmpty()) {
            buttons << QCoreApplication::translate("StartupSpine", "Restore Newest Backup");
            answers << DamageAnswer::NewestBackup;
        }
        buttons << QCoreApplication::translate("StartupSpine", "End Program");
        answers << DamageAnswer::End;
        const int end = static_cast<int>(answers.size()) - 1;
        // Ending is the default: a seam that cannot ask changes no file.
        const int chosen = UI().AskChoice(text, buttons, end, end);

        switch (answers.value(chosen, DamageAnswer::End)) {
        case DamageAnswer::End:
            return false;
        case DamageAnswer::OtherRegister: {
            const QString other = m_chooser(m_registerPath);
            if (other.isEmpty())
                continue; // the dialog was cancelled: the question again
            m_registerPath = other;
            return true;
        }
        case DamageAnswer::NewestBackup: {
            QString error;
            if (DamagedRegister::RestoreBackup(m_registerPath, newest, aside, error))
                return true;
            UI().ShowMessage(error, UserInterface::Icon::Error);
            continue;
        }
        }
    }
}

StartupSpine::Result StartupSpine::Fail(const QString &message)
{
    UI().ShowMessage(message, UserInterface::Icon::Error);
    return Result{Outcome::Failed, message, {}};
}
