#include "browser/browsercontents.h"

#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/nameorder.h"
#include "register/cqelbdatamanager.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <exception>

namespace {

const QString kDateFormat = QStringLiteral("dd.mm.yyyy  hh:nn:ss");
int CompareNumbers(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// -1 for a person without a birth date.
int AgeToday(const CQelPerson &person)
{
    if (person.DateOfBirth <= 0)
        return -1;
    return QelDate::AgeYears(QelDate::FromDate(QDate::currentDate()), person.DateOfBirth);
}

const QString kDayFormat = QStringLiteral("dd.mm.yyyy");
constexpr int kFixedColumns = 4;


int CompareTexts(const QString &a, const QString &b)
{
    return CNameOrder::ForUser().Compare(a, b);
}

// Shows what went wrong while filling; the rows added so far stay.
template <class Fill>
void Guarded(Fill fill)
{
    try {
        fill();
    } catch (const std::exception &e) {
        UI().ShowMessage(QString::fromLocal8Bit(e.what()), UserInterface::Icon::None);
    }
}

template <class T>
void AddTestRows(TBrowserRow *header, std::vector<T> &tests, TBrowserNodeKind kind)
{
    if (!header)
        return;
    for (T &test : tests)
        header->Children.push_back({{kind, nullptr, nullptr, &test, QString()}, {}});
}

} // namespace

CBrowserContents::EnabledCommands CBrowserContents::LevelCommands(TBrowserLevel level, int groupCount)
{
    return SelectionCommands(level, nullptr, groupCount);
}

CBrowserContents::EnabledCommands CBrowserContents::SelectionCommands(TBrowserLevel level, const TBrowserNodeData *row,
                                                                     int groupCount)
{
    // The tree's node: the database, a group, a person or the container.
    const bool database = level == blDatabase;
    const bool group = level == blGroup;
    const bool person = level == blPerson;
    const bool container = level == blContainer;
    const bool groupRow = row && row->Kind == nkGroup && row->Group;
    const bool personRow = row && row->Kind == nkPerson && row->Person;
    const bool testRow = row && IsTestKind(row->Kind) && row->Test;

    EnabledCommands on;
    on.AddGroup = database || group;
    on.EditGroup = group;
    on.RemoveGroup = group || (database && groupRow);
    on.AddPerson = group || person;
    on.EditPerson = person;
    on.RemovePerson = person || (group && personRow);
    on.MovePerson = (person || (group && personRow)) && groupCount > 1;
    on.Add = !container;
    on.Edit = group || person || groupRow || personRow || testRow;
    on.Remove = group || person || (row && CanRemoveRow(*row, level));
    on.Analyze = testRow;
    on.RemoveTest = testRow;
    on.Compare = !database;
    on.AddTestToContainer = person && testRow;
    on.AddGroupTests = group || (database && groupRow);
    on.AddPersonTests = person || (group && personRow);
    on.AddAllTests = person;
    on.RemoveFromContainer = container && testRow;
    on.ClearContainer = container;
    return on;
}

CBrowserContents::EnabledCommands CBrowserContents::SelectionCommands(TBrowserLevel level,
                                                                     const QList<TBrowserNodeData> &rows,
                                                                     int groupCount)
{
    if (rows.size() <= 1)
        return SelectionCommands(level, rows.isEmpty() ? nullptr : &rows.first(), groupCount);
    const auto all = [&rows](auto &&test) { return std::all_of(rows.begin(), rows.end(), test); };
    const bool persons = all([](const TBrowserNodeData &r) { return r.Kind == nkPerson && r.Person; });
    const bool tests = all([](const TBrowserNodeData &r) { return IsTestKind(r.Kind) && r.Test; });

    EnabledCommands on = LevelCommands(level, groupCount);
    on.EditGroup = on.EditPerson = on.Edit = on.Analyze = false;
    on.RemoveGroup = false;
    on.RemovePerson = level == blGroup && persons;
    on.MovePerson = on.RemovePerson && groupCount > 1;
    on.RemoveTest = level == blPerson && tests;
    on.Remove = on.RemovePerson || on.RemoveTest;
    on.AddTestToContainer = level == blPerson && tests;
    on.AddPersonTests = level == blGroup && persons;
    on.RemoveFromContainer = level == blContainer && tests;
    return on;
}

bool CBrowserContents::CanRemoveRow(const TBrowserNodeData &row, TBrowserLevel level)
{
    return !IsHeaderKind(row.Kind) && level != blContainer;
}

void CBrowserContents::Reset(TBrowserLevel level)
{
    m_level = level;
    m_rows.clear();
    m_counts = Counts();
}

TBrowserRowKey CBrowserContents::RowKey(const TBrowserNodeData &row)
{
    TBrowserRowKey key;
    key.Kind = row.Kind;
    if (IsTestKind(row.Kind) && row.Test)
        key.Test = RowTestRef(row);
    else if (row.Kind == nkPerson && row.Person)
        key.Id = row.Person->ID;
    else if (row.Kind == nkGroup && row.Group)
        key.Id = row.Group->ID;
    return key;
}

std::optional<CBrowserContents::RowPlace> CBrowserContents::FindRow(const TBrowserRowKey &key) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (RowKey(m_rows[i].Data) == key)
            return RowPlace{int(i), -1};
        const std::vector<TBrowserRow> &children = m_rows[i].Children;
        for (size_t j = 0; j < children.size(); ++j) {
            if (RowKey(children[j].Data) == key)
                return RowPlace{int(j), int(i)};
        }
    }
    return std::nullopt;
}

