#include "comparison/forms/onepersoncompareform.h"

#include "base/stringtable.h"
#include "register/cqelbdatamanager.h"
#include "report/bandreport.h"
#include "register/cqelperson.h"

#include <QLineEdit>

TOnePersonCompareForm::TOnePersonCompareForm(CQelBDataManager &manager, TCompareKind kind, const ReportCompany &company, int personId,
                                             QWidget *parent)
    : TCompareForm(manager, kind, company, tr("Compare One Person's Tests"), parent)
    , m_personId(personId)
{
}

bool TOnePersonCompareForm::CollectEntries()
{
    CQelPerson *person = Manager().FindPersonById(m_personId);
    if (!person)
        return false;
    m_who = person->FirstName + QLatin1Char(' ') + person->LastName;
    return Entries().CollectPerson(Kind(), *person);
}

void TOnePersonCompareForm::RefreshAll()
{
    TCompareForm::RefreshAll();
    SubjectEdit->setText(LoadStr(Str::Person));
    WhoEdit->setText(m_who);
}

std::unique_ptr<TBandReport> TOnePersonCompareForm::MakeReport()
{
    return ComparisonReports::Person(Data().PersonReportRows(), Data().Names().front(), ReportView());
}
