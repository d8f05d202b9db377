#include "maintenance/oldregisterimport.h"

#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "maintenance/transactionstate.h"
#include "register/bulkchange.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"
#include "register/dbtransaction.h"
#include "register/registernames.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <list>

namespace {

constexpr qsizetype SampleSize = 20;

// The old tables of the three test kinds and what their records carry.
template <class T>
struct OldTestTable;
template <>
struct OldTestTable<CQelAstrand>
{
    static constexpr const char *Name = "Astra417";
    static constexpr bool HasWorkload = true;
    static constexpr SampleOrder BorgOrder = SampleOrder::Recorded;
    static constexpr bool BorgOfAllRecords = false; // minutes of m - 1 records
};
template <>
struct OldTestTable<CQelYMCA>
{
    static constexpr const char *Name = "YMCA417";
    static constexpr bool HasWorkload = false;
    static constexpr SampleOrder BorgOrder = SampleOrder::Stored;
    static constexpr bool BorgOfAllRecords = true; // minutes of all m records
};
template <>
struct OldTestTable<CQelManual>
{
    static constexpr const char *Name = "Man417";
    static constexpr bool HasWorkload = true;
    static constexpr SampleOrder BorgOrder = SampleOrder::Stored;
    static constexpr bool BorgOfAllRecords = false;
};

int32_t Int(const ParadoxTable::Record &record, const char *field)
{
    const double value = record.Number(QLatin1String(field));
    if (!std::isfinite(value) || std::fabs(value) > 2147483647.0)
        return 0;
    return static_cast<int32_t>(value); // truncated toward zero
}

// Why the whole import is refused: a group or person table cannot be read.
QString RefusedTable(const QString &name, const QString &detail)
{
    return LoadStr(Str::ImportTablesMissing) + QLatin1Char('\n')
           + LoadStr(Str::ImportTableUnreadable).arg(name, detail);
}

QString Text(const ParadoxTable::Record &record, const char *field)
{
    return record.Text(QLatin1String(field));
}

// The text the old database gave a date-time field: the date, and the time
// unless it is midnight.
QString DateTimeText(const ParadoxTable::Record &record, const char *field)
{
    const QString name = QLatin1String(field);
    if (record.IsText(name))
        return record.Text(name);
    const double value = record.DateTime(name);
    if (value == 0)
        return QString();
    if (value == std::floor(value))
        return QelDate::Format(QStringLiteral("d.m.yyyy"), value);
    return QelDate::Format(QStringLiteral("d.m.yyyy hh:nn:ss"), value);
}

void FillKind(CQelAstrand &test, const ParadoxTable::Record &record)
{
    test.Workload = Int(record, "WorkLoad");
    test.AcceptedHr = Int(record, "Rate");
    test.Misc = Int(record, "Misc");
}

void FillKind(CQelYMCA &test, const ParadoxTable::Record &record)
{
    test.Misc = Int(record, "Misc");
    test.Passed3 = Int(record, "Passed3") != 0;
    test.Workload2 = static_cast<float>(Int(record, "WorkLoad2"));
    test.Workload3 = static_cast<float>(Int(record, "WorkLoad3"));
    test.Rate1 = Int(record, "Rate1");
    test.Rate2 = Int(record, "Rate2");
    test.Rate3 = Int(record, "Rate3");
}

void FillKind(CQelManual &test, const ParadoxTable::Record &record)
{
    test.Misc2 = Int(record, "Misc");
    test.Distance = Int(record, "Distance");
    test.KCal = Int(record, "Kcal");
    test.Mode = static_cast<uint8_t>(Int(record, "Mode"));
}

int32_t IntAt(const QByteArray &blob, qsizetype offset)
{
    return qFromLittleEndian<qint32>(blob.constData() + offset);
}

} // namespace

COldRegisterImport::COldRegisterImport(CQelBDataManager &manager) : m_manager(manager) {}

void COldRegisterImport::Label(Str id)
{
    if (m_label)
        m_label(LoadStr(id));
}

void COldRegisterImport::Bar(int position, int maximum)
{
    if (m_bar)
        m_bar(position, maximum);
}

