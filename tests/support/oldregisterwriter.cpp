#include "support/oldregisterwriter.h"

#include <QDir>
#include <QtEndian>

#include <cstring>

extern "C" {
#include <paradox.h>
}

namespace {

struct FieldDef
{
    const char *name;
    char type;
    int length;
};

// The old layouts; blob fields of 10 bytes keep every blob in the blob file,
// the longer BorgScale field holds short blobs in the record itself.
std::vector<FieldDef> Layout(const QString &table)
{
    if (table == QLatin1String("GROUPS"))
        return {{"ID", pxfAlpha, 10},          {"Name", pxfAlpha, 50},
                {"ContactFirstName", pxfAlpha, 25}, {"ContactLastName", pxfAlpha, 50},
                {"ContactPhone", pxfAlpha, 20}, {"AdditionalInfo", pxfAlpha, 255},
                {"ContactEmail", pxfAlpha, 50}, {"Created", pxfTimestamp, 8}};
    if (table == QLatin1String("PERSONS"))
        return {{"ID", pxfAlpha, 10},        {"GroupID", pxfLong, 4},      {"FirstName", pxfAlpha, 50},
                {"LastName", pxfAlpha, 75},  {"StreetAddress", pxfAlpha, 50}, {"PostCode", pxfAlpha, 20},
                {"Town", pxfAlpha, 50},      {"Country", pxfAlpha, 50},    {"Phone", pxfAlpha, 30},
                {"Email", pxfAlpha, 50},     {"Sex", pxfAlpha, 1},         {"DateOfBirth", pxfDate, 4},
                {"Weight", pxfNumber, 8},    {"Height", pxfShort, 2},      {"AdditionalInfo", pxfAlpha, 255},
                {"Created", pxfTimestamp, 8}};
    if (table == QLatin1String("Astra417"))
        return {{"ID", pxfLong, 4},           {"Created", pxfTimestamp, 8}, {"Supervisor", pxfAlpha, 50},
                {"AdditionalInfo", pxfAlpha, 255}, {"PersonWeight", pxfNumber, 8}, {"MaxHeartRate", pxfShort, 2},
                {"WorkLoad", pxfShort, 2},    {"Rate", pxfShort, 2},        {"Misc", pxfShort, 2},
                {"DataFile", pxfBLOb, 10},    {"WorkloadInfo", pxfBLOb, 10}, {"BorgScale", pxfBLOb, 20}};
    if (table == QLatin1String("YMCA417"))
        return {{"ID", pxfLong, 4},           {"Created", pxfTimestamp, 8}, {"Supervisor", pxfAlpha, 50},
                {"AdditionalInfo", pxfAlpha, 255}, {"PersonWeight", pxfNumber, 8}, {"MaxHeartRate", pxfShort, 2},
                {"Misc", pxfShort, 2},        {"Passed3", pxfLogical, 1},   {"WorkLoad2", pxfShort, 2},
                {"WorkLoad3", pxfShort, 2},   {"Rate1", pxfShort, 2},       {"Rate2", pxfShort, 2},
                {"Rate3", pxfShort, 2},       {"DataFile", pxfBLOb, 10},    {"BorgScale", pxfBLOb, 20}};
    if (table == QLatin1String("Man417"))
        return {{"ID", pxfLong, 4},           {"Created", pxfTimestamp, 8}, {"Supervisor", pxfAlpha, 50},
                {"AdditionalInfo", pxfAlpha, 255}, {"PersonWeight", pxfNumber, 8}, {"MaxHeartRate", pxfShort, 2},
                {"Misc", pxfShort, 2},        {"Distance", pxfLong, 4},     {"Kcal", pxfLong, 4},
                {"Mode", pxfShort, 2},        {"DataFile", pxfBLOb, 10},    {"WorkloadInfo", pxfBLOb, 10},
                {"BorgScale", pxfBLOb, 20}};
    if (table == QLatin1String("Tags417"))
        return {{"ID", pxfLong, 4},       {"TestCreated", pxfTimestamp, 8}, {"Table", pxfAlpha, 20},
                {"Seconds", pxfLong, 4},  {"Info", pxfAlpha, 250}};
    return {};
}

constexpr double DaysTo1899 = 693594.0;

} // namespace

QStringList OldRegisterWriter::AllTables()
{
    return {QStringLiteral("GROUPS"),  QStringLiteral("PERSONS"), QStringLiteral("Astra417"),
            QStringLiteral("YMCA417"), QStringLiteral("Man417"),  QStringLiteral("Tags417")};
}

