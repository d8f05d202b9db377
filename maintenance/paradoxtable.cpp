#include "maintenance/paradoxtable.h"

#include "base/loadedlibrary.h"
#include "base/qeltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {
#include <paradox.h>
}

namespace {

// pxlib, loaded when the first table is opened.
struct PxLib : LoadedLibrary
{
    decltype(&::PX_new3) PX_new3 = nullptr;
    decltype(&::PX_open_fp) PX_open_fp = nullptr;
    decltype(&::PX_close) PX_close = nullptr;
    decltype(&::PX_delete) PX_delete = nullptr;
    decltype(&::PX_get_num_fields) PX_get_num_fields = nullptr;
    decltype(&::PX_get_field) PX_get_field = nullptr;
    decltype(&::PX_get_recordsize) PX_get_recordsize = nullptr;
    decltype(&::PX_get_num_records) PX_get_num_records = nullptr;
    decltype(&::PX_get_record2) PX_get_record2 = nullptr;
    decltype(&::PX_get_data_short) PX_get_data_short = nullptr;
    decltype(&::PX_get_data_long) PX_get_data_long = nullptr;
    decltype(&::PX_get_data_double) PX_get_data_double = nullptr;
    decltype(&::PX_get_data_byte) PX_get_data_byte = nullptr;

    PxLib() : LoadedLibrary(QStringLiteral("px"), 0)
    {
        Resolve(PX_new3, "PX_new3");
        Resolve(PX_open_fp, "PX_open_fp");
        Resolve(PX_close, "PX_close");
        Resolve(PX_delete, "PX_delete");
        Resolve(PX_get_num_fields, "PX_get_num_fields");
        Resolve(PX_get_field, "PX_get_field");
        Resolve(PX_get_recordsize, "PX_get_recordsize");
        Resolve(PX_get_num_records, "PX_get_num_records");
        Resolve(PX_get_record2, "PX_get_record2");
        Resolve(PX_get_data_short, "PX_get_data_short");
        Resolve(PX_get_data_long, "PX_get_data_long");
        Resolve(PX_get_data_double, "PX_get_data_double");
        Resolve(PX_get_data_byte, "PX_get_data_byte");
    }
};

// Loaded by the first Open(), which checks Error(); the other calls follow an open.
const PxLib &Px()
{
    static const PxLib px;
    return px;
}

// Day 1 of the old register's dates is 1.1.0001; day 0 of ours is 30.12.1899.
constexpr double DaysTo1899 = 693594.0;
constexpr int MbBlockSize = 4096;

// pxlib reports through this handler; the last message explains a failure.
void CollectError(pxdoc_t *, int, const char *message, void *data)
{
    if (data && message)
        *static_cast<QString *>(data) = QString::fromLocal8Bit(message).trimmed();
}

quint16 Le16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 Le32(const char *p) { return qFromLittleEndian<quint32>(p); }

// pxlib's typed getters copy as many bytes as the field is long into a
// value of the type's size: a field whose length is not its type's would
// write past that value.
bool LengthFitsType(int type, int length)
{
    switch (type) {
    case pxfAlpha:
    case pxfBytes: return length >= 1 && length <= 255;
    case pxfShort: return length == 2;
    case pxfLong:
    case pxfAutoInc:
    case pxfDate:
    case pxfTime: return length == 4;
    case pxfNumber:
    case pxfCurrency:
    case pxfTimestamp: return length == 8;
    case pxfLogical: return length == 1;
    case pxfBCD: return length == 17;
    case pxfMemoBLOb:
    case pxfBLOb:
    case pxfFmtMemoBLOb:
    case pxfOLE:
    case pxfGraphic: return length >= 10 && length <= 255;
    default: return false;
    }
}

bool IsKeyType(int type)
{
    return type == pxfAlpha || type == pxfShort || type == pxfLong || type == pxfAutoInc || type == pxfNumber;
}

QString KeyOf(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

} // namespace

ParadoxTable::ParadoxTable() = default;

ParadoxTable::~ParadoxTable()
{
    Close();
}

void ParadoxTable::Close()
{
    if (m_doc) {
        Px().PX_close(m_doc);
        Px().PX_delete(m_doc);
        m_doc = nullptr;
    }
    if (m_fp) {
        std::fclose(m_fp);
        m_fp = nullptr;
    }
    m_blobMap = nullptr; // unmapped with its file
    m_blobSize = 0;
    m_blobFile.reset();
    m_recordPos.clear();
    m_fields.clear();
    m_fieldIndex.clear();
    m_selections.clear();
    m_indexErrors.clear();
}

bool ParadoxTable::Fail(const QString &error)
{
    m_error = error;
    return false;
}

QString ParadoxTable::FindFile(const QString &folder, const QString &table, const QString &suffix)
{
    return FindEntry(folder, table, suffix, QDir::Files);
}

QString ParadoxTable::FindEntry(const QString &folder, const QString &table, const QString &suffix,
                                QDir::Filters filters)
{
    const QString wanted = table + QLatin1Char('.') + suffix;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(filters)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return QString();
}

// pxlib trusts the header; a damaged or truncated file is refused here first.
bool ParadoxTable::CheckHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(file.errorString());
    const QByteArray head = file.read(0x78);
    const qint64 size = file.size();
    if (head.size() < 0x78)
        return Fail(QCoreApplication::translate("ParadoxTable", "the file is too short for a table header"));
    const char *h = head.constData();
    const int recordSize = Le16(h);
    const int headerSize = Le16(h + 0x02);
    const int fileType = static_cast<unsigned char>(h[0x04]);
    const int blockKb = static_cast<unsigned char>(h[0x05]);
    const quint32 records = Le32(h + 0x06);
    const int fileBlocks = Le16(h + 0x0C);
    const int fields = Le16(h + 0x21);
    const bool blockSizeOk = blockKb == 1 || blockKb == 2 || blockKb == 3 || blockKb == 4
                             || blockKb == 8 || blockKb == 16 || blockKb == 32;
    if (recordSize <= 0 || headerSize < 0x78 || headerSize > size || (fileType != 0 && fileType != 2)
        || !blockSizeOk || fields <= 0 || fields > 255)
        return Fail(QCoreApplication::translate("ParadoxTable", "the table header is not valid"));
    const qint64 blockSize = blockKb * 1024;
    // A password-protected table; the old register never was one. A marker
    // in the first field moves the key to the header of newer versions.
    const quint32 key = Le32(h + 0x25) == 0xFF00FF00u ? Le32(h + 0x5C) : Le32(h + 0x25);
    if (key != 0)
        return Fail(QCoreApplication::translate("ParadoxTable", "the table is encrypted"));
    if (headerSize + fileBlocks * blockSize > size)
        return Fail(QCoreApplication::translate("ParadoxTable", "the file is shorter than its header says"));
    if (records > static_cast<quint64>(fileBlocks) * ((blockSize - 6) / recordSize + 1))
        return Fail(QCoreApplication::translate("ParadoxTable", "the record count does not fit the file"));