void CBrowserContents::Clear()
{
    Reset(m_level);
    m_summaries.Clear();
    m_figures.Clear();
}

void CBrowserContents::ShowDatabase()
{
    Reset(blDatabase);
    m_counts.Groups = static_cast<int>(m_manager.Groups().size());
    m_counts.Tests = m_manager.CountByKind();
    m_counts.Persons = m_manager.CountPersons();
    m_title = LoadStr(Str::Database);
    Guarded([this] {
        for (CQelGroup &group : m_manager.Groups())
            m_rows.push_back({{nkGroup, &group, nullptr, nullptr, group.Name}, {}});
    });
    SortByName();
}

void CBrowserContents::ShowGroup(CQelGroup &group)
{
    Reset(blGroup);
    m_counts.Persons = static_cast<int>(group.PersonList.size());
    // The counts come from the summaries: no person's recordings are loaded.
    m_summaries.Load(m_manager.Database(), group.ID);
    for (const CQelPerson &person : group.PersonList) {
        const TestCounts tests = m_summaries.Of(person.ID).Tests;
        for (const TestKind kind : TestKinds::All)
            m_counts.Tests.Of(kind) += tests.Of(kind);
    }
    m_title = group.Name;
    Guarded([this, &group] {
        for (CQelPerson &person : group.PersonList)
            m_rows.push_back({{nkPerson, nullptr, &person, nullptr, DisplayName(person)}, {}});
    });
    SortByName();
}

TBrowserRow &CBrowserContents::AddHeader(TBrowserNodeKind kind, const QString &text)
{
    m_rows.push_back({{kind, nullptr, nullptr, nullptr, text}, {}});
    return m_rows.back();
}

void CBrowserContents::ShowPerson(CQelPerson &person, int filter)
{
    Reset(blPerson);
    m_title = DisplayName(person);
    Guarded([&] {
        auto &astrand = m_manager.Tests<TestKind::Astrand>(&person);
        auto &ymca = m_manager.Tests<TestKind::YMCA>(&person);
        auto &manual = m_manager.Tests<TestKind::Manual>(&person);
        m_counts.Tests.Of(TestKind::Astrand) = static_cast<int>(astrand.size());
        m_counts.Tests.Of(TestKind::YMCA) = static_cast<int>(ymca.size());
        m_counts.Tests.Of(TestKind::Manual) = static_cast<int>(manual.size());

        // Header rows exist for every kind with tests, whatever the filter.
        m_rows.reserve(3);
        TBrowserRow *astrandHeader = nullptr, *ymcaHeader = nullptr, *manualHeader = nullptr;
        if (m_counts.Tests.Of(TestKind::Astrand) > 0)
            astrandHeader = &AddHeader(nkAstrandHeader, WithCount(KindCaption(nkAstrandHeader), m_counts.Tests.Of(TestKind::Astrand)));
        if (m_counts.Tests.Of(TestKind::YMCA) > 0)
            ymcaHeader = &AddHeader(nkYMCAHeader, WithCount(KindCaption(nkYMCAHeader), m_counts.Tests.Of(TestKind::YMCA)));
        if (m_counts.Tests.Of(TestKind::Manual) > 0)
            manualHeader = &AddHeader(nkManualHeader, WithCount(KindCaption(nkManualHeader), m_counts.Tests.Of(TestKind::Manual)));

        if (filter == 0 || filter == 2)
            AddTestRows(ymcaHeader, ymca, nkYMCATest);
        if (filter == 0 || filter == 1)
            AddTestRows(astrandHeader, astrand, nkAstrandTest);
        if (filter == 0 || filter == 3)
            AddTestRows(manualHeader, manual, nkManualTest);
    });
    m_sortDescending = false;
    HeaderClick(0);
}

