#include "register/qeldatactrls.h"

#include "base/qeldate.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/tablecolumns.h"
#include "register/textpool.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const TableColumns &GroupColumns()
{
    static const TableColumns columns(RegisterNames::GroupTable,
                                      {"ID", "Name", "ContactLastName", "ContactFirstName", "ContactPhone",
                                       "ContactEmail", "Created", "AdditionalInfo"});
    return columns;
}

const TableColumns &PersonColumns()
{
    static const TableColumns columns(RegisterNames::PersonTable,
                                      {"ID", "LastName", "FirstName", "StreetAddress", "PostCode", "Town",
                                       "Country", "Phone", "EMail", "GroupID", "Sex", "DateOfBirth", "Height",
                                       "Weight", "Created", "AdditionalInfo"});
    return columns;
}

// Columns 0-15 of a person row but Created, which the person is made with.
// The texts that persons often share (names, town, country, sex) come
// from the pool.
void ReadPerson(const SqlStatement &query, CQelPerson &person, TextPool &pool)
{
    person.ID = query.ColumnInt64(0);
    person.LastName = query.ColumnText(1, person.Stored, pool);
    person.FirstName = query.ColumnText(2, person.Stored, pool);
    person.StreetAddress = query.ColumnText(3, person.Stored);
    person.PostCode = query.ColumnText(4, person.Stored);
    person.Town = query.ColumnText(5, person.Stored, pool);
    person.Country = query.ColumnText(6, person.Stored, pool);
    person.Phone = query.ColumnText(7, person.Stored);
    person.EMail = query.ColumnText(8, person.Stored);
    person.Sex = query.ColumnText(10, person.Stored, pool);
    person.DateOfBirth = query.ColumnDouble(11);
    person.Height = query.ColumnInt(12);
    person.Weight = query.ColumnInt(13);
    person.AdditionalInfo = query.ColumnText(15, person.Stored);
}

int64_t GroupId(const CQelPerson &person)
{
    return person.Group ? person.Group->ID : 0;
}

// Columns 1-7 of a group row (ID excluded), from the first parameter on.
bool BindGroup(SqlStatement &s, int first, const CQelGroup &g)
{
    const auto text = [&](int column, const QString &value) {
        return s.Bind(first + column - 1, value, g.Stored, column);
    };
    return text(1, g.Name) && text(2, g.ContactLastName) && text(3, g.ContactFirstName) && text(4, g.ContactPhone)
           && text(5, g.ContactEmail) && s.Bind(first + 5, g.Created) && text(7, g.AdditionalInfo);
}

// Columns 1-13 of a person row (up to Weight), from the first parameter on.
bool BindPerson(SqlStatement &s, int first, const CQelPerson &p)
{
    const auto text = [&](int column, const QString &value) {
        return s.Bind(first + column - 1, value, p.Stored, column);
    };
    return text(1, p.LastName) && text(2, p.FirstName) && text(3, p.StreetAddress) && text(4, p.PostCode)
           && text(5, p.Town) && text(6, p.Country) && text(7, p.Phone) && text(8, p.EMail)
           && s.Bind(first + 8, GroupId(p)) && text(10, p.Sex) && s.Bind(first + 10, p.DateOfBirth)
           && s.Bind(first + 11, p.Height) && s.Bind(first + 12, p.Weight);
}

// The person's AdditionalInfo, column 15.
bool BindPersonInfo(SqlStatement &s, int index, const CQelPerson &p)
{
    return s.Bind(index, p.AdditionalInfo, p.Stored, 15);
}

} // namespace

CGroupQelDataCtrl::CGroupQelDataCtrl(RegisterConnection *db) : CaQelDataCtrl(db)
{
    static const QByteArray create = GroupColumns().Create(
        "( ID integer primary key not null, Name varchar(50), ContactLastName "
        "varchar(50), ContactFirstName varchar(25), ContactPhone varchar(20), ContactEmail varchar(50), "
        "Created double, AdditionalInfo text );");
    PrepareCountedTable(m_db, RegisterNames::GroupTable, create.constData());
}

