#include "base/settings.h"

#include "base/inifile.h"
#include "base/paths.h"
#include "base/stringtable.h"
#include "base/userinterface.h"

#include <QCoreApplication>
#include <QDir>

namespace {

std::unique_ptr<Settings> instance;

constexpr int MaxUserName = 50;
constexpr int MaxUserPhone = 30;

const QString SettingsSection = QStringLiteral("Settings");
const QString DatabaseSection = QStringLiteral("Database");
const QString GeneralSection = QStringLiteral("General");
const QString ReportSection = QStringLiteral("Report");
const QString AstrandSection = QStringLiteral("Astrand Test");
const QString GeneralTestSection = QStringLiteral("General Test");
const QString SyncSection = QStringLiteral("Sync");
const QString StateSection = QStringLiteral("Window State");

QString SyncKey(int index)
{
    return QStringLiteral("DB%1").arg(index + 1);
}

} // namespace

bool Settings::FormulaRanges::Valid() const
{
    for (const int v : {F1L, F1H, F2L, F2H, F3L, F3H}) {
        if (v < -1 || v > 999)
            return false;
    }
    return true;
}

Settings &Settings::Instance()
{
    if (!instance)
        instance = std::make_unique<Settings>(Paths::SettingsFile());
    return *instance;
}

void Settings::Open(const QString &path)
{
    instance = std::make_unique<Settings>(path);
}

Settings::Settings(const QString &path)
    : m_path(path)
{
    SetDefaults();
    Load();
}

Settings::~Settings() = default;

void Settings::SetDefaults()
{
    m_com = 1;
    m_metricUnits = true;
    m_userName.clear();
    m_userPhone.clear();
    m_ranges = FormulaRanges{};
    m_supervisorName.clear();
    m_cooldown = false;
    m_paradoxImported = true;
    m_alias = QStringLiteral("QelDB20");
    m_optionalPath.clear();
    m_country = QStringLiteral("Finland");
    m_welcomingScreen = true;
    m_language.clear();
    m_reportType = 0;
    m_steadyStateHr = 4;
    m_borgOn = true;
    m_metronomOn = true;
    m_tagsOn = false;
    m_automaticAstrand = true;
    m_automaticAstrandLevel = 1;
    m_syncDb.fill(QString());
    m_syncSelection = -1;
    m_state = WindowState{};
}