QString COldRegisterImport::TagTableName(const QString &oldTable)
{
    QString name = oldTable;
    name.replace(QLatin1String("Astra417"), QLatin1String(RegisterNames::AstrandTable));
    name.replace(QLatin1String("Man417"), QLatin1String(RegisterNames::ManualTable));
    name.replace(QLatin1String("YMCA417"), QLatin1String(RegisterNames::YMCATable));
    return name;
}

std::vector<TestParams::TestData> COldRegisterImport::OldSamples(const QByteArray &blob, int &count)
{
    // The records to read first, then each read once into its place.
    const qsizetype whole = blob.size() / SampleSize;
    qsizetype read = 0;
    while (read < whole && IntAt(blob, read++ * SampleSize) != 0) {
    }
    count = static_cast<int>(read);
    if (read < 2)
        return {};
    std::vector<TestParams::TestData> samples(static_cast<size_t>(read - 1));
    for (qsizetype record = read - 1; record >= 1; --record) {
        const qsizetype offset = record * SampleSize;
        TestParams::TestData &sample = samples[static_cast<size_t>(read - 1 - record)];
        sample.Time = IntAt(blob, offset);
        sample.HeartRate = IntAt(blob, offset + 4);
        sample.Power = IntAt(blob, offset + 8);
        sample.Aux = IntAt(blob, offset + 12);
        sample.Rpm = IntAt(blob, offset + 16);
    }
    return samples;
}

std::vector<int32_t> COldRegisterImport::OldWorkload(const QByteArray &blob, int count)
{
    std::vector<int32_t> values;
    values.reserve(static_cast<size_t>(std::clamp<qsizetype>(count, 0, blob.size() / 4)));
    for (qsizetype offset = 0; static_cast<int>(values.size()) < count && offset + 4 <= blob.size();
         offset += 4)
        values.push_back(IntAt(blob, offset));
    return values;
}

std::vector<int32_t> COldRegisterImport::OldBorgScale(const QByteArray &blob, int ratings, SampleOrder order,
                                                      bool &borgOn)
{
    const char flag = blob.isEmpty() ? 0 : blob.at(0);
    borgOn = flag != 0;
    std::vector<int32_t> values;
    if (flag != 1)
        return values;
    for (qsizetype offset = 1; static_cast<int>(values.size()) < ratings && offset + 4 <= blob.size();
         offset += 4)
        values.push_back(IntAt(blob, offset));
    if (order == SampleOrder::Stored)
        return values;
    if (values.size() < 2)
        return {};
    return std::vector<int32_t>(values.rbegin(), values.rend() - 1);
}

bool COldRegisterImport::ImportOld(const QString &folder, bool importTests)
{
    m_error.clear();
    m_added = Summary();
    m_present = Summary();
    m_skipped.clear();
    bool stored = false;
    {
        DBTransaction transaction(m_manager.Database());
        if (!transaction.IsOpen()) {
            m_error = LoadStr(Str::TransferNotStored);
            return false;
        }
        // The register's groups and persons as they are under the write
        // lock, so that an import running beside this one adds nothing twice.
        m_manager.Reload();
        m_known.Load();
        // Thousands of rows: counted once at the end rather than by a
        // trigger a row, as a sync counts its changes.
        BulkChange bulk(m_manager.Database());
        std::vector<OldGroup> groups;
        if (ImportGroups(folder, groups)) {
            if (importTests) {
                int personCount = 0;
                for (const OldGroup &group : groups)
                    personCount += static_cast<int>(group.persons.size());
                ImportOldTests(folder, groups, personCount);
            }
            const QString readError = m_manager.Database()->ReadError();
            stored = !Lost() && readError.isEmpty() && bulk.Finish() && transaction.Commit();
            if (!stored && m_error.isEmpty())
                m_error = readError.isEmpty() ? LoadStr(Str::TransferNotStored)
                                              : LoadStr(Str::TransferNotStored) + QLatin1Char(' ') + readError;
        }
    }
    if (!stored) {
        // The rows were rolled back; the records added in memory go too.
        m_manager.Reload();
        m_added = Summary();
        m_present = Summary();
        m_skipped.clear();
    }
    return stored;
}

