#pragma once

#include "comparison/forms/compareform.h"

#include "register/testref.h"

#include <QList>

// The test container's tests of one kind, from any persons and groups. The
// window keeps its own copy of the container's entries.
class TWithinContainerCompareForm : public TCompareForm
{
    Q_OBJECT

public:
    TWithinContainerCompareForm(CQelBDataManager &manager, TCompareKind kind, const ReportCompany &company,
                                const QList<TestRef> &container,
                                QWidget *parent);

    std::unique_ptr<TBandReport> MakeReport() override;

protected:
    bool CollectEntries() override;
    void RefreshAll() override;

private:
    QList<TestRef> m_container;
};