bool OldRegisterWriter::Write(const QString &folder, const QStringList &tables) const
{
    QDir().mkpath(folder);
    for (const QString &table : tables) {
        if (!WriteTable(folder, table))
            return false;
    }
    return true;
}

bool OldRegisterWriter::WriteTable(const QString &folder, const QString &table) const
{
    std::vector<FieldDef> layout;
    for (const FieldDef &field : Layout(table)) {
        if (!m_dropped.value(table).contains(QLatin1String(field.name)))
            layout.push_back(field);
    }
    pxdoc_t *doc = PX_new();
    // pxlib owns the field list and frees it with the document.
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, layout.size() * sizeof(pxfield_t), "fields"));
    bool hasBlobs = false;
    for (size_t i = 0; i < layout.size(); ++i) {
        fields[i].px_fname = PX_strdup(doc, layout[i].name);
        fields[i].px_ftype = layout[i].type;
        fields[i].px_flen = layout[i].length;
        fields[i].px_fdc = 0;
        hasBlobs = hasBlobs || layout[i].type == pxfBLOb;
    }
    const QByteArray base = QDir(folder).filePath(table).toLocal8Bit();
    if (PX_create_file(doc, fields, static_cast<int>(layout.size()), (base + ".DB").constData(),
                       pxfFileTypNonIndexDB) < 0) {
        PX_delete(doc);
        return false;
    }
    PX_set_parameter(doc, "codepage", "1252");
    if (hasBlobs && PX_set_blob_file(doc, (base + ".MB").constData()) < 0) {
        PX_close(doc);
        PX_delete(doc);
        return false;
    }
    bool ok = true;
    for (const Row &row : m_rows.value(table)) {
        QByteArray record(PX_get_recordsize(doc), '\0');
        int offset = 0;
        for (const FieldDef &field : layout) {
            char *p = record.data() + offset;
            offset += field.length;
            const auto found = row.find(QLatin1String(field.name));
            if (found == row.end())
                continue; // NULL
            const Value &value = *found;
            if (field.type == pxfAlpha) {
                QByteArray bytes = std::holds_alternative<QString>(value) ? std::get<QString>(value).toLatin1()
                                                                          : std::get<QByteArray>(value);
                bytes.truncate(field.length);
                std::memcpy(p, bytes.constData(), bytes.size());
            } else if (field.type == pxfBLOb) {
                QByteArray blob = std::get<QByteArray>(value);
                if (!blob.isEmpty())
                    PX_put_data_blob(doc, p, field.length, blob.data(), static_cast<int>(blob.size()));
            } else {
                const double number = std::get<double>(value);
                switch (field.type) {
                case pxfTimestamp:
                    PX_put_data_double(doc, p, field.length, (number + DaysTo1899) * 86400000.0);
                    break;
                case pxfDate:
                    PX_put_data_long(doc, p, field.length, static_cast<int>(number + DaysTo1899));
                    break;
                case pxfNumber:
                    PX_put_data_double(doc, p, field.length, number);
                    break;
                case pxfLong:
                    PX_put_data_long(doc, p, field.length, static_cast<int>(number));
                    break;
                case pxfShort:
                    PX_put_data_short(doc, p, field.length, static_cast<short>(number));
                    break;
                case pxfLogical:
                    PX_put_data_byte(doc, p, field.length, static_cast<char>(number));
                    break;
                }
            }
        }
        ok = ok && PX_put_record(doc, record.data()) >= 0;
    }
    PX_close(doc);
    PX_delete(doc);
    return ok;
}

QByteArray OldRegisterWriter::Samples(const std::vector<std::vector<int32_t>> &records)
{
    QByteArray blob;
    for (const std::vector<int32_t> &record : records) {
        for (int i = 0; i < 5; ++i) {
            const int32_t value = i < static_cast<int>(record.size()) ? record[i] : 0;
            char bytes[4];
            qToLittleEndian(value, bytes);
            blob.append(bytes, 4);
        }
    }
    return blob;
}

QByteArray OldRegisterWriter::Ints(const std::vector<int32_t> &values)
{
    QByteArray blob;
    for (int32_t value : values) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        blob.append(bytes, 4);
    }
    return blob;
}

QByteArray OldRegisterWriter::Borg(char flag, const std::vector<int32_t> &ratings)
{
    return QByteArray(1, flag) + Ints(ratings);
}