bool Settings::Load()
{
    IniFile ini(m_path);
    if (!ini.Load())
        return false;
    // A key the file does not hold takes its default, not the value in memory.
    SetDefaults();
    m_com = ini.ReadInteger(SettingsSection, QStringLiteral("Com"), m_com);
    m_metricUnits = ini.ReadBool(SettingsSection, QStringLiteral("SI"), m_metricUnits);
    m_userName = ini.ReadString(SettingsSection, QStringLiteral("UserName"), m_userName);
    m_userPhone = ini.ReadString(SettingsSection, QStringLiteral("UserPhone"), m_userPhone);
    m_ranges.F1L = ini.ReadInteger(SettingsSection, QStringLiteral("F1L"), m_ranges.F1L);
    m_ranges.F1H = ini.ReadInteger(SettingsSection, QStringLiteral("F1H"), m_ranges.F1H);
    m_ranges.F2L = ini.ReadInteger(SettingsSection, QStringLiteral("F2L"), m_ranges.F2L);
    m_ranges.F2H = ini.ReadInteger(SettingsSection, QStringLiteral("F2H"), m_ranges.F2H);
    m_ranges.F3L = ini.ReadInteger(SettingsSection, QStringLiteral("F3L"), m_ranges.F3L);
    m_ranges.F3H = ini.ReadInteger(SettingsSection, QStringLiteral("F3H"), m_ranges.F3H);
    // A hand-edited file may hold any integer; such ranges are not used.
    if (!m_ranges.Valid())
        m_ranges = FormulaRanges{};
    m_supervisorName = ini.ReadString(SettingsSection, QStringLiteral("SupervisorName"), m_supervisorName);
    m_cooldown = ini.ReadBool(SettingsSection, QStringLiteral("Cooldown"), m_cooldown);
    m_paradoxImported = ini.ReadBool(SettingsSection, QStringLiteral("ParadoxImported"), m_paradoxImported);

    m_alias = ini.ReadString(DatabaseSection, QStringLiteral("Alias"), m_alias);
    m_optionalPath = ini.ReadString(DatabaseSection, QStringLiteral("Optional Path"), m_optionalPath);

    m_country = ini.ReadString(GeneralSection, QStringLiteral("Country"), m_country);
    // "SI Units" decides where the file has it; "SI" read above stands otherwise.
    m_metricUnits = ini.ReadBool(GeneralSection, QStringLiteral("SI Units"), m_metricUnits);
    m_welcomingScreen = ini.ReadBool(GeneralSection, QStringLiteral("Welcoming Screen"), m_welcomingScreen);
    m_language = ini.ReadString(GeneralSection, QStringLiteral("Language"), m_language);

    m_reportType = ini.ReadInteger(ReportSection, QStringLiteral("Type"), m_reportType);

    m_steadyStateHr = ini.ReadInteger(AstrandSection, QStringLiteral("Steady State HR"), m_steadyStateHr);

    m_borgOn = ini.ReadBool(GeneralTestSection, QStringLiteral("Borg On"), m_borgOn);
    m_metronomOn = ini.ReadBool(GeneralTestSection, QStringLiteral("Metronom On"), m_metronomOn);
    m_tagsOn = ini.ReadBool(GeneralTestSection, QStringLiteral("Tags On"), m_tagsOn);
    m_automaticAstrand = ini.ReadBool(GeneralTestSection, QStringLiteral("Automatic Astrand"), m_automaticAstrand);
    m_automaticAstrandLevel = ini.ReadInteger(GeneralTestSection, QStringLiteral("Automatic Astrand Level"),
                                              m_automaticAstrandLevel);

    for (int i = 0; i < int(m_syncDb.size()); ++i)
        m_syncDb[size_t(i)] = ini.ReadString(SyncSection, SyncKey(i), m_syncDb[size_t(i)]);
    m_syncSelection = ini.ReadInteger(SyncSection, QStringLiteral("Sync Selection"), m_syncSelection);

    const auto readId = [&ini](const QString &key, qint64 def) {
        bool ok = false;
        const qint64 id = ini.ReadString(StateSection, key, QString()).toLongLong(&ok);
        return ok ? id : def;
    };
    WindowState &st = m_state;
    st.geometry = ini.ReadString(StateSection, QStringLiteral("Geometry"), st.geometry);
    st.splitter = ini.ReadString(StateSection, QStringLiteral("Splitter"), st.splitter);
    st.columns = ini.ReadString(StateSection, QStringLiteral("Columns"), st.columns);
    st.sortColumn = ini.ReadInteger(StateSection, QStringLiteral("Sort Column"), st.sortColumn);
    st.sortDescending = ini.ReadBool(StateSection, QStringLiteral("Sort Descending"), st.sortDescending);
    st.expandedGroups = ini.ReadString(StateSection, QStringLiteral("Expanded Groups"), st.expandedGroups);
    st.selectedGroup = readId(QStringLiteral("Selected Group"), st.selectedGroup);
    st.selectedPerson = readId(QStringLiteral("Selected Person"), st.selectedPerson);
    st.container = ini.ReadString(StateSection, QStringLiteral("Container"), st.container);
    st.exportFolder = ini.ReadString(StateSection, QStringLiteral("Export Folder"), st.exportFolder);
    return true;
}

