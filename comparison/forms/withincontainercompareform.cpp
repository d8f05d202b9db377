#include "comparison/forms/withincontainercompareform.h"

#include "base/stringtable.h"
#include "register/cqelbdatamanager.h"
#include "report/bandreport.h"
#include <QLabel>
#include <QLineEdit>

TWithinContainerCompareForm::TWithinContainerCompareForm(CQelBDataManager &manager, TCompareKind kind,
                                                         const ReportCompany &company,
                                                         const QList<TestRef> &container, QWidget *parent)
    : TCompareForm(manager, kind, company, tr("Compare Tests within the Container"), parent)
    , m_container(container)
{
    WhoLabel->hide();
    WhoEdit->hide();
}

bool TWithinContainerCompareForm::CollectEntries()
{
    return Entries().CollectContainer(Kind(), m_container);
}

void TWithinContainerCompareForm::RefreshAll()
{
    TCompareForm::RefreshAll();
    SubjectEdit->setText(LoadStr(Str::TestContainer));
}

std::unique_ptr<TBandReport> TWithinContainerCompareForm::MakeReport()
{
    return ComparisonReports::Container(Data().ReportRows(), ReportView());
}