void CBrowserContents::ShowContainer(const QList<TestRef> &entries, int filter)
{
    Reset(blContainer);
    m_title = LoadStr(Str::TestContainer);
    m_rows.reserve(3);
    const QString dash = QStringLiteral(" - ");
    TBrowserRow &astrandHeader = AddHeader(nkAstrandHeader, KindCaption(nkAstrandHeader) + dash);
    TBrowserRow &ymcaHeader = AddHeader(nkYMCAHeader, KindCaption(nkYMCAHeader) + dash);
    TBrowserRow &manualHeader = AddHeader(nkManualHeader, KindCaption(nkManualHeader) + dash);

    for (const TestRef &entry : entries) {
        CQelBaseTest *test = m_manager.Resolve(entry);
        if (!test)
            continue;
        ++m_counts.Tests.Of(entry.Kind);
        TBrowserRow *header = nullptr;
        switch (entry.Kind) {
        case TestKind::Astrand: header = filter == 0 || filter == 1 ? &astrandHeader : nullptr; break;
        case TestKind::YMCA: header = filter == 0 || filter == 2 ? &ymcaHeader : nullptr; break;
        case TestKind::Manual: header = filter == 0 || filter == 3 ? &manualHeader : nullptr; break;
        }
        if (header)
            header->Children.push_back({{TestNodeKind(entry.Kind), nullptr, nullptr, test, QString()}, {}});
    }
    astrandHeader.Data.Text += QString::number(m_counts.Tests.Of(TestKind::Astrand));
    ymcaHeader.Data.Text += QString::number(m_counts.Tests.Of(TestKind::YMCA));
    manualHeader.Data.Text += QString::number(m_counts.Tests.Of(TestKind::Manual));
    m_sortDescending = false;
    HeaderClick(0);
}

QStringList CBrowserContents::FilterItems() const
{
    const QString manual = LoadStr(Str::ManualTests);
    return {WithCount(LoadStr(Str::AllTests), m_counts.Tests.Total()),
            WithCount(KindCaption(nkAstrandTest), m_counts.Tests.Of(TestKind::Astrand)),
            WithCount(KindCaption(nkYMCATest), m_counts.Tests.Of(TestKind::YMCA)),
            WithCount(manual, m_counts.Tests.Of(TestKind::Manual))};
}

int CBrowserContents::ColumnCount() const
{
    return int(ColumnCaptions().size());
}

QStringList CBrowserContents::ColumnCaptions() const
{
    if (IsTestLevel())
        return {LoadStr(Str::ColumnCreated), LoadStr(Str::ColumnOwner), LoadStr(Str::ProtocolName), LoadStr(Str::ColumnSupervisor),
                QCoreApplication::translate("CBrowserContents", "VO2 max [ml/kg/min]"),
                QCoreApplication::translate("CBrowserContents", "Class")};
    QStringList captions{LoadStr(Str::ColumnName), LoadStr(Str::ColumnOwner), LoadStr(Str::ColumnType), LoadStr(Str::ColumnCreated)};
    if (m_level == blGroup)
        captions << QCoreApplication::translate("CBrowserContents", "Age")
                 << QCoreApplication::translate("CBrowserContents", "Sex")
                 << QCoreApplication::translate("CBrowserContents", "Tests")
                 << QCoreApplication::translate("CBrowserContents", "Last Test");
    return captions;
}

const CTestFigures::Figures &CBrowserContents::FiguresOf(const TBrowserNodeData &row) const
{
    return m_figures.Of(NodeTestKind(row.Kind), *row.Test);
}

QString CBrowserContents::CellText(const TBrowserNodeData &row, int column) const
{
    if (IsHeaderKind(row.Kind))
        return column == 0 ? row.Text : QString();
    switch (row.Kind) {
    case nkGroup:
        switch (column) {
        case 0: return row.Group->Name;
        case 1: return LoadStr(Str::Database);
        case 2: return LoadStr(Str::Group);
        case 3: return QelDate::Format(kDateFormat, row.Group->Created);
        }
        break;
    case nkPerson:
        switch (column) {
        case 0: return DisplayName(*row.Person);
        case 1: return row.Person->Group ? row.Person->Group->Name : QString();
        case 2: return LoadStr(Str::Person);
        case 3: return QelDate::Format(kDateFormat, row.Person->Created);
        case 4: {
            const int age = AgeToday(*row.Person);
            return age >= 0 ? QString::number(age) : QString();
        }
        case 5:
            return row.Person->Sex == QLatin1String("F") ? QCoreApplication::translate("CBrowserContents", "Female")
                                                         : QCoreApplication::translate("CBrowserContents", "Male");
        case 6: return QString::number(m_summaries.Of(row.Person->ID).Tests.Total());
        case 7: {
            const double last = m_summaries.Of(row.Person->ID).LastTest;
            return last > 0 ? QelDate::Format(kDayFormat, last) : QString();
        }
        }
        break;
    default:
        switch (column) {
        case 0: return QelDate::Format(kDateFormat, row.Test->Created);
        case 1: return row.Test->Person ? DisplayName(*row.Test->Person) : QString();
        case 2:
            if (row.Kind == nkAstrandTest)
                return QCoreApplication::translate("CBrowserContents", "Astrand");
            return row.Kind == nkYMCATest ? QCoreApplication::translate("CBrowserContents", "YMCA") : LoadStr(Str::ManualKind);
        case 3: return row.Test->Supervisor;
        case 4: return FiguresOf(row).VO2Text();
        case 5: return FiguresOf(row).ClassText;
        }
        break;
    }
    return QString();
}

