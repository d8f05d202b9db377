#include "comparison/forms/withingroupcompareform.h"

#include "base/stringtable.h"
#include "register/cqelbdatamanager.h"
#include "report/bandreport.h"
#include "comparison/forms/compprintoptionsform.h"
#include "register/cqelgroup.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

TWithinGroupCompareForm::TWithinGroupCompareForm(CQelBDataManager &manager, TCompareKind kind, const ReportCompany &company, int groupId,
                                                 QWidget *parent)
    : TCompareForm(manager, kind, company, tr("Compare Tests within the Group"), parent)
    , m_groupId(groupId)
{
    BestItem = GridPopupMenu->addAction(tr("Select only persons' best results"), this, [this] {
        Entries().KeepPersonsBest();
        RefreshAll();
    });
    BestItem->setObjectName(QStringLiteral("BestItem"));
    WorstItem = GridPopupMenu->addAction(tr("Select only persons' worst results"), this, [this] {
        Entries().KeepPersonsWorst();
        RefreshAll();
    });
    WorstItem->setObjectName(QStringLiteral("WorstItem"));
}

bool TWithinGroupCompareForm::CollectEntries()
{
    for (CQelGroup &group : Manager().Groups())
        if (group.ID == m_groupId)
            return Entries().CollectGroup(Kind(), group);
    return false;
}

void TWithinGroupCompareForm::RefreshAll()
{
    TCompareForm::RefreshAll();
    SubjectEdit->setText(LoadStr(Str::Group));
    WhoEdit->setText(Data().GroupName());
}

std::unique_ptr<TBandReport> TWithinGroupCompareForm::MakeReport()
{
    TCompareReportPrintOptionsForm options;
    if (options.exec() != QDialog::Accepted)
        return nullptr;
    return MakeReport(options.ShowNames());
}

std::unique_ptr<TBandReport> TWithinGroupCompareForm::MakeReport(bool showNames)
{
    return ComparisonReports::Group(Data().ReportRows(), Data().GroupName(), Data().Names()[SelectedEntry()],
                                    showNames, ReportView());
}