// Once the transaction is gone nothing more is stored: each row would be
// committed on its own.
bool COldRegisterImport::Lost()
{
    if (m_cancel && m_cancel()) {
        m_error = LoadStr(Str::TransferCancelled);
        return true;
    }
    if (TransactionInForce(m_manager.Database()))
        return false;
    m_error = LoadStr(Str::TransferNotStored);
    return true;
}

CQelGroup *COldRegisterImport::StoredGroup(int64_t id)
{
    for (CQelGroup &group : m_manager.Groups()) {
        if (group.ID == id)
            return &group;
    }
    return nullptr;
}

bool COldRegisterImport::ImportGroups(const QString &folder, std::vector<OldGroup> &groups)
{
    ParadoxTable groupTable;
    ParadoxTable personTable;
    for (ParadoxTable *table : {&groupTable, &personTable}) {
        const bool groups = table == &groupTable;
        const QString name = groups ? QStringLiteral("GROUPS") : QStringLiteral("PERSONS");
        const bool usable = table->Open(folder, name) == ParadoxTable::OpenResult::Ok
                            && (groups ? table->Expect({QStringLiteral("ID")}, {QStringLiteral("Name")})
                                       : table->Expect({QStringLiteral("ID"), QStringLiteral("GroupID")},
                                                       {QStringLiteral("LastName"), QStringLiteral("FirstName")}));
        if (!usable) {
            m_error = RefusedTable(name, table->Error());
            return false;
        }
    }
    // A person record that cannot be read would silently lose that person.
    if (!personTable.Index(QStringLiteral("GroupID"))) {
        m_error = RefusedTable(personTable.Name(), personTable.Error());
        return false;
    }

    std::list<CQelGroup> collected;
    ParadoxTable::Record record;
    for (int i = 0; i < groupTable.RecordCount(); ++i) {
        if (!groupTable.Read(i, record)) {
            m_error = RefusedTable(groupTable.Name(), groupTable.Error());
            return false;
        }
        CQelGroup group;
        group.OldId = record.Key(QStringLiteral("ID"));
        group.Name = Text(record, "Name");
        group.ContactFirstName = Text(record, "ContactFirstName");
        group.ContactLastName = Text(record, "ContactLastName");
        group.ContactPhone = Text(record, "ContactPhone");
        group.AdditionalInfo = Text(record, "AdditionalInfo");
        group.ContactEmail = Text(record, "ContactEmail");
        group.Created = record.DateTime(QStringLiteral("Created"));
        collected.push_back(group);
    }

    Label(Str::ImportGroups);
    const int count = static_cast<int>(collected.size());
    int position = 0;
    for (CQelGroup &group : collected) {
        if (Lost())
            return false;
        OldGroup old;
        if (m_manager.FindGroup(group)) {
            old.group = StoredGroup(group.ID);
            ++m_present.groups;
        } else {
            old.group = m_manager.AddGroup(group);
            if (old.group)
                ++m_added.groups;
        }
        if (old.group && !ImportPersons(personTable, group.OldId, old, position, count))
            return false;
        ++position;
        groups.push_back(std::move(old));
    }
    return true;
}

bool COldRegisterImport::ImportPersons(ParadoxTable &table, const QString &oldGroupId, OldGroup &group,
                                       int position, int count)
{
    std::vector<CQelPerson> persons;
    ParadoxTable::Record record;
    for (int index : table.Select(QStringLiteral("GroupID"), oldGroupId)) {
        if (!table.Read(index, record)) {
            m_error = RefusedTable(table.Name(), table.Error());
            return false;
        }
        CQelPerson person(group.group);
        person.OldId = record.Key(QStringLiteral("ID"));
        person.FirstName = Text(record, "FirstName");
        person.LastName = Text(record, "LastName");
        person.StreetAddress = Text(record, "StreetAddress");
        person.PostCode = Text(record, "PostCode");
        person.Town = Text(record, "Town");
        person.Country = Text(record, "Country");
        person.Phone = Text(record, "Phone");
        person.EMail = Text(record, "Email");
        person.Sex = Text(record, "Sex");
        person.DateOfBirth = record.DateTime(QStringLiteral("DateOfBirth"));
        person.Weight = Int(record, "Weight");
        person.Height = Int(record, "Height");
        person.AdditionalInfo = Text(record, "AdditionalInfo");
        person.Created = record.DateTime(QStringLiteral("Created"));
        persons.push_back(person);
    }

    Label(Str::ImportPersons);
    Bar(position, count);
    for (CQelPerson &person : persons) {
        if (Lost())
            return false;
        OldPerson old;
        old.oldId = person.OldId;
        if (m_manager.FindPerson(person)) {
            for (CQelPerson &stored : group.group->PersonList) {
                if (stored.ID == person.ID) {
                    old.person = &stored;
                    break;
                }
            }
            ++m_present.persons;
        } else {
            old.person = m_manager.AddPerson(person);
            if (old.person)
                ++m_added.persons;
        }
        if (old.person)
            group.persons.push_back(old);
    }
    return true;
}

