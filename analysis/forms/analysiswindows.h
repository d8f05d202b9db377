#pragma once

#include "analysis/forms/baseanalyzeform.h"

class CQelBDataManager;
struct TestRef;

// Opens and shows the analysis window of a stored test, in the units of the
// options, which it also prints with; nullptr, after telling the user, when
// the register no longer holds the test. The Astrand window asks
// chooseExport where its export goes.
TBaseAnalyzeForm *OpenAnalysisWindow(CQelBDataManager &manager, const TestRef &ref, const ReportOptions &options,
                                     QWidget *parent, const ExportChooser &chooseExport);