    // pxlib follows the chain of data blocks without a bound: it must end,
    // visit every block at most once and stay inside the file.
    const qint64 blocksInFile = qMin<qint64>((size - headerSize) / blockSize, 0xFFFF);
    QList<bool> visited(blocksInFile + 1, false);
    int block = Le16(h + 0x0E);
    while (block != 0) {
        if (block > blocksInFile || visited[block])
            return Fail(QCoreApplication::translate("ParadoxTable", "the chain of data blocks is broken"));
        visited[block] = true;
        char blockHead[6];
        if (!file.seek(headerSize + (block - 1) * blockSize) || file.read(blockHead, 6) != 6)
            return Fail(QCoreApplication::translate("ParadoxTable", "the chain of data blocks is broken"));
        const int used = static_cast<qint16>(Le16(blockHead + 4)); // bytes in use minus one record
        if (used < -recordSize || used + recordSize > blockSize - 6)
            return Fail(QCoreApplication::translate("ParadoxTable", "a data block holds more than it can"));
        block = Le16(blockHead);
    }
    return true;
}

ParadoxTable::OpenResult ParadoxTable::Open(const QString &folder, const QString &table)
{
    Close();
    m_name = table;
    m_error.clear();
    const QString path = FindFile(folder, table, QStringLiteral("db"));
    if (path.isEmpty()) {
        // A folder under the table's name is something in its place, not a
        // table that was never there.
        if (!FindEntry(folder, table, QStringLiteral("db"), QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
            m_error = QCoreApplication::translate("ParadoxTable", "%1.DB is a folder, not a table file").arg(table);
            return OpenResult::Damaged;
        }
        m_error = QCoreApplication::translate("ParadoxTable", "the file %1.DB does not exist").arg(table);
        return OpenResult::Missing;
    }
    if (!CheckHeader(path))
        return OpenResult::Damaged;
    if (!Px().Error().isEmpty()) {
        m_error = QCoreApplication::translate("ParadoxTable", "pxlib cannot be loaded: %1").arg(Px().Error());
        return OpenResult::Damaged;
    }
    m_fp = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!m_fp) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return OpenResult::Damaged;
    }
    m_doc = Px().PX_new3(CollectError, nullptr, nullptr, nullptr, &m_error);
    if (!m_doc || Px().PX_open_fp(m_doc, m_fp) < 0) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("ParadoxTable", "the table cannot be opened");
        const QString error = m_error;
        Close();
        m_error = error;
        return OpenResult::Damaged;
    }
    int offset = 0;
    const int count = Px().PX_get_num_fields(m_doc);
    for (int i = 0; i < count; ++i) {
        const pxfield_t *f = Px().PX_get_field(m_doc, i);
        Field field;
        field.name = QString::fromLatin1(f->px_fname);
        field.type = f->px_ftype;
        field.offset = offset;
        field.length = f->px_flen;
        if (!LengthFitsType(field.type, field.length)) {
            Close();
            m_error = QCoreApplication::translate("ParadoxTable",
                                                  "the field %1 has type %2 and length %3, which do not go together")
                          .arg(field.name)
                          .arg(field.type)
                          .arg(field.length);
            return OpenResult::Damaged;
        }
        offset += f->px_flen;
        m_fieldIndex.insert(field.name.toLower(), m_fields.size());
        m_fields.append(field);
    }
    // Also as spelled, so that most look-ups need no lower-casing.
    for (const Field &field : std::as_const(m_fields))
        m_fieldIndex.insert(field.name, m_fieldIndex.value(field.name.toLower()));
    if (offset != Px().PX_get_recordsize(m_doc)) {
        Close();
        m_error = QCoreApplication::translate("ParadoxTable", "the field lengths do not match the record size");
        return OpenResult::Damaged;
    }
    if (!OpenBlobFile(folder)) {
        const QString error = m_error;
        Close();
        m_error = error;
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

bool ParadoxTable::OpenBlobFile(const QString &folder)
{
    const QString path = FindFile(folder, m_name, QStringLiteral("mb"));
    if (path.isEmpty())
        return true; // blobs that fit into their records need no blob file
    m_blobFile = std::make_unique<QFile>(path);
    if (!m_blobFile->open(QIODevice::ReadOnly))
        return Fail(QCoreApplication::translate("ParadoxTable", "the blob file cannot be opened: %1")
                        .arg(m_blobFile->errorString()));
    char type = 1;
    if (m_blobFile->size() < MbBlockSize || !m_blobFile->getChar(&type) || type != 0)
        return Fail(QCoreApplication::translate("ParadoxTable", "the blob file has no valid header"));
    m_blobSize = m_blobFile->size();
    m_blobMap = m_blobFile->map(0, m_blobSize);
    return true;
}

bool ParadoxTable::Expect(const QStringList &keys, const QStringList &texts)
{
    for (const QStringList *names : {&keys, &texts}) {
        for (const QString &name : *names) {
            const int i = m_fieldIndex.value(name.toLower(), -1);
            if (i < 0)
                return Fail(QCoreApplication::translate("ParadoxTable", "the field %1 is missing").arg(name));
            const int type = m_fields[i].type;
            if (names == &keys ? !IsKeyType(type) : type != pxfAlpha)
                return Fail((names == &keys
                                 ? QCoreApplication::translate("ParadoxTable", "the field %1 has type %2, not a key field")
                                 : QCoreApplication::translate("ParadoxTable", "the field %1 has type %2, not a text field"))
                                .arg(name)
                                .arg(type));
        }
    }
    return true;
}

int ParadoxTable::RecordCount() const
{
    return m_doc ? Px().PX_get_num_records(m_doc) : 0;
}

bool ParadoxTable::Read(int index, Record &record)
{
    if (!m_doc || index < 0 || index >= RecordCount())
        return Fail(QCoreApplication::translate("ParadoxTable", "record %1 does not exist").arg(index + 1));
    record.m_table = this;
    record.m_data = QByteArray(Px().PX_get_recordsize(m_doc), '\0');
    m_error.clear();
    if (m_recordPos.empty())
        m_recordPos.assign(RecordCount(), -1);
    const long known = m_recordPos[index];
    if (known >= 0 && std::fseek(m_fp, known, SEEK_SET) == 0
        && std::fread(record.m_data.data(), record.m_data.size(), 1, m_fp) == 1)
        return true;
    int deleted = 0;
    pxdatablockinfo_t block{};
    if (!Px().PX_get_record2(m_doc, index, record.m_data.data(), &deleted, &block)) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("ParadoxTable", "record %1 cannot be read").arg(index + 1);
        return false;
    }
    m_recordPos[index] = block.recordpos;
    return true;
}

