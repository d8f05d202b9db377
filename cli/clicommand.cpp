#include "cli/clicommand.h"

#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <cstdio>

CliArgs::CliArgs(const QStringList &words, bool json)
    : m_words(words), m_used(words.size(), false), m_json(json)
{
}

QString CliArgs::Value(const QString &name)
{
    const QString key = QStringLiteral("--") + name;
    for (int i = 0; i < m_words.size(); ++i) {
        if (m_words[i] == key && i + 1 < m_words.size()) {
            m_used[i] = m_used[i + 1] = true;
            return m_words[i + 1];
        }
    }
    return QString();
}

bool CliArgs::Has(const QString &name)
{
    const int i = m_words.indexOf(QStringLiteral("--") + name);
    if (i < 0)
        return false;
    m_used[i] = true;
    return true;
}

bool CliArgs::IntValue(const QString &name, int &out, bool required)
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

bool CliArgs::IntValue(const QString &name, int64_t &out, bool required)
{
    const QString text = Value(name);
    if (text.isEmpty()) {
        if (required)
            CliError(CliUsage, QStringLiteral("--%1 is required").arg(name));
        return !required;
    }
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) {
        CliError(CliUsage, QStringLiteral("--%1 takes a number, not '%2'").arg(name, text));
        return false;
    }
    out = v;
    return true;
}

QStringList CliArgs::Unused() const
{
    QStringList unused;
    for (int i = 0; i < m_words.size(); ++i)
        if (!m_used[i])
            unused << m_words[i];
    return unused;
}

bool CliArgs::Finish() const
{
    const QStringList unused = Unused();
    if (unused.isEmpty())
        return true;
    CliError(CliUsage, QStringLiteral("unexpected arguments: %1").arg(unused.join(QLatin1Char(' '))));
    return false;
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
