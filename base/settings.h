#pragma once

#include <QString>

#include <array>
#include <memory>

class IniFile;

// The persistent user settings over settings.ini. One instance serves the
// whole run; it is created, and reads the file, on first use. Values change
// in memory and reach the file at the next Save.
class Settings
{
public:
    // The six age limits of the maximum heart rate formulas, set together.
    // 999 in a high limit stands for "H", the highest age possible; -1 in a
    // low limit marks a formula that is not used.
    struct FormulaRanges
    {
        int F1L = 0, F1H = 999, F2L = 0, F2H = 0, F3L = 0, F3H = 0;
        bool operator==(const FormulaRanges &) const = default;
        // Every value is one the settings dialog can store: -1 (unused) or
        // an age from 0 to 999 (its fields hold three digits; 999 is "H").
        bool Valid() const;
    };

    // [Window State] How the user left the main window, restored at the next
    // start: the layouts as Qt saves them (base64), the ids of the open
    // groups and of the selection, the test container's entries and the
    // folder of the last export. Empty or -1 where nothing is kept.
    struct WindowState
    {
        QString geometry;       // the main window's size and position
        QString splitter;       // the browser's splitter
        QString columns;        // the contents list's column widths, by level: "level:w,w,...;..."
        int sortColumn = -1;    // the contents list's sorting
        bool sortDescending = false;
        QString expandedGroups; // group ids, comma separated
        qint64 selectedGroup = -1;
        qint64 selectedPerson = -1;
        QString container;      // the container's tests, "kind:personId:testId" separated by ';'
        QString exportFolder;
        bool operator==(const WindowState &) const = default;
    };

    static Settings &Instance();
    // Replaces the instance by one over the given file (start-up with
    // --settings, tests). The new instance reads the file at once.
    static void Open(const QString &path);

    explicit Settings(const QString &path);
    ~Settings();

    QString Path() const { return m_path; }

    // Reads every key; false when the file could not be read (defaults stay).
    bool Load();
    // Writes every key in the fixed order; shows "Error" and returns false on failure.
    bool Save();

    // [Settings]
    int Com() const { return m_com; }
    void SetCom(int v) { m_com = v; }
    QString UserName() const { return m_userName; }
    bool SetUserName(const QString &v);   // refused above 50 characters
    QString UserPhone() const { return m_userPhone; }
    bool SetUserPhone(const QString &v);  // refused above 30 characters
    FormulaRanges Ranges() const { return m_ranges; }
    void SetRanges(const FormulaRanges &r) { m_ranges = r; }
    QString SupervisorName() const { return m_supervisorName; }
    void SetSupervisorName(const QString &v) { m_supervisorName = v; }
    bool Cooldown() const { return m_cooldown; }
    void SetCooldown(bool v) { m_cooldown = v; }
    bool ParadoxImported() const { return m_paradoxImported; }
    void SetParadoxImported(bool v) { m_paradoxImported = v; }

    // [Database]
    QString Alias() const { return m_alias; }
    void SetAlias(const QString &v) { m_alias = v; }
    QString OptionalPath() const { return m_optionalPath; }
    void SetOptionalPath(const QString &v) { m_optionalPath = v; }

    // [General]
    QString Country() const { return m_country; }
    void SetCountry(const QString &v) { m_country = v; }
    // Metric (SI) or imperial units, stored twice for the older program:
    // as [General] "SI Units" and as [Settings] "SI", both "1" for metric.
    // A file whose two keys disagree is read by "SI Units", the key the
    // settings dialog shows; "SI" counts only when "SI Units" is missing.
    bool MetricUnits() const { return m_metricUnits; }
    void SetMetricUnits(bool metric) { m_metricUnits = metric; }
    bool WelcomingScreen() const { return m_welcomingScreen; }
    void SetWelcomingScreen(bool v) { m_welcomingScreen = v; }
    // The language of the program's texts as a locale name ("en", "fi",
    // "sv"); empty follows the system's locale. Read once at start.
    QString Language() const { return m_language; }
    void SetLanguage(const QString &v) { m_language = v; }

    // [Report] 0 "Standard", 1 "Standard + Graph"
    int ReportType() const { return m_reportType; }
    void SetReportType(int v) { m_reportType = v; }

    // [Astrand Test]
    int SteadyStateHR() const { return m_steadyStateHr; }
    void SetSteadyStateHR(int v) { m_steadyStateHr = v; }

    // [General Test]
    bool BorgOn() const { return m_borgOn; }
    void SetBorgOn(bool v) { m_borgOn = v; }
    bool MetronomOn() const { return m_metronomOn; }
    void SetMetronomOn(bool v) { m_metronomOn = v; }
    bool TagsOn() const { return m_tagsOn; }
    void SetTagsOn(bool v) { m_tagsOn = v; }
    bool AutomaticAstrand() const { return m_automaticAstrand; }
    void SetAutomaticAstrand(bool v) { m_automaticAstrand = v; }
    int AutomaticAstrandLevel() const { return m_automaticAstrandLevel; }
    void SetAutomaticAstrandLevel(int v) { m_automaticAstrandLevel = v; }

    const WindowState &State() const { return m_state; }
    void SetState(const WindowState &state) { m_state = state; }
    // The folder the last export went to (part of the window state).
    QString ExportFolder() const { return m_state.exportFolder; }
    void SetExportFolder(const QString &folder) { m_state.exportFolder = folder; }

    // [Sync] DB1..DB5 (index 0..4) and the last selection.
    QString SyncDB(int index) const { return m_syncDb.at(index); }
    void SetSyncDB(int index, const QString &v) { m_syncDb.at(index) = v; }
    int SyncSelection() const { return m_syncSelection; }
    void SetSyncSelection(int v) { m_syncSelection = v; }

private:
    void SetDefaults();

    QString m_path;
    int m_com;
    bool m_metricUnits;
    QString m_userName;
    QString m_userPhone;
    FormulaRanges m_ranges;
    QString m_supervisorName;
    bool m_cooldown;
    bool m_paradoxImported;
    QString m_alias;
    QString m_optionalPath;
    QString m_country;
    bool m_welcomingScreen;
    QString m_language;
    int m_reportType;
    int m_steadyStateHr;
    bool m_borgOn;
    bool m_metronomOn;
    bool m_tagsOn;
    bool m_automaticAstrand;
    int m_automaticAstrandLevel;
    std::array<QString, 5> m_syncDb;
    int m_syncSelection;
    WindowState m_state;
};