void COldRegisterImport::ReportUnreadable(const ParadoxTable &table)
{
    UI().ShowMessage(LoadStr(Str::ImportTableUnreadable).arg(table.Name(), table.Error()),
                     UserInterface::Icon::Error);
}

void COldRegisterImport::ReportPerson(const CQelPerson &person, const QString &table, const QString &detail)
{
    UI().ShowMessage(LoadStr(Str::ImportPersonFailed).arg(person.FirstName, person.LastName) + QStringLiteral("\n\n")
                         + LoadStr(Str::ImportTableUnreadable).arg(table, detail),
                     UserInterface::Icon::Error);
}

// Opens one of the optional tables (tests, tags). A missing one is noted for
// the warning that names them all; one that cannot be read is said at once.
bool COldRegisterImport::OpenOptional(ParadoxTable &table, const QString &folder, const QString &name,
                                      QStringList &missing)
{
    ParadoxTable::OpenResult opened = table.Open(folder, name);
    if (opened == ParadoxTable::OpenResult::Missing)
        missing << LoadStr(Str::ImportTableUnreadable).arg(name, table.Error());
    else if (opened == ParadoxTable::OpenResult::Damaged)
        ReportUnreadable(table);
    if (opened != ParadoxTable::OpenResult::Ok)
        m_skipped << name;
    return opened == ParadoxTable::OpenResult::Ok;
}

void COldRegisterImport::ImportTags(ParadoxTable &table)
{
    ParadoxTable::Record record;
    for (int i = 0; i < table.RecordCount(); ++i) {
        if (!table.Read(i, record)) {
            ReportUnreadable(table);
            continue;
        }
        if (Lost())
            return;
        TestTag tag;
        tag.TestCreated = record.DateTime(QStringLiteral("TestCreated"));
        tag.TableName = TagTableName(Text(record, "Table"));
        tag.Seconds = Int(record, "Seconds");
        tag.Info = Text(record, "Info");
        if (m_known.Holds(tag))
            ++m_present.tags;
        else if (m_manager.AddTag(tag))
            ++m_added.tags;
    }
}

