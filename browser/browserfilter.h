#pragma once

#include <QString>

#include <list>
#include <unordered_set>
#include <vector>

class CQelGroup;
class CQelPerson;

// The find field of the browser: which groups and persons of the register
// match what the user typed, blind to case and accents ("aho" finds "Åhö").
// The names are folded once (Rebuild); each keystroke only scans them.
class CBrowserFilter
{
public:
    struct Matches
    {
        // A group is shown when its name matches or one of its persons does;
        // a person when his or her name matches or the group's name does.
        std::unordered_set<const CQelGroup *> ShownGroups;
        std::unordered_set<const CQelPerson *> ShownPersons;
        // Whose own name matches, in register order (groups before the
        // persons of each group).
        std::vector<const CQelGroup *> MatchingGroups;
        std::vector<const CQelPerson *> MatchingPersons;
    };

    void Rebuild(const std::list<CQelGroup> &groups);
    // Everything matches an empty text (or one of spaces).
    Matches Find(const QString &text) const;

    // The text as it is compared: accents dropped, case folded.
    static QString Fold(const QString &text);

private:
    struct Entry
    {
        const CQelGroup *Group;
        const CQelPerson *Person; // none for the group's own entry
        QString Name;             // folded: the group name, or "last first|first last"
    };
    std::vector<Entry> m_entries;
};
