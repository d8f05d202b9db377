#include "cli/clicommand.h"

#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "base/paths.h"
#include "base/qeldate.h"
#include "base/version.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

QString CliArgs::Value(const QString &name) const
{
    return m_parser.value(name);
}

bool CliArgs::Has(const QString &name) const
{
    return m_parser.isSet(name);
}

bool CliArgs::IntValue(const QString &name, int &out, bool required) const
{
    int64_t value = out;
    if (!IntValue(name, value, required))
        return false;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        CliError(CliUsage, QStringLiteral("--%1 is out of range: %2").arg(name).arg(value));
        return false;
    }
    out = int(value);
    return true;
}

bool CliArgs::IntValue(const QString &name, int64_t &out, bool required) const
{
    if (!Has(name)) {
        if (required)
            CliError(CliUsage, QStringLiteral("--%1 is required").arg(name));
        return !required;
    }
    const QString text = Value(name);
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) {
        CliError(CliUsage, QStringLiteral("--%1 takes a number, not '%2'").arg(name, text));
        return false;
    }
    out = v;
    return true;
}

int CliError(CliExit code, const QString &message)
{
    std::fprintf(stderr, "veltra-cli: %s\n", qPrintable(message));
    return code;
}

void CliPrintJson(const QJsonValue &value)
{
    QJsonDocument doc = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    const QByteArray text = doc.toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
}

void CliPrintRow(const QStringList &fields)
{
    std::printf("%s\n", fields.join(QLatin1Char('\t')).toUtf8().constData());
}

QString CliText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        // Whole numbers in digits (an ID of 3000000000, 100000 grams), not as 3e+09.
        const double number = value.toDouble();
        constexpr double ExactIntegers = 9007199254740992.0; // 2^53
        if (std::trunc(number) == number && std::abs(number) <= ExactIntegers)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::String: {
        // One record per line: line breaks and tabs in texts are escaped.
        QString text = value.toString();
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        return text;
    }
    case QJsonValue::Array: {
        QStringList items;
        for (const QJsonValue &v : value.toArray())
            items << CliText(v);
        return items.join(QLatin1Char(','));
    }
    default:
        return QString();
    }
}

CliOutput::CliOutput(const QString &path, const QString &fileName) : m_path(path)
{
    if (path != QLatin1String("-"))
        return;
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(fileName);
}

CliOutput::~CliOutput() = default;

bool CliOutput::Deliver() const
{
    if (!ToStdout())
        return true;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        CliError(CliFailure, QStringLiteral("cannot read %1: %2").arg(m_path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) || std::fflush(stdout) != 0) {
        CliError(CliFailure, QStringLiteral("cannot write to standard output"));
        return false;
    }
    return true;
}

QString CliIsoDateTime(double value)
{
    return QelDate::Format(QStringLiteral("yyyy-mm-dd'T'hh:nn:ss"), value);
}

QString CliIsoDate(double value)
{
    return QelDate::Format(QStringLiteral("yyyy-mm-dd"), value);
}

QJsonObject CliObject(const CliFields &fields)
{
    QJsonObject object;
    for (const auto &f : fields)
        object.insert(f.first, f.second);
    return object;
}

void CliPrintFields(bool json, const CliFields &fields)
{
    if (json) {
        CliPrintJson(CliObject(fields));
        return;
    }
    for (const auto &f : fields)
        CliPrintRow({f.first, CliText(f.second)});
}

void CliPrintRecords(bool json, const QStringList &keys, const QList<QJsonObject> &records)
{
    if (json) {
        QJsonArray array;
        for (const QJsonObject &r : records)
            array.append(r);
        CliPrintJson(array);
        return;
    }
    CliPrintRow(keys);
    for (const QJsonObject &r : records) {
        QStringList fields;
        for (const QString &key : keys)
            fields << CliText(r.value(key));
        CliPrintRow(fields);
    }
}

bool CliRegistry::Add(CliCommand command)
{
    auto &all = const_cast<std::vector<CliCommand> &>(All());
    all.push_back(std::move(command));
    return true;
}

const std::vector<CliCommand> &CliRegistry::All()
{
    static std::vector<CliCommand> commands;
    return commands;
}

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("veltra-cli", text);
}

