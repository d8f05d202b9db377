#pragma once

#include <QList>
#include <QString>

// A small INI file with the semantics settings.ini has always had: sections
// and keys exactly as written (keys may hold spaces, [General] is an ordinary
// section), looked up case-insensitively; "1"/"0" booleans where any non-zero
// integer reads as true; decimal integers. Lines this class does not
// understand, and sections and keys nobody asked for, are kept as they are
// and written back on save; new keys go to the end of their section, new
// sections to the end of the file, in the order they were written.
class IniFile
{
public:
    explicit IniFile(const QString &path);

    QString Path() const { return m_path; }

    // Replaces the content by the file's. A missing file gives an empty
    // content and true; false when the file exists but cannot be read.
    bool Load();
    // Writes the whole content atomically: either the new file is complete
    // or the old one stays. Creates the folder when it is missing. On a
    // failure, error (when given) says why.
    bool Save(QString *error = nullptr) const;

    bool HasValue(const QString &section, const QString &key) const;
    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    // A value that is not a decimal integer gives the default.
    int ReadInteger(const QString &section, const QString &key, int def) const;
    // Any non-zero integer is true; a value that is not an integer gives the default.
    bool ReadBool(const QString &section, const QString &key, bool def) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);

private:
    // One line of the file. Entries have a key; every other line (comments,
    // blank lines, damaged lines) is kept in text.
    struct Line
    {
        QString key;
        QString value;
        QString text;
        bool isEntry = false;
    };
    struct Section
    {
        QString name;  // empty for the lines before the first section header
        QList<Line> lines;
    };

    // Index of the section, -1 when absent.
    qsizetype SectionIndex(const QString &name) const;
    // Index of the entry inside its section, -1 when absent.
    qsizetype EntryIndex(qsizetype section, const QString &key) const;
    const Line *FindEntry(const QString &section, const QString &key) const;

    QString m_path;
    QList<Section> m_sections;
};
