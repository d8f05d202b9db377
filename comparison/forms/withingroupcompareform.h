#pragma once

#include "comparison/forms/compareform.h"

// The tests of one kind of every person of a group; the popup can keep
// each person's best or worst test only.
class TWithinGroupCompareForm : public TCompareForm
{
    Q_OBJECT

public:
    TWithinGroupCompareForm(CQelBDataManager &manager, TCompareKind kind, const ReportCompany &company, int groupId, QWidget *parent);

    // Asks the print options first; nullptr when they are cancelled.
    std::unique_ptr<TBandReport> MakeReport() override;
    // The report with the options given.
    std::unique_ptr<TBandReport> MakeReport(bool showNames);

    QAction *BestItem = nullptr;
    QAction *WorstItem = nullptr;

protected:
    bool CollectEntries() override;
    void RefreshAll() override;

private:
    int m_groupId;
};