bool CGroupQelDataCtrl::LoadAll(std::list<CQelGroup> &dest)
{
    static const QByteArray select = GroupColumns().Select("ORDER BY Name ASC");
    SqlStatement query(m_db, select);
    if (!PreparedOrReport(query))
        return false;
    while (query.StepRow()) {
        CQelGroup &group = dest.emplace_back();
        group.ID = query.ColumnInt64(0);
        group.Name = query.ColumnText(1, group.Stored);
        group.ContactLastName = query.ColumnText(2, group.Stored);
        group.ContactFirstName = query.ColumnText(3, group.Stored);
        group.ContactPhone = query.ColumnText(4, group.Stored);
        group.ContactEmail = query.ColumnText(5, group.Stored);
        group.Created = query.ColumnDouble(6);
        group.AdditionalInfo = query.ColumnText(7, group.Stored);
    }
    return RowsComplete(query, m_db, RegisterNames::GroupTable);
}

bool CGroupQelDataCtrl::Insert(CQelGroup &group)
{
    static const QByteArray insert = GroupColumns().Insert();
    return InsertRow(m_db, RegisterNames::GroupTable, insert.constData(), [&group](SqlStatement &s, int64_t id) {
        group.ID = id;
        group.Created = QelDate::Now();
        return s.Bind(1, group.ID) && BindGroup(s, 2, group);
    });
}

bool CGroupQelDataCtrl::Remove(int64_t &id)
{
    static const QByteArray remove = GroupColumns().DeleteById();
    return ExecuteChange(m_db, remove.constData(), [id](SqlStatement &s) { return s.Bind(1, id); });
}

bool CGroupQelDataCtrl::Update(CQelGroup &group)
{
    static const QByteArray update = GroupColumns().UpdateById();
    return ExecuteChange(m_db, update.constData(),
                         [&group](SqlStatement &s) { return BindGroup(s, 1, group) && s.Bind(8, group.ID); });
}

CPersonQelDataCtrl::CPersonQelDataCtrl(RegisterConnection *db) : CaQelDataCtrl(db)
{
    static const QByteArray create = PersonColumns().Create(
        "( ID integer primary key not null, LastName varchar(75), FirstName "
        "varchar(50), StreetAddress varchar(50), PostCode varchar(50), Town varchar(50), Country "
        "varchar(50), Phone varchar(50), EMail varchar(50), GroupID integer, Sex varchar(1), "
        "DateOfBirth double, Height integer, Weight integer, Created double, AdditionalInfo text);");
    PrepareCountedTable(m_db, RegisterNames::PersonTable, create.constData());
}

bool CPersonQelDataCtrl::LoadForGroup(CQelGroup &group)
{
    static const QByteArray select = PersonColumns().Select("WHERE (GroupID = ?) ORDER BY LastName ASC");
    SqlStatement query(m_db, select, SqlStatement::Reuse); // once for all the groups
    if (!PreparedOrReport(query) || !query.Bind(1, group.ID))
        return false;
    TextPool pool;
    while (query.StepRow())
        ReadPerson(query, group.PersonList.emplace_back(&group, query.ColumnDouble(14)), pool);
    return RowsComplete(query, m_db, RegisterNames::PersonTable);
}

namespace {

// A person read by the scan, with what places it in its group: the group's
// place in the group list, then the last name as SQLite's ORDER BY sorts it
// (by storage class, NULL first; then numbers by value, texts and blobs by
// their bytes), then the ID, which is the order of equal names in a group's
// own query.
struct PersonPlace
{
    uint32_t group = 0;
    int32_t nameClass = 0;
    double nameNumber = 0;
    uint64_t namePrefix = 0; // the first 8 bytes, big-endian, zeros after the end
    uint32_t nameOffset = 0; // in the scan's buffer of names
    uint32_t nameLength = 0;
    int64_t id = 0;
    std::list<CQelPerson>::iterator person;
};

uint64_t BigEndianPrefix(QByteArrayView bytes)
{
    uint64_t prefix = 0;
    for (qsizetype i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < bytes.size() ? uint8_t(bytes[i]) : 0u);
    return prefix;
}

// Below, above or equal to zero as a's name sorts before, after or with b's.
int CompareNames(const PersonPlace &a, const PersonPlace &b, const char *names)
{
    if (a.nameClass != b.nameClass)
        return a.nameClass < b.nameClass ? -1 : 1;
    if (a.nameClass == 1)
        return a.nameNumber < b.nameNumber ? -1 : a.nameNumber > b.nameNumber ? 1 : 0;
    if (a.namePrefix != b.namePrefix)
        return a.namePrefix < b.namePrefix ? -1 : 1;
    // Equal first bytes (or a zero byte against the end): the whole names decide.
    const int order = std::memcmp(names + a.nameOffset, names + b.nameOffset, std::min(a.nameLength, b.nameLength));
    if (order != 0)
        return order;
    return a.nameLength < b.nameLength ? -1 : a.nameLength > b.nameLength ? 1 : 0;
}

int SortClass(int type)
{
    switch (type) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return 1;
    case SQLITE_TEXT: return 2;
    default: return 3;
    }
}

} // namespace

