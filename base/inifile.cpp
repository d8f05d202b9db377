#include "base/inifile.h"
#include "base/atomicfile.h"

#include "base/qeltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value must stay on its line: a line break in it would start a new key
// or section when the file is read again.
QString OneLine(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

bool IniFile::Load()
{
    m_sections.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    m_sections.append(Section{});
    // A byte order mark from a text editor would hide the first section.
    qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArrayView bytes(content.constData() + start, end - start);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        start = end + 1;

        // Files written by the older Windows program are in its code page.
        const QString text = QelText::FromRegister(bytes.data(), bytes.size());
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            qsizetype close = trimmed.indexOf(QLatin1Char(']'));
            if (close < 0)
                close = trimmed.size();
            Section section;
            section.name = trimmed.mid(1, close - 1).trimmed();
            section.lines.append(Line{QString(), QString(), text, false});
            m_sections.append(section);
            continue;
        }
        Line line{QString(), QString(), text, false};
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) {
            line.key = trimmed.left(eq).trimmed();
            line.value = trimmed.mid(eq + 1).trimmed();
            line.isEntry = true;
        }
        m_sections.last().lines.append(line);
    }
    return true;
}

bool IniFile::Save(QString *error) const
{
    QString text;
    for (const Section &section : m_sections)
        for (const Line &line : section.lines)
            text += line.text + QLatin1Char('\n');

    const QFileInfo info(m_path);
    QString reason;
    if (!QDir().mkpath(info.absolutePath()))
        reason = QCoreApplication::translate("IniFile", "the folder %1 cannot be made").arg(QDir::toNativeSeparators(info.absolutePath()));
    else if (AtomicFile::Write(m_path, text.toUtf8(), reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

qsizetype IniFile::SectionIndex(const QString &name) const
{
    // Lines before the first header belong to no section.
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        if (SameName(m_sections[i].name, name))
            return i;
    return -1;
}

qsizetype IniFile::EntryIndex(qsizetype section, const QString &key) const
{
    const QList<Line> &lines = m_sections[section].lines;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].isEntry && SameName(lines[i].key, key))
            return i;
    return -1;
}

const IniFile::Line *IniFile::FindEntry(const QString &section, const QString &key) const
{
    const qsizetype s = SectionIndex(section);
    const qsizetype e = s < 0 ? -1 : EntryIndex(s, key);
    return e < 0 ? nullptr : &m_sections[s].lines[e];
}

bool IniFile::HasValue(const QString &section, const QString &key) const
{
    return FindEntry(section, key) != nullptr;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const Line *line = FindEntry(section, key);
    return line ? line->value : def;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    const Line *line = FindEntry(section, key);
    if (!line)
        return def;
    bool ok = false;
    const int v = line->value.toInt(&ok, 10);
    return ok ? v : def;
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString v = OneLine(value);
    qsizetype s = SectionIndex(section);
    if (s < 0) {
        if (m_sections.isEmpty())
            m_sections.append(Section{});
        Section added;
        added.name = section;
        added.lines.append(Line{QString(), QString(), QLatin1Char('[') + section + QLatin1Char(']'), false});
        m_sections.append(added);
        s = m_sections.size() - 1;
    }
    QList<Line> &lines = m_sections[s].lines;
    const qsizetype e = EntryIndex(s, key);
    if (e >= 0) {
        // The key keeps the spelling the file gave it.
        lines[e].value = v;
        lines[e].text = lines[e].key + QLatin1Char('=') + v;
        return;
    }
    // After the section's last entry, so that comments and blank lines that
    // close the section stay where they are.
    qsizetype at = 1;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i].isEntry)
            at = i + 1;
    lines.insert(at, Line{key, v, key + QLatin1Char('=') + v, true});
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
