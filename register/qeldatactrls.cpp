#include "register/qeldatactrls.h"

#include "base/qeldate.h"
#include "register/sqlstatement.h"

namespace {

const char *const CreateGroups =
    "CREATE TABLE Groups ( ID integer primary key not null, Name varchar(50), ContactLastName "
    "varchar(50), ContactFirstName varchar(25), ContactPhone varchar(20), ContactEmail varchar(50), "
    "Created double, AdditionalInfo text );";

const char *const CreatePersons =
    "CREATE TABLE Persons ( ID integer primary key not null, LastName varchar(75), FirstName "
    "varchar(50), StreetAddress varchar(50), PostCode varchar(50), Town varchar(50), Country "
    "varchar(50), Phone varchar(50), EMail varchar(50), GroupID integer, Sex varchar(1), "
    "DateOfBirth double, Height integer, Weight integer, Created double, AdditionalInfo text);";

int32_t GroupId(const CQelPerson &person)
{
    return person.Group ? person.Group->ID : 0;
}

} // namespace

CGroupQelDataCtrl::CGroupQelDataCtrl(CaQelDatabase *db) : CaQelDataCtrl(db)
{
    PrepareCountedTable(m_db, "Groups", CreateGroups);
}

bool CGroupQelDataCtrl::LoadAll(std::list<CQelGroup> &dest)
{
    SqlStatement query(m_db, "Select * FROM GROUPS ORDER BY Name ASC");
    if (!PreparedOrReport(query))
        return false;
    while (query.StepRow()) {
        CQelGroup &group = dest.emplace_back();
        group.ID = query.ColumnInt(0);
        group.Name = query.ColumnText(1);
        group.ContactLastName = query.ColumnText(2);
        group.ContactFirstName = query.ColumnText(3);
        group.ContactPhone = query.ColumnText(4);
        group.ContactEmail = query.ColumnText(5);
        group.Created = query.ColumnDouble(6);
        group.AdditionalInfo = query.ColumnText(7);
    }
    return true;
}

bool CGroupQelDataCtrl::Insert(CQelGroup &group)
{
    return InsertRow(m_db, "GROUPS",
                     "INSERT INTO Groups (ID, Name, ContactLastName, ContactFirstName, ContactPhone, "
                     "ContactEmail, Created, AdditionalInfo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     [&group](SqlStatement &s, int32_t id) {
                         group.ID = id;
                         group.Created = QelDate::Now();
                         return s.Bind(1, group.ID) && s.Bind(2, group.Name)
                                && s.Bind(3, group.ContactLastName)
                                && s.Bind(4, group.ContactFirstName) && s.Bind(5, group.ContactPhone)
                                && s.Bind(6, group.ContactEmail) && s.Bind(7, group.Created)
                                && s.Bind(8, group.AdditionalInfo);
                     });
}

bool CGroupQelDataCtrl::Remove(int32_t &id)
{
    return ExecuteChange(m_db, "DELETE FROM Groups WHERE ID = ?",
                         [id](SqlStatement &s) { return s.Bind(1, id); });
}

bool CGroupQelDataCtrl::Update(CQelGroup &group)
{
    return ExecuteChange(m_db,
                         "UPDATE Groups SET Name = ?, ContactLastName = ?, ContactFirstName = ?, "
                         "ContactPhone = ?, ContactEmail = ?, AdditionalInfo = ?, Created = ? "
                         "WHERE ID = ?",
                         [&group](SqlStatement &s) {
                             return s.Bind(1, group.Name) && s.Bind(2, group.ContactLastName)
                                    && s.Bind(3, group.ContactFirstName)
                                    && s.Bind(4, group.ContactPhone) && s.Bind(5, group.ContactEmail)
                                    && s.Bind(6, group.AdditionalInfo) && s.Bind(7, group.Created)
                                    && s.Bind(8, group.ID);
                         });
}

