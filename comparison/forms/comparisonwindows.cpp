#include "comparison/forms/comparisonwindows.h"

#include "comparison/forms/onepersoncompareform.h"
#include "comparison/forms/withincontainercompareform.h"
#include "comparison/forms/withingroupcompareform.h"
#include "ui/windowplacement.h"

TCompareForm *OpenComparisonWindow(CQelBDataManager &manager, const CompareRequest &request,
                                   const ReportCompany &company, QWidget *parent)
{
    TCompareForm *form = nullptr;
    switch (request.Source) {
    case CompareSource::Person: form = new TOnePersonCompareForm(manager, request.Kind, company, request.PersonId, parent); break;
    case CompareSource::Group: form = new TWithinGroupCompareForm(manager, request.Kind, company, request.GroupId, parent); break;
    case CompareSource::Container:
        form = new TWithinContainerCompareForm(manager, request.Kind, company, request.Container, parent);
        break;
    }
    if (!form->Open()) {
        delete form;
        return nullptr;
    }
    if (parent)
        WindowPlacement::Place(*form, *parent);
    form->show();
    return form;
}
