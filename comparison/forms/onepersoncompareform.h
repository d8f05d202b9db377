#pragma once

#include "comparison/forms/compareform.h"

// One person's tests of one kind.
class TOnePersonCompareForm : public TCompareForm
{
    Q_OBJECT

public:
    TOnePersonCompareForm(CQelBDataManager &manager, TCompareKind kind, const ReportCompany &company, int personId, QWidget *parent);

    std::unique_ptr<TBandReport> MakeReport() override;

protected:
    bool CollectEntries() override;
    void RefreshAll() override;
    bool ClassLimitsInLegend() const override { return Kind() == cmpAstrand; }

private:
    int m_personId;
    QString m_who;
};
