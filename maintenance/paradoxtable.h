#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct px_doc;

// One table of the old Paradox register (a .DB file with its .MB blob file),
// opened read-only. pxlib parses the table; the blob file is read here,
// because the library's own blob reader is not safe on damaged files.
class ParadoxTable
{
public:
    enum class OpenResult { Ok, Missing, Damaged };

    ParadoxTable();
    ~ParadoxTable();
    ParadoxTable(const ParadoxTable &) = delete;
    ParadoxTable &operator=(const ParadoxTable &) = delete;

    // The table's file in the folder, matched without regard to case
    // ("GROUPS.DB", "groups.db"); empty when there is none.
    static QString FindFile(const QString &folder, const QString &table, const QString &suffix);

    // Opens folder/table.DB and, when present, its blob file.
    OpenResult Open(const QString &folder, const QString &table);
    // Why the last Open or Read failed.
    QString Error() const { return m_error; }
    QString Name() const { return m_name; }

    int RecordCount() const;
    // Whether the table has each key field (a text or whole-number field)
    // and each text field the import reads it by. False with Error() naming
    // the first field that is missing or of another type: a table of
    // another kind, or a damaged one, is not read as this one.
    bool Expect(const QStringList &keys, const QStringList &texts);

    // Reads every record once to select by the field. False with Error()
    // set when a record cannot be read: it then belongs to no selection.
    bool Index(const QString &field);
    // The numbers of the records whose field, as text, equals the value, in
    // record order (the old register's "WHERE field = :value").
    QList<int> Select(const QString &field, const QString &value);

    // One record, copied out of the table.
    class Record
    {
    public:
        // Whether the field holds text (not a number, date or blob).
        bool IsText(const QString &field) const;
        // Empty for a missing or NULL field; texts are in the Windows code page.
        QString Text(const QString &field) const;
        // 0 for a missing or NULL field.
        double Number(const QString &field) const;
        // A date or timestamp as a day count since 30.12.1899; 0 when NULL.
        double DateTime(const QString &field) const;
        // The field as a key text: texts trimmed, whole numbers without decimals.
        QString Key(const QString &field) const;
        // The blob's bytes; empty for a missing or NULL field. False with
        // error set when the blob file does not hold what the record says.
        bool Blob(const QString &field, QByteArray &out, QString &error) const;

    private:
        friend class ParadoxTable;
        int FieldIndex(const QString &field) const;

        const ParadoxTable *m_table = nullptr;
        QByteArray m_data;
    };

    // False with Error() set when the record cannot be read.
    bool Read(int index, Record &record);

private:
    struct Field
    {
        QString name;
        int type = 0;
        int offset = 0;
        int length = 0;
    };

    static QString FindEntry(const QString &folder, const QString &table, const QString &suffix,
                             QDir::Filters filters);
    bool Fail(const QString &error);
    bool CheckHeader(const QString &path);
    bool OpenBlobFile(const QString &folder);
    void Close();
    bool ReadBlob(const char *field, int length, QByteArray &out, QString &error) const;
    bool ReadBlobBytes(qint64 offset, char *out, qint64 size) const;

    px_doc *m_doc = nullptr;
    FILE *m_fp = nullptr;
    std::unique_ptr<QFile> m_blobFile;
    const uchar *m_blobMap = nullptr; // the blob file mapped whole, when it can be
    qint64 m_blobSize = 0; // asked once: QFile asks the file system each time
    // Where each record starts in the table's file, once a read found it:
    // pxlib walks its block list for every record it is asked for.
    std::vector<long> m_recordPos;
    QString m_name;
    QString m_error;
    QList<Field> m_fields;
    QHash<QString, int> m_fieldIndex; // lower-case name -> field
    QHash<QString, QHash<QString, QList<int>>> m_selections; // field -> key -> records
    QHash<QString, QString> m_indexErrors; // field -> why a record was left out
};