bool Settings::Save()
{
    // Start from the file as it is now, so that sections and keys this
    // program does not know survive the save.
    IniFile ini(m_path);
    bool ok = ini.Load();
    QString reason;
    if (ok) {
        ini.WriteInteger(SettingsSection, QStringLiteral("Com"), m_com);
        ini.WriteBool(SettingsSection, QStringLiteral("SI"), m_metricUnits);
        ini.WriteString(SettingsSection, QStringLiteral("UserName"), m_userName);
        ini.WriteString(SettingsSection, QStringLiteral("UserPhone"), m_userPhone);
        ini.WriteInteger(SettingsSection, QStringLiteral("F1L"), m_ranges.F1L);
        ini.WriteInteger(SettingsSection, QStringLiteral("F1H"), m_ranges.F1H);
        ini.WriteInteger(SettingsSection, QStringLiteral("F2L"), m_ranges.F2L);
        ini.WriteInteger(SettingsSection, QStringLiteral("F2H"), m_ranges.F2H);
        ini.WriteInteger(SettingsSection, QStringLiteral("F3L"), m_ranges.F3L);
        ini.WriteInteger(SettingsSection, QStringLiteral("F3H"), m_ranges.F3H);
        ini.WriteString(SettingsSection, QStringLiteral("SupervisorName"), m_supervisorName);
        ini.WriteBool(SettingsSection, QStringLiteral("Cooldown"), m_cooldown);
        ini.WriteBool(SettingsSection, QStringLiteral("ParadoxImported"), m_paradoxImported);

        ini.WriteString(DatabaseSection, QStringLiteral("Alias"), m_alias);
        ini.WriteString(DatabaseSection, QStringLiteral("Optional Path"), m_optionalPath);

        ini.WriteString(GeneralSection, QStringLiteral("Country"), m_country);
        ini.WriteBool(GeneralSection, QStringLiteral("SI Units"), m_metricUnits);
        ini.WriteBool(GeneralSection, QStringLiteral("Welcoming Screen"), m_welcomingScreen);
        // Written once chosen: a file that never had a language stays as it was.
        if (!m_language.isEmpty() || ini.HasValue(GeneralSection, QStringLiteral("Language")))
            ini.WriteString(GeneralSection, QStringLiteral("Language"), m_language);

        ini.WriteInteger(ReportSection, QStringLiteral("Type"), m_reportType);

        ini.WriteInteger(AstrandSection, QStringLiteral("Steady State HR"), m_steadyStateHr);

        ini.WriteBool(GeneralTestSection, QStringLiteral("Borg On"), m_borgOn);
        ini.WriteBool(GeneralTestSection, QStringLiteral("Metronom On"), m_metronomOn);
        ini.WriteBool(GeneralTestSection, QStringLiteral("Tags On"), m_tagsOn);
        ini.WriteInteger(GeneralTestSection, QStringLiteral("Automatic Astrand"), m_automaticAstrand ? 1 : 0);
        ini.WriteInteger(GeneralTestSection, QStringLiteral("Automatic Astrand Level"), m_automaticAstrandLevel);

        for (int i = 0; i < int(m_syncDb.size()); ++i)
            ini.WriteString(SyncSection, SyncKey(i), m_syncDb[size_t(i)]);
        ini.WriteInteger(SyncSection, QStringLiteral("Sync Selection"), m_syncSelection);

        // Written once there is something to keep, then always, so that a
        // state put back to nothing is saved too.
        const WindowState &st = m_state;
        if (st != WindowState{} || ini.HasValue(StateSection, QStringLiteral("Geometry"))) {
            ini.WriteString(StateSection, QStringLiteral("Geometry"), st.geometry);
            ini.WriteString(StateSection, QStringLiteral("Splitter"), st.splitter);
            ini.WriteString(StateSection, QStringLiteral("Columns"), st.columns);
            ini.WriteInteger(StateSection, QStringLiteral("Sort Column"), st.sortColumn);
            ini.WriteBool(StateSection, QStringLiteral("Sort Descending"), st.sortDescending);
            ini.WriteString(StateSection, QStringLiteral("Expanded Groups"), st.expandedGroups);
            ini.WriteString(StateSection, QStringLiteral("Selected Group"), QString::number(st.selectedGroup));
            ini.WriteString(StateSection, QStringLiteral("Selected Person"), QString::number(st.selectedPerson));
            ini.WriteString(StateSection, QStringLiteral("Container"), st.container);
            ini.WriteString(StateSection, QStringLiteral("Export Folder"), st.exportFolder);
        }
        ok = ini.Save(&reason);
    }
    if (!ok && !reason.isEmpty())
        UI().ShowMessage(LoadStr(Str::DataNotWritten).arg(QDir::toNativeSeparators(m_path), reason), UserInterface::Icon::Error);
    else if (!ok)
        UI().ShowMessage(QCoreApplication::translate("Settings", "Error"), UserInterface::Icon::Error);
    return ok;
}

bool Settings::SetUserName(const QString &v)
{
    if (v.size() > MaxUserName)
        return false;
    m_userName = v;
    return true;
}

bool Settings::SetUserPhone(const QString &v)
{
    if (v.size() > MaxUserPhone)
        return false;
    m_userPhone = v;
    return true;
}
