#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class CQelBDataManager;
class Settings;

// The part of start-up that needs no window: fixed formats, the settings,
// the register path (asking to create its folder), opening the register and
// handing it to the data manager, and the import offer's stored answer. The
// program's start-up (RunStartup) runs it first and carries on with the
// first-run settings dialog, the import offer and the interrupted tests.
class StartupSpine
{
public:
    enum class Outcome {
        Opened,    // the register is open and loaded into the data manager
        Cancelled, // the user declined to create the register's folder
        Failed,    // the folder could not be created or the register not opened
    };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        // Why it failed; already shown to the user through UI().
        QString message;
        // The backups made on the way (the one-time conversion's, an
        // import's), for the main window's status bar.
        QStringList backupsMade;
    };

    // Asks for another register file in place of a damaged one (current
    // is the damaged file); empty when none was chosen.
    using RegisterChooser = std::function<QString(const QString &current)>;

    StartupSpine(CQelBDataManager &manager, Settings &settings);

    // With a chooser, a damaged register offers to open another one.
    void SetRegisterChooser(RegisterChooser chooser) { m_chooser = std::move(chooser); }

    // Runs once; the program ends unless the outcome is Opened.
    Result Run();

    // Whether the settings file existed before start-up (a first run when not).
    bool SettingsExisted() const { return m_settingsExisted; }
    QString RegisterPath() const { return m_registerPath; }
    // The backups opening the register made (the one-time conversion's).
    QStringList BackupsMade() const { return m_backups; }
    // "ParadoxImported" as the settings file had it at start.
    bool ParadoxImported() const { return m_paradoxImported; }
    // The older register was never offered for import and its folder is there.
    bool ShouldOfferImport() const;
    // The import offer was answered (Yes or No): stored in the settings file
    // at once, so that no later start offers it again, whatever happens to
    // this run.
    bool RecordImportOffered();

    // --register FILE, else [Database] "Optional Path", else the default
    // path. With store set, an empty setting receives the default path and
    // the settings are saved at once.
    static QString ResolveRegisterPath(Settings &settings, bool store);
    // The C library's numbers do not follow the user's locale; the default
    // QLocale, which the windows use for the dates and numbers they show,
    // becomes shown (the program's fixed formats unless a language was
    // chosen). What is stored is written in fixed formats either way.
    static void FixFormats(const QLocale &shown = QLocale::c());
    // The default QLocale that Run sets (FixFormats).
    void SetShownLocale(const QLocale &locale) { m_shownLocale = locale; }

private:
    enum class DamageAnswer { OtherRegister, NewestBackup, End };

    Result Fail(const QString &message);
    // The register file is there but SQLite cannot open it: says why and
    // asks what to do. False when the program is to end; true with
    // m_registerPath the register to open next.
    bool RecoverFromDamage(const QString &reason);

    RegisterChooser m_chooser;
    QLocale m_shownLocale = QLocale::c();
    CQelBDataManager &m_manager;
    Settings &m_settings;
    bool m_settingsExisted = false;
    QString m_registerPath;
    QStringList m_backups;
    bool m_paradoxImported = true;
};