void CBrowserContents::HeaderClick(int column)
{
    if (column == m_sortColumn) {
        m_sortDescending = !m_sortDescending;
    } else {
        m_sortColumn = column;
        if (!IsTestLevel())
            m_sortDescending = false;
    }
    Sort();
}

void CBrowserContents::SortBy(int column, bool descending)
{
    if (column < 0 || column >= ColumnCount())
        return;
    m_sortColumn = column;
    m_sortDescending = descending;
    Sort();
}

// The register's own order is the byte order of whoever wrote it; a level
// of names opens in the order of names.
void CBrowserContents::SortByName()
{
    m_sortColumn = 0;
    m_sortDescending = false;
    Sort();
}

void CBrowserContents::Sort()
{
    const auto before = [this](const TBrowserRow &a, const TBrowserRow &b) {
        const int result = CompareRows(a.Data, b.Data, m_sortColumn);
        return m_sortDescending ? result > 0 : result < 0;
    };
    // At the test levels the top-level rows are the headers, which keep
    // their order; the tests below each of them are sorted.
    if (IsTestLevel()) {
        for (TBrowserRow &header : m_rows)
            std::stable_sort(header.Children.begin(), header.Children.end(), before);
    } else {
        std::stable_sort(m_rows.begin(), m_rows.end(), before);
    }
}

int CBrowserContents::CompareRows(const TBrowserNodeData &a, const TBrowserNodeData &b, int column) const
{
    if (IsHeaderKind(a.Kind) || IsHeaderKind(b.Kind))
        return 0;
    int result = 0;
    if (column >= kFixedColumns) {
        result = CompareExtra(a, b, column);
    } else if (IsTestLevel()) {
        if (column == 0)
            result = CompareNumbers(a.Test->Created, b.Test->Created);
        else if (column == 3)
            result = CompareTexts(a.Test->Supervisor, b.Test->Supervisor);
    } else {
        if (column == 0) {
            result = CompareTexts(a.Text, b.Text);
        } else if (column == 3) {
            const double createdA = a.Group ? a.Group->Created : a.Person->Created;
            const double createdB = b.Group ? b.Group->Created : b.Person->Created;
            result = CompareNumbers(createdA, createdB);
        }
    }
    return result != 0 ? result : CompareTexts(a.Text, b.Text);
}

// The added columns compare by value: numbers as numbers, dates as dates.
int CBrowserContents::CompareExtra(const TBrowserNodeData &a, const TBrowserNodeData &b, int column) const
{
    if (IsTestLevel()) {
        const CTestFigures::Figures &fa = FiguresOf(a), &fb = FiguresOf(b);
        if (column == 4)
            return CompareNumbers(fa.SortValue(), fb.SortValue());
        return CompareNumbers(fa.FitnessClass, fb.FitnessClass);
    }
    if (!a.Person || !b.Person)
        return 0;
    const CPersonSummaries::Summary sa = m_summaries.Of(a.Person->ID), sb = m_summaries.Of(b.Person->ID);
    switch (column) {
    case 4: return CompareNumbers(AgeToday(*a.Person), AgeToday(*b.Person));
    case 5: return CompareTexts(CellText(a, 5), CellText(b, 5));
    case 6: return CompareNumbers(sa.Tests.Total(), sb.Tests.Total());
    default: return CompareNumbers(sa.LastTest, sb.LastTest);
    }
}

int CBrowserContents::ImageIndex(TBrowserNodeKind kind)
{
    return IsHeaderKind(kind) ? kind - 6 : kind;
}

int CBrowserContents::TitleFontSize(int length)
{
    if (length < 17)
        return 12;
    if (length < 20)
        return 11;
    return length < 22 ? 10 : 9;
}

QString CBrowserContents::DisplayName(const CQelPerson &person)
{
    return person.LastName + QLatin1Char(' ') + person.FirstName;
}

QString CBrowserContents::KindCaption(TBrowserNodeKind kind)
{
    switch (ImageIndex(kind)) {
    case nkAstrandTest: return LoadStr(Str::AstrandTests);
    case nkYMCATest: return LoadStr(Str::YmcaTests);
    default: return LoadStr(Str::ManualTests);
    }
}

QString CBrowserContents::WithCount(const QString &caption, int count)
{
    return caption + QStringLiteral(" - ") + QString::number(count);
}