QCommandLineOption MakeOption(const CliOption &option)
{
    return option.valueName ? QCommandLineOption(QString::fromLatin1(option.name), Tr(option.description),
                                                 Tr(option.valueName))
                            : QCommandLineOption(QString::fromLatin1(option.name), Tr(option.description));
}

const std::vector<CliOption> &GlobalOptions()
{
    static const std::vector<CliOption> options = {
        {"register", "FILE", QT_TRANSLATE_NOOP("veltra-cli", "the register to use")},
        {"settings", "FILE", QT_TRANSLATE_NOOP("veltra-cli", "the settings file to use")},
        {"portable", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "use the settings.ini beside the program")},
        {"json", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "print JSON instead of tab-separated text")},
    };
    return options;
}

// The options every command takes besides its own.
const std::vector<CliOption> &CommandOptions()
{
    static const std::vector<CliOption> options = {
        {"json", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "print JSON instead of tab-separated text")},
    };
    return options;
}

QCommandLineOption HelpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, Tr(QT_TRANSLATE_NOOP("veltra-cli", "show this help")));
}

void Print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

QString Usage()
{
    QString text = Tr(QT_TRANSLATE_NOOP("veltra-cli",
        "usage: veltra-cli [--register FILE] [--settings FILE] [--portable] [--json] COMMAND [options]\n"
        "       veltra-cli help COMMAND | COMMAND --help | --version\n\ncommands:\n"));
    std::vector<CliCommand> commands = CliRegistry::All();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
    for (const CliCommand &c : commands)
        text += QStringLiteral("  ") + c.usage + QLatin1Char('\n');
    text += Tr(QT_TRANSLATE_NOOP("veltra-cli",
        "\noptions:\n"
        "  --register FILE   the register; else the register the \"Optional Path\" setting\n"
        "                    names, else <data>/Common Files/QelDB30/qel.s3db, where <data>\n"
        "                    is $PROGRAMFILES, else $XDG_DATA_HOME, else ~/.local/share\n"
        "  --settings FILE   the settings file; else settings.ini beside the program (a\n"
        "                    portable install), else $XDG_CONFIG_HOME/Veltra417En/settings.ini\n"
        "  --portable        settings.ini beside the program, as in a portable install\n"
        "  --json            print JSON instead of tab-separated text (also after COMMAND)\n"
        "  -                 as FILE of --out or --pdf: write to standard output\n"
        "\nenvironment:\n"
        "  VELTRA_ERGOMETER  the ergometer of a session without --ergometer (default usb)\n"
        "\nexit codes:\n"
        "  0  done\n"
        "  1  failed: the register, a file, the ergometer or the test could not be used\n"
        "     (the message on standard error says which)\n"
        "  2  the command line is wrong; nothing was read or changed\n"));
    return text;
}

QString CommandHelp(const CliCommand &command, QCommandLineParser &parser)
{
    // The parser's own help without its first line, which names the program only.
    const QString options = parser.helpText().section(QLatin1Char('\n'), 1);
    return Tr(QT_TRANSLATE_NOOP("veltra-cli", "usage: veltra-cli [global options] %1\n")).arg(command.usage) + options;
}

// An option that takes a value, given last or followed by another option:
// the parser would take that option as the value.
QString MissingValue(const QStringList &words, const std::vector<CliOption> &options)
{
    for (int i = 0; i < words.size(); ++i) {
        if (!words[i].startsWith(QLatin1Char('-')))
            break; // the command, or a stray word the parser refuses
        if (!words[i].startsWith(QLatin1String("--")) || words[i].contains(QLatin1Char('=')))
            continue;
        const QString name = words[i].mid(2);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const CliOption &o) { return QLatin1String(o.name) == name; });
        if (option == options.end() || !option->valueName)
            continue;
        if (i + 1 == words.size() || words[i + 1].startsWith(QLatin1String("--")))
            return name;
        ++i;
    }
    return QString();
}