CPersonQelDataCtrl::CPersonQelDataCtrl(CaQelDatabase *db) : CaQelDataCtrl(db)
{
    PrepareCountedTable(m_db, "Persons", CreatePersons);
}

bool CPersonQelDataCtrl::LoadForGroup(CQelGroup &group)
{
    SqlStatement query(m_db, "SELECT * FROM PERSONS WHERE (GroupID = ?) ORDER BY LastName ASC");
    if (!PreparedOrReport(query) || !query.Bind(1, group.ID))
        return false;
    while (query.StepRow()) {
        CQelPerson &person = group.PersonList.emplace_back(&group, query.ColumnDouble(14));
        person.ID = query.ColumnInt(0);
        person.LastName = query.ColumnText(1);
        person.FirstName = query.ColumnText(2);
        person.StreetAddress = query.ColumnText(3);
        person.PostCode = query.ColumnText(4);
        person.Town = query.ColumnText(5);
        person.Country = query.ColumnText(6);
        person.Phone = query.ColumnText(7);
        person.EMail = query.ColumnText(8);
        person.Sex = query.ColumnText(10);
        person.DateOfBirth = query.ColumnDouble(11);
        person.Height = query.ColumnInt(12);
        person.Weight = query.ColumnInt(13);
        person.AdditionalInfo = query.ColumnText(15);
    }
    return true;
}

bool CPersonQelDataCtrl::Insert(CQelPerson &person)
{
    return InsertRow(
        m_db, "PERSONS",
        "INSERT INTO Persons (ID, LastName, FirstName, StreetAddress, PostCode, Town, Country, "
        "Phone, Email, GroupID, Sex, DateOfBirth, Height, Weight, AdditionalInfo, Created) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        [&person](SqlStatement &s, int32_t id) {
            person.Created = QelDate::Now();
            person.ID = id;
            return s.Bind(1, person.ID) && s.Bind(2, person.LastName) && s.Bind(3, person.FirstName)
                   && s.Bind(4, person.StreetAddress) && s.Bind(5, person.PostCode)
                   && s.Bind(6, person.Town) && s.Bind(7, person.Country) && s.Bind(8, person.Phone)
                   && s.Bind(9, person.EMail) && s.Bind(10, GroupId(person)) && s.Bind(11, person.Sex)
                   && s.Bind(12, person.DateOfBirth) && s.Bind(13, person.Height)
                   && s.Bind(14, person.Weight) && s.Bind(15, person.AdditionalInfo)
                   && s.Bind(16, person.Created);
        });
}

bool CPersonQelDataCtrl::Remove(CQelPerson &person)
{
    return ExecuteChange(m_db, "DELETE FROM Persons WHERE ID = ?",
                         [&person](SqlStatement &s) { return s.Bind(1, person.ID); });
}

bool CPersonQelDataCtrl::Update(CQelPerson &person)
{
    return ExecuteChange(
        m_db,
        "UPDATE Persons SET LastName = ?, FirstName = ?, StreetAddress = ?, PostCode = ?, Town = ?, "
        "Country = ?, Phone = ?, Email = ?, GroupID = ?, Sex = ?, DateOfBirth = ?, Height = ?, "
        "Weight = ?, AdditionalInfo = ? WHERE ID = ?",
        [&person](SqlStatement &s) {
            return s.Bind(1, person.LastName) && s.Bind(2, person.FirstName)
                   && s.Bind(3, person.StreetAddress) && s.Bind(4, person.PostCode)
                   && s.Bind(5, person.Town) && s.Bind(6, person.Country) && s.Bind(7, person.Phone)
                   && s.Bind(8, person.EMail) && s.Bind(9, GroupId(person)) && s.Bind(10, person.Sex)
                   && s.Bind(11, person.DateOfBirth) && s.Bind(12, person.Height)
                   && s.Bind(13, person.Weight) && s.Bind(14, person.AdditionalInfo)
                   && s.Bind(15, person.ID);
        });
}
