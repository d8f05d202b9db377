#pragma once

#include "browser/browsernode.h"
#include "browser/personsummaries.h"
#include "browser/testfigures.h"
#include "register/testcounts.h"
#include "register/testref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CQelBDataManager;

// One row of the contents list with the rows below it (only header rows
// have children).
struct TBrowserRow
{
    TBrowserNodeData Data;
    std::vector<TBrowserRow> Children;
};

// What the browser's right side shows at each level: the rows, their cell
// texts and images, the counts of the information panel, the column
// captions and the sorting of a header click. The window only displays it.
class CBrowserContents
{
public:
    struct Counts
    {
        int Groups = 0;
        int Persons = 0;
        TestCounts Tests;
    };

    // The commands enabled for what is selected: the tree's node, which the
    // level tells, and the row of the contents list where one is selected.
    // A command is enabled when it acts on either (the menus of the tree and
    // of the list hold the same commands). Moving a person wants a group
    // other than the person's own, so the register's group count takes part.
    struct EnabledCommands
    {
        bool AddGroup = false, EditGroup = false, RemoveGroup = false;
        bool AddPerson = false, EditPerson = false, RemovePerson = false, MovePerson = false;
        // Insert, F2 and Del: a group or person for the level, the selected
        // record in its dialog, the selected record.
        bool Add = false, Edit = false, Remove = false;
        bool Analyze = false, RemoveTest = false, Compare = false;
        bool AddTestToContainer = false, AddGroupTests = false, AddPersonTests = false, AddAllTests = false;
        bool RemoveFromContainer = false, ClearContainer = false;
        bool operator==(const EnabledCommands &) const = default;
    };
    // On entering a level, before a row is selected.
    static EnabledCommands LevelCommands(TBrowserLevel level, int groupCount);
    // With a row of the level selected (none: the level's own).
    static EnabledCommands SelectionCommands(TBrowserLevel level, const TBrowserNodeData *row, int groupCount);
    // With several rows selected: what acts on all of them at once (remove,
    // move or add to the container when every row is a person or every row
    // a test); what acts on one record only (edit, analyse) is off.
    static EnabledCommands SelectionCommands(TBrowserLevel level, const QList<TBrowserNodeData> &rows, int groupCount);
    // Whether Remove is offered for a selected row of the level: for a
    // record row, except at the container level, where it removes nothing.
    static bool CanRemoveRow(const TBrowserNodeData &row, TBrowserLevel level);

    explicit CBrowserContents(CQelBDataManager &manager) : m_manager(manager), m_figures(manager) {}

    TBrowserLevel Level() const { return m_level; }

    // Each fills the rows of its level; groups and persons in the order of
    // their names (CNameOrder). At person and container level the
    // filter (0 all, 1 Astrand, 2 YMCA, 3 manual) chooses which test rows are
    // shown; header rows and counts do not depend on it.
    void ShowDatabase();
    void ShowGroup(CQelGroup &group);
    void ShowPerson(CQelPerson &person, int filter);
    // Entries whose test is gone are left out.
    void ShowContainer(const QList<TestRef> &entries, int filter);
    // Forgets every row, record and figure (the register is about to be
    // reloaded).
    void Clear();

    const std::vector<TBrowserRow> &Rows() const { return m_rows; }
    // Where a row stands: its number, under the header row of that number
    // (-1 for a top-level row).
    struct RowPlace
    {
        int Row = -1;
        int Parent = -1;
    };
    static TBrowserRowKey RowKey(const TBrowserNodeData &row);
    // The row of the key among the rows shown now, if any.
    std::optional<RowPlace> FindRow(const TBrowserRowKey &key) const;
    const Counts &LevelCounts() const { return m_counts; }
    // The title of the information panel.
    QString Title() const { return m_title; }
    // The four items of the test filter with their counts (person and
    // container level).
    QStringList FilterItems() const;
    // Four columns; at group level each person's age, sex,
    // number of tests and last test besides, at person and container level
    // each test's VO2 max and fitness class.
    int ColumnCount() const;
    QStringList ColumnCaptions() const;
    QString CellText(const TBrowserNodeData &row, int column) const;

    int SortColumn() const { return m_sortColumn; }
    bool SortDescending() const { return m_sortDescending; }
    // A click on the header of column c. Clicking the sorted column again
    // turns the direction; another column sorts ascending, except at person
    // and container level, where the direction is kept.
    void HeaderClick(int column);
    // Sorts by that column in that direction (a sorting kept from an earlier
    // run); a column the level does not have is ignored.
    void SortBy(int column, bool descending);
    // < 0, 0 or > 0 for row a against row b by the given column.
    int CompareRows(const TBrowserNodeData &a, const TBrowserNodeData &b, int column) const;

    // The image of a row in the first column: its kind, or the image of its
    // test kind for a header row.
    static int ImageIndex(TBrowserNodeKind kind);
    // The title's font size for a group or person name of this length.
    static int TitleFontSize(int length);
    // Last name, one space, first name.
    static QString DisplayName(const CQelPerson &person);
    // "Astrand Tests", "YMCA Tests", "Manual Tests" for a test or header kind.
    static QString KindCaption(TBrowserNodeKind kind);
    static QString WithCount(const QString &caption, int count);

private:
    bool IsTestLevel() const { return m_level == blPerson || m_level == blContainer; }
    void Reset(TBrowserLevel level);
    void Sort();
    void SortByName();
    TBrowserRow &AddHeader(TBrowserNodeKind kind, const QString &text);
    const CTestFigures::Figures &FiguresOf(const TBrowserNodeData &row) const;
    int CompareExtra(const TBrowserNodeData &a, const TBrowserNodeData &b, int column) const;

    CQelBDataManager &m_manager;
    TBrowserLevel m_level = blDatabase;
    std::vector<TBrowserRow> m_rows;
    Counts m_counts;
    QString m_title;
    int m_sortColumn = 0;
    bool m_sortDescending = false;
    CPersonSummaries m_summaries;
    mutable CTestFigures m_figures;
};