// Parses words (the program's or the command's name first) with the options;
// false after printing why.
bool Parse(QCommandLineParser &parser, const QStringList &words, const std::vector<CliOption> &options)
{
    for (const CliOption &o : options)
        parser.addOption(MakeOption(o));
    parser.addOption(HelpOption());
    const QString missing = MissingValue(words.mid(1), options);
    if (!missing.isEmpty()) {
        CliError(CliUsage, Tr(QT_TRANSLATE_NOOP("veltra-cli", "--%1 needs a value")).arg(missing));
        return false;
    }
    if (parser.parse(words))
        return true;
    const QStringList unknown = parser.unknownOptionNames();
    CliError(CliUsage, unknown.isEmpty() ? parser.errorText()
                                         : Tr(QT_TRANSLATE_NOOP("veltra-cli", "unknown option %1 (see --help)"))
                                               .arg((unknown.first().size() > 1 ? QStringLiteral("--") : QStringLiteral("-"))
                                                    + unknown.first()));
    return false;
}

const CliCommand *FindCommand(const QString &name)
{
    for (const CliCommand &c : CliRegistry::All())
        if (c.name == name)
            return &c;
    return nullptr;
}

int UnknownCommand(const QString &name)
{
    return CliError(CliUsage, Tr(QT_TRANSLATE_NOOP("veltra-cli", "unknown command '%1' (see --help)")).arg(name));
}

std::vector<CliOption> OptionsOf(const CliCommand &command)
{
    std::vector<CliOption> options = command.options;
    options.insert(options.end(), CommandOptions().begin(), CommandOptions().end());
    return options;
}

} // namespace

int CliMain(const QStringList &arguments, const std::function<int(const CliCommand &, CliArgs &)> &run,
            const std::function<int()> &handOver)
{
    QCommandLineParser global;
    // The first word that is no option names the command; what follows is the command's.
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption version(QStringLiteral("version"), Tr(QT_TRANSLATE_NOOP("veltra-cli", "show the version")));
    global.addOption(version);
    if (!Parse(global, arguments, GlobalOptions()))
        return CliUsage;
    const QStringList words = global.positionalArguments();
    // The listing names every command, which only the program that carries them all knows.
    const bool listing = global.isSet(QStringLiteral("help"))
                         || (!global.isSet(version) && (words.isEmpty() || words == QStringList{QStringLiteral("help")}));
    if (listing && handOver)
        return handOver();
    if (global.isSet(QStringLiteral("help"))) {
        Print(stdout, Usage());
        return CliOk;
    }
    if (global.isSet(version)) {
        Print(stdout, QStringLiteral("veltra-cli %1\n").arg(QLatin1String(ProgramInfo::Version)));
        return CliOk;
    }
    if (words.isEmpty()) {
        Print(stderr, Usage());
        return CliUsage;
    }
    if (words.first() == QLatin1String("help")) {
        if (words.size() == 1) {
            Print(stdout, Usage());
            return CliOk;
        }
        if (words.size() > 2)
            return CliError(CliUsage, Tr(QT_TRANSLATE_NOOP("veltra-cli", "help takes one command")));
        const CliCommand *command = FindCommand(words[1]);
        if (!command)
            return handOver ? handOver() : UnknownCommand(words[1]);
        QCommandLineParser parser;
        for (const CliOption &o : OptionsOf(*command))
            parser.addOption(MakeOption(o));
        parser.addOption(HelpOption());
        Print(stdout, CommandHelp(*command, parser));
        return CliOk;
    }
    const CliCommand *command = FindCommand(words.first());
    if (!command)
        return handOver ? handOver() : UnknownCommand(words.first());
    QCommandLineParser parser;
    if (!Parse(parser, words, OptionsOf(*command)))
        return CliUsage;
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, CommandHelp(*command, parser));
        return CliOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return CliError(CliUsage, Tr(QT_TRANSLATE_NOOP("veltra-cli", "unexpected arguments: %1"))
                                      .arg(parser.positionalArguments().join(QLatin1Char(' '))));
    if (global.isSet(QStringLiteral("register")))
        Paths::SetRegisterOverride(global.value(QStringLiteral("register")));
    if (global.isSet(QStringLiteral("settings")))
        Paths::SetSettingsOverride(global.value(QStringLiteral("settings")));
    Paths::SetPortable(global.isSet(QStringLiteral("portable")));
    CliArgs args(parser, global.isSet(QStringLiteral("json")) || parser.isSet(QStringLiteral("json")));
    return run(*command, args);
}