bool CPersonQelDataCtrl::LoadForGroups(std::list<CQelGroup> &groups)
{
    QHash<int64_t, std::pair<size_t, CQelGroup *>> groupsById;
    groupsById.reserve(qsizetype(groups.size()));
    size_t index = 0;
    for (CQelGroup &group : groups)
        groupsById.emplace(group.ID, index++, &group);

    // The rows in the table's own order need no sorting by SQLite, which
    // would copy every column of every row; only the names are sorted here.
    static const QByteArray select = PersonColumns().Select("");
    SqlStatement query(m_db, select);
    if (!PreparedOrReport(query))
        return false;
    TextPool pool;
    std::list<CQelPerson> read;
    std::vector<PersonPlace> places;
    QByteArray names;
    while (query.StepRow()) {
        // Only an integer equals a group's ID, as in a group's own query.
        const auto group = query.ColumnType(9) == SQLITE_INTEGER ? groupsById.constFind(query.ColumnInt64(9))
                                                                  : groupsById.cend();
        if (group == groupsById.cend())
            continue;
        PersonPlace &place = places.emplace_back();
        place.group = uint32_t(group->first);
        // The name's bytes as stored, before reading it as text can convert them.
        place.nameClass = SortClass(query.ColumnType(1));
        if (place.nameClass == 1) {
            place.nameNumber = query.ColumnDouble(1);
        } else {
            const QByteArrayView bytes = query.ColumnBlob(1);
            place.namePrefix = BigEndianPrefix(bytes);
            place.nameOffset = uint32_t(names.size());
            place.nameLength = uint32_t(bytes.size());
            names.append(bytes);
        }
        place.person = read.emplace(read.end(), group->second, query.ColumnDouble(14));
        ReadPerson(query, *place.person, pool);
        place.id = place.person->ID;
    }
    // A scan stopped by a damaged page: each group's own query may still
    // reach persons that lie beyond it.
    if (!RowsComplete(query, m_db, RegisterNames::PersonTable)) {
        bool complete = true;
        for (CQelGroup &group : groups)
            complete = LoadForGroup(group) && complete;
        return complete;
    }

    const char *bytes = names.constData();
    std::sort(places.begin(), places.end(), [bytes](const PersonPlace &a, const PersonPlace &b) {
        if (a.group != b.group)
            return a.group < b.group;
        const int order = CompareNames(a, b, bytes);
        return order != 0 ? order < 0 : a.id < b.id;
    });
    for (const PersonPlace &place : places) {
        std::list<CQelPerson> &persons = place.person->Group->PersonList;
        persons.splice(persons.end(), read, place.person);
    }
    return true;
}

bool CPersonQelDataCtrl::Insert(CQelPerson &person)
{
    static const QByteArray insert = PersonColumns().Insert();
    return InsertRow(m_db, RegisterNames::PersonTable, insert.constData(), [&person](SqlStatement &s, int64_t id) {
        person.Created = QelDate::Now();
        person.ID = id;
        return s.Bind(1, person.ID) && BindPerson(s, 2, person) && s.Bind(15, person.Created)
               && BindPersonInfo(s, 16, person);
    });
}

bool CPersonQelDataCtrl::Remove(CQelPerson &person)
{
    static const QByteArray remove = PersonColumns().DeleteById();
    return ExecuteChange(m_db, remove.constData(), [&person](SqlStatement &s) { return s.Bind(1, person.ID); });
}

bool CPersonQelDataCtrl::Update(CQelPerson &person)
{
    static const QByteArray update = PersonColumns().UpdateById({"Created"});
    return ExecuteChange(m_db, update.constData(), [&person](SqlStatement &s) {
        return BindPerson(s, 1, person) && BindPersonInfo(s, 14, person) && s.Bind(15, person.ID);
    });
}
