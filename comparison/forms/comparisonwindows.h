#pragma once

#include "comparison/comparerequest.h"
#include "comparison/reports/comparisonreports.h"

class CQelBDataManager;
class QWidget;
class TCompareForm;

// Makes and shows the comparison window a compare menu asked for, 72 pixels
// below the place it would take; nullptr (after saying so) when there is
// nothing to compare. The window frees itself when closed; its report is
// headed by the company.
TCompareForm *OpenComparisonWindow(CQelBDataManager &manager, const CompareRequest &request,
                                   const ReportCompany &company, QWidget *parent);