void COldRegisterImport::ImportOldTests(const QString &folder, const std::vector<OldGroup> &groups,
                                        int personCount)
{
    // A missing test or tag table does not stop the import: the groups and
    // persons, and the tests of the tables that are there, are what the
    // supervisor came for. The missing tables are named in one warning and
    // listed in SkippedTables(); one that cannot be read is reported
    // and skipped.
    QStringList missing;
    ParadoxTable tags;
    const bool tagsOn = OpenOptional(tags, folder, QStringLiteral("Tags417"), missing);

    ParadoxTable astrand, ymca, manual;
    bool astrandOn = true, ymcaOn = true, manualOn = true;
    const std::pair<ParadoxTable *, bool *> kinds[] = {
        {&astrand, &astrandOn}, {&ymca, &ymcaOn}, {&manual, &manualOn}};
    const char *names[] = {OldTestTable<CQelAstrand>::Name, OldTestTable<CQelYMCA>::Name,
                           OldTestTable<CQelManual>::Name};
    for (int k = 0; k < 3; ++k) {
        ParadoxTable &table = *kinds[k].first;
        bool &on = *kinds[k].second;
        on = OpenOptional(table, folder, QLatin1String(names[k]), missing);
        if (on && !table.Expect({QStringLiteral("ID")}, {})) {
            ReportUnreadable(table);
            m_skipped << table.Name();
            on = false;
        }
        // Records that cannot be read belong to no person: said once, and
        // the readable ones are imported.
        if (on && !table.Index(QStringLiteral("Id")))
            ReportUnreadable(table);
    }
    if (!missing.isEmpty())
        UI().ShowMessage(LoadStr(Str::ImportTablesMissing) + QLatin1Char('\n') + missing.join(QLatin1Char('\n'))
                             + QStringLiteral("\n\n") + LoadStr(Str::ImportGoesOnWithout),
                         UserInterface::Icon::Warning);

    if (tagsOn)
        ImportTags(tags);

    Label(Str::ImportTests);
    int position = 0;
    for (const OldGroup &group : groups) {
        for (const OldPerson &person : group.persons) {
            Bar(++position, personCount);
            ImportFromQuery<CQelAstrand>(astrand, astrandOn, person);
            ImportFromQuery<CQelYMCA>(ymca, ymcaOn, person);
            ImportFromQuery<CQelManual>(manual, manualOn, person);
        }
    }
}

template <class T>
void COldRegisterImport::ImportFromQuery(ParadoxTable &table, bool &enabled, const OldPerson &person)
{
    if (!enabled)
        return;
    ParadoxTable::Record record;
    for (int index : table.Select(QStringLiteral("Id"), person.oldId)) {
        if (Lost())
            return;
        QString error;
        T test(person.person);
        if (!table.Read(index, record)) {
            error = table.Error();
        } else if (BuildTest(record, test, error)) {
            if (m_known.Holds(test)) {
                ++m_present.tests.Of(T::Kind);
                continue;
            }
            if (Store(test))
                continue;
            m_known.Forget(test);
            error.clear(); // the controller has shown its message
        }
        if (!error.isEmpty())
            ReportPerson(*person.person, table.Name(), error);
    }
}

template <class T>
bool COldRegisterImport::BuildTest(const ParadoxTable::Record &record, T &test, QString &error)
{
    test.OldId = record.Key(QStringLiteral("ID"));
    test.Created = record.DateTime(QStringLiteral("Created"));
    test.Name = DateTimeText(record, "Created");
    test.Supervisor = Text(record, "Supervisor");
    test.AdditionalInfo = Text(record, "AdditionalInfo");
    test.PersonWeight = Int(record, "PersonWeight");
    test.MaxHeartRate = Int(record, "MaxHeartRate");
    FillKind(test, record);

    QByteArray blob;
    if (!record.Blob(QStringLiteral("DataFile"), blob, error))
        return false;
    int count = 0;
    test.Data = OldSamples(blob, count);
    const int samples = std::max(count - 1, 0);
    if constexpr (OldTestTable<T>::HasWorkload) {
        // Tables from before the workload column simply lack the field.
        if (!record.Blob(QStringLiteral("WorkloadInfo"), blob, error))
            return false;
        test.WorkloadInfo = OldWorkload(blob, samples);
    }
    if (!record.Blob(QStringLiteral("BorgScale"), blob, error))
        return false;
    const int minutes = (OldTestTable<T>::BorgOfAllRecords ? count : samples) / 60;
    test.BorgScale = OldBorgScale(blob, minutes, OldTestTable<T>::BorgOrder, test.BorgOn);
    return true;
}

bool COldRegisterImport::Store(CQelAstrand &test)
{
    const bool stored = m_manager.StoreTest(test, SampleOrder::Recorded);
    m_added.tests.Of(TestKind::Astrand) += stored;
    return stored;
}

bool COldRegisterImport::Store(CQelYMCA &test)
{
    const bool stored = m_manager.StoreTest(test, SampleOrder::Recorded);
    m_added.tests.Of(TestKind::YMCA) += stored;
    return stored;
}

bool COldRegisterImport::Store(CQelManual &test)
{
    const bool stored = m_manager.StoreTest(test, SampleOrder::Recorded);
    m_added.tests.Of(TestKind::Manual) += stored;
    return stored;
}
