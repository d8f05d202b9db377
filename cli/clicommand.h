#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCommandLineParser;
class QTemporaryDir;

// The options of one veltra-cli call after its command, as the command's
// parser read them. Every option a command takes is declared with the
// command, so the parser refuses an unknown option or a stray word before
// the command runs.
class CliArgs
{
public:
    CliArgs(const QCommandLineParser &parser, bool json) : m_parser(parser), m_json(json) {}

    bool Json() const { return m_json; }
    // Value of --name; empty when absent.
    QString Value(const QString &name) const;
    bool Has(const QString &name) const;
    // Integer value of --name; false (and a usage error printed) when it is
    // missing or not a number.
    bool IntValue(const QString &name, int &out, bool required = true) const;
    // The same for a register ID, which is 64-bit.
    bool IntValue(const QString &name, int64_t &out, bool required = true) const;

private:
    const QCommandLineParser &m_parser;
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
// A register date (a day count) as ISO 8601 local time, "2023-04-19T16:08:30";
// empty when the value is no date.
QString CliIsoDateTime(double value);
// The calendar day of a register date, "1980-05-01".
QString CliIsoDate(double value);
// Prints the fields as one JSON object, or as one "name<TAB>value" line each.
void CliPrintFields(bool json, const CliFields &fields);
// Prints records as one JSON array of objects, or as a header line of the
// keys followed by one tab-separated line per record.
void CliPrintRecords(bool json, const QStringList &keys, const QList<QJsonObject> &records);

// Where a command writes a file: the path given, or for "-" a file in a
// temporary folder whose bytes go to standard output once it is written, so
// that every writer that takes a path can write to a pipe.
class CliOutput
{
public:
    // fileName: the temporary file's name, whose suffix some writers heed.
    CliOutput(const QString &path, const QString &fileName);
    ~CliOutput();
    CliOutput(const CliOutput &) = delete;
    CliOutput &operator=(const CliOutput &) = delete;

    bool ToStdout() const { return m_dir != nullptr; }
    // The file to write.
    QString Path() const { return m_path; }
    // Copies a written temporary file to standard output; false after
    // printing why. Nothing to do for a named file.
    bool Deliver() const;

private:
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_dir;
};

class CQelBDataManager;
class Settings;

// What the entry point hands every command: the settings in use and the
// data manager the register is opened into.
struct CliContext
{
    Settings &settings;
    CQelBDataManager &manager;
};

// One option of a command: a switch when valueName is null. The
// description is translated when the help is shown.
struct CliOption
{
    const char *name;
    const char *valueName;
    const char *description;
};

struct CliCommand
{
    QString name;
    QString usage;
    std::function<int(CliArgs &, CliContext &)> run;
    std::vector<CliOption> options;
};

// Commands register themselves from their own files, with their options:
//   VELTRA_CLI_COMMAND(tests, "tests", "tests --person ID   the person's tests", RunTests,
//                      CliOption{"person", "ID", QT_TRANSLATE_NOOP("veltra-cli", "the person")})
class CliRegistry
{
public:
    static bool Add(CliCommand command);
    static const std::vector<CliCommand> &All();
};

#define VELTRA_CLI_COMMAND(id, name, usage, fn, ...) \
    static const bool veltraCli_##id =                 \
        CliRegistry::Add({QStringLiteral(name), QStringLiteral(usage), fn, {__VA_ARGS__}})

// The whole call: the global options, the command and its options. Returns
// the exit code. handOver, when given, answers what this program cannot: the
// listing of every command, and a command it does not carry.
int CliMain(const QStringList &arguments, const std::function<int(const CliCommand &, CliArgs &)> &run,
            const std::function<int()> &handOver = {});
