#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// The command line of one veltra-cli call after the global options:
// "--name value" options, "--flag" switches and positional words.
class CliArgs
{
public:
    CliArgs(const QStringList &words, bool json);

    bool Json() const { return m_json; }
    // Value of --name; empty when absent. Marks the option as used.
    QString Value(const QString &name);
    bool Has(const QString &name);
    // Integer value of --name; false (and a usage error printed) when it is
    // missing or not a number.
    bool IntValue(const QString &name, int &out, bool required = true);
    // The same for a register ID, which is 64-bit.
    bool IntValue(const QString &name, int64_t &out, bool required = true);
    // The options that no command looked at, for the "unknown option" error.
    QStringList Unused() const;
    // Call after reading every option and before acting, so that a command
    // line with a stray word changes nothing: false (and a usage error
    // printed) when some word was not used.
    bool Finish() const;

private:
    QStringList m_words;
    QList<bool> m_used;
    bool m_json;
};

// Exit codes of veltra-cli.
enum CliExit { CliOk = 0, CliFailure = 1, CliUsage = 2 };

// Writes "veltra-cli: <message>" to stderr and returns the exit code.
int CliError(CliExit code, const QString &message);
// Prints a JSON value as one document on stdout.
void CliPrintJson(const QJsonValue &value);
// Prints one tab-separated line on stdout.
void CliPrintRow(const QStringList &fields);
// A JSON value as one field of a tab-separated line: numbers as the
// shortest text that reads back the same, arrays joined with ",", and
// backslash, tab and line breaks in texts escaped as \\, \t, \n, \r.
QString CliText(const QJsonValue &value);
// Named values in the order they are printed.
using CliFields = QList<QPair<QString, QJsonValue>>;
QJsonObject CliObject(const CliFields &fields);
// Prints the fields as one JSON object, or as one "name<TAB>value" line each.
void CliPrintFields(bool json, const CliFields &fields);
// Prints records as one JSON array of objects, or as a header line of the
// keys followed by one tab-separated line per record.
void CliPrintRecords(bool json, const QStringList &keys, const QList<QJsonObject> &records);

class CQelBDataManager;
class Settings;

// What the entry point hands every command: the settings in use and the
// data manager the register is opened into.
struct CliContext
{
    Settings &settings;
    CQelBDataManager &manager;
};

struct CliCommand
{
    QString name;
    QString usage;
    std::function<int(CliArgs &, CliContext &)> run;
};

// Commands register themselves from their own files:
//   VELTRA_CLI_COMMAND(info, "info", "show what the register holds", RunInfo)
class CliRegistry
{
public:
    static bool Add(CliCommand command);
    static const std::vector<CliCommand> &All();
};

#define VELTRA_CLI_COMMAND(id, name, usage, fn) \
    static const bool veltraCli_##id = CliRegistry::Add({QStringLiteral(name), QStringLiteral(usage), fn})
