#include "browser/browserfilter.h"

#include "register/cqelgroup.h"
#include "register/cqelperson.h"

QString CBrowserFilter::Fold(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

void CBrowserFilter::Rebuild(const std::list<CQelGroup> &groups)
{
    m_entries.clear();
    for (const CQelGroup &group : groups) {
        m_entries.push_back({&group, nullptr, Fold(group.Name)});
        // Both orders of the names, so that "anna berg" finds "Berg Anna".
        for (const CQelPerson &person : group.PersonList)
            m_entries.push_back({&group, &person,
                                 Fold(person.LastName + QLatin1Char(' ') + person.FirstName + QLatin1Char('|')
                                      + person.FirstName + QLatin1Char(' ') + person.LastName)});
    }
}

CBrowserFilter::Matches CBrowserFilter::Find(const QString &text) const
{
    const QString wanted = Fold(text.trimmed());
    Matches matches;
    const CQelGroup *matchingGroup = nullptr; // the group whose entry last matched
    for (const Entry &entry : m_entries) {
        const bool match = entry.Name.contains(wanted);
        if (!entry.Person) {
            matchingGroup = match ? entry.Group : nullptr;
            if (match) {
                matches.ShownGroups.insert(entry.Group);
                matches.MatchingGroups.push_back(entry.Group);
            }
            continue;
        }
        if (match) {
            matches.MatchingPersons.push_back(entry.Person);
            matches.ShownGroups.insert(entry.Group);
        }
        if (match || matchingGroup == entry.Group)
            matches.ShownPersons.insert(entry.Person);
    }
    return matches;
}