bool ParadoxTable::Index(const QString &field)
{
    const QString name = field.toLower();
    if (!m_selections.contains(name)) {
        // One pass over the table per field; later selections are look-ups.
        QHash<QString, QList<int>> byKey;
        Record record;
        for (int i = 0; i < RecordCount(); ++i) {
            if (Read(i, record))
                byKey[record.Key(field)].append(i);
            else if (!m_indexErrors.contains(name))
                m_indexErrors.insert(name, m_error);
        }
        m_selections.insert(name, byKey);
    }
    const auto error = m_indexErrors.constFind(name);
    if (error == m_indexErrors.cend())
        return true;
    return Fail(*error);
}

QList<int> ParadoxTable::Select(const QString &field, const QString &value)
{
    Index(field);
    return m_selections.value(field.toLower()).value(value);
}

int ParadoxTable::Record::FieldIndex(const QString &field) const
{
    if (!m_table)
        return -1;
    const auto found = m_table->m_fieldIndex.constFind(field);
    return found != m_table->m_fieldIndex.cend() ? *found : m_table->m_fieldIndex.value(field.toLower(), -1);
}

bool ParadoxTable::Record::IsText(const QString &field) const
{
    const int i = FieldIndex(field);
    return i >= 0 && m_table->m_fields[i].type == pxfAlpha;
}

QString ParadoxTable::Record::Text(const QString &field) const
{
    const int i = FieldIndex(field);
    if (i < 0)
        return QString();
    const Field &f = m_table->m_fields[i];
    if (f.type != pxfAlpha)
        return Key(field);
    const char *p = m_data.constData() + f.offset;
    const qsizetype length = qstrnlen(p, f.length);
    return QelText::FromWindows1252(p, length);
}

double ParadoxTable::Record::Number(const QString &field) const
{
    const int i = FieldIndex(field);
    if (i < 0)
        return 0;
    const Field &f = m_table->m_fields[i];
    pxdoc_t *doc = m_table->m_doc;
    char *p = const_cast<char *>(m_data.constData()) + f.offset;
    switch (f.type) {
    case pxfShort: {
        short value = 0;
        return Px().PX_get_data_short(doc, p, f.length, &value) > 0 ? value : 0;
    }
    case pxfLong:
    case pxfAutoInc:
    case pxfDate:
    case pxfTime: {
        long value = 0;
        return Px().PX_get_data_long(doc, p, f.length, &value) > 0 ? static_cast<double>(value) : 0;
    }
    case pxfNumber:
    case pxfCurrency:
    case pxfTimestamp: {
        double value = 0;
        return Px().PX_get_data_double(doc, p, f.length, &value) > 0 ? value : 0;
    }
    case pxfLogical: {
        char value = 0;
        return Px().PX_get_data_byte(doc, p, f.length, &value) > 0 ? value : 0;
    }
    case pxfAlpha:
        return Text(field).trimmed().toDouble();
    default:
        return 0;
    }
}

double ParadoxTable::Record::DateTime(const QString &field) const
{
    const int i = FieldIndex(field);
    if (i < 0)
        return 0;
    const double raw = Number(field);
    if (raw == 0)
        return 0;
    switch (m_table->m_fields[i].type) {
    case pxfTimestamp: {
        // Whole days and the time of day apart, as the old database did.
        const double days = std::floor(raw / 86400000.0);
        return (days - DaysTo1899) + (raw - days * 86400000.0) / 86400000.0;
    }
    case pxfDate:
        return raw - DaysTo1899;
    default:
        return raw; // already a day count
    }
}

QString ParadoxTable::Record::Key(const QString &field) const
{
    const int i = FieldIndex(field);
    if (i < 0)
        return QString();
    if (m_table->m_fields[i].type == pxfAlpha)
        return Text(field).trimmed();
    return KeyOf(Number(field));
}

bool ParadoxTable::Record::Blob(const QString &field, QByteArray &out, QString &error) const
{
    out.clear();
    const int i = FieldIndex(field);
    if (i < 0)
        return true;
    const Field &f = m_table->m_fields[i];
    if (f.type != pxfBLOb && f.type != pxfMemoBLOb && f.type != pxfFmtMemoBLOb && f.type != pxfOLE
        && f.type != pxfGraphic) {
        error = QCoreApplication::translate("ParadoxTable", "the field %1 is not a blob").arg(f.name);
        return false;
    }
    if (!m_table->ReadBlob(m_data.constData() + f.offset, f.length, out, error)) {
        error = QStringLiteral("%1: %2").arg(f.name, error);
        return false;
    }
    return true;
}

// A blob field ends with 10 bytes: the position in the blob file (the low
// byte an index into a sub-allocated block), the length and a modification
// number. Short blobs are held whole in the bytes before them.
bool ParadoxTable::ReadBlob(const char *field, int length, QByteArray &out, QString &error) const
{
    const int leader = length - 10;
    if (leader < 0) {
        error = QCoreApplication::translate("ParadoxTable", "the blob field is too short");
        return false;
    }
    const quint32 position = Le32(field + leader);
    const qint64 size = static_cast<qint32>(Le32(field + leader + 4));
    if (size <= 0)
        return true;
    if (size <= leader) {
        out = QByteArray(field, size);
        return true;
    }
    const qint64 offset = position & 0xffffff00u;
    const int index = position & 0xff;
    QFile *file = m_blobFile.get();
    if (!file) {
        error = QCoreApplication::translate("ParadoxTable", "the blob file is missing");
        return false;
    }
    const qint64 fileSize = m_blobSize;
    char head[12];
    if (offset == 0 || offset + 12 > fileSize || !ReadBlobBytes(offset, head, 12)) {
        error = QCoreApplication::translate("ParadoxTable", "the blob lies outside the blob file");
        return false;
    }
    const qint64 blocks = Le16(head + 1);
    qint64 start = 0;
    if (head[0] == 2) { // a block of one blob: 9 header bytes, then the data
        if (index != 0xff || static_cast<qint32>(Le32(head + 3)) != size) {
            error = QCoreApplication::translate("ParadoxTable", "the blob's block does not match its record");
            return false;
        }
        start = offset + 9;
    } else if (head[0] == 3) { // sub-allocated: 64 entries of 5 bytes after 12 header bytes
        char entry[5];
        if (index >= 64 || !ReadBlobBytes(offset + 12 + index * 5, entry, 5)) {
            error = QCoreApplication::translate("ParadoxTable", "the blob's entry is not valid");
            return false;
        }
        const int units = static_cast<unsigned char>(entry[1]);
        const int rest = static_cast<unsigned char>(entry[4]);
        if (units == 0 || (units - 1) * 16 + rest != size) {
            error = QCoreApplication::translate("ParadoxTable", "the blob's block does not match its record");
            return false;
        }
        start = offset + static_cast<unsigned char>(entry[0]) * 16;
        if (start + size > offset + qMax<qint64>(blocks, 1) * MbBlockSize) {
            error = QCoreApplication::translate("ParadoxTable", "the blob runs past its block");
            return false;
        }
    } else {
        error = QCoreApplication::translate("ParadoxTable", "the blob points to a block of type %1").arg(int(head[0]));
        return false;
    }
    if (start + size > fileSize) {
        error = QCoreApplication::translate("ParadoxTable", "the blob file is shorter than the blob");
        return false;
    }
    out.resize(size);
    if (!ReadBlobBytes(start, out.data(), size)) {
        out.clear();
        error = QCoreApplication::translate("ParadoxTable", "the blob file is shorter than the blob");
        return false;
    }
    return true;
}

// From the mapped file, or read when it could not be mapped.
bool ParadoxTable::ReadBlobBytes(qint64 offset, char *out, qint64 size) const
{
    if (m_blobMap) {
        if (offset < 0 || offset + size > m_blobSize)
            return false;
        std::memcpy(out, m_blobMap + offset, size);
        return true;
    }
    return m_blobFile->seek(offset) && m_blobFile->read(out, size) == size;
}
