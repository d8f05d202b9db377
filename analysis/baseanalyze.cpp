#include "analysis/baseanalyze.h"

#include "analysis/classification.h"
#include "register/cqelbdatamanager.h"

#include <QCoreApplication>

BaseAnalyze::BaseAnalyze(const CQelBaseTest &test, bool withWorkloadInfo, CQelBDataManager &dataManager)
    : Data(test.Data)
    , BorgScale(test.BorgScale)
    , m_dataManager(dataManager)
{
    if (withWorkloadInfo)
        WorkloadInfo = test.WorkloadInfo;
}

float BaseAnalyze::MinutesSeconds(int seconds)
{
    return static_cast<float>(seconds / 60 + (seconds % 60) * 0.01);
}

double FitnessFigures::PerKg(long double vo2, double weight)
{
    return weight == 0 ? 0.0 : static_cast<double>(vo2 * 1000 / weight);
}

QString NoEstimateText(NoEstimateReason reason)
{
    if (reason == NoEstimateReason::WeightMissing)
        return QCoreApplication::translate("FitnessFigures", "weight missing");
    return QCoreApplication::translate("FitnessFigures", "out of table");
}

QString NoEstimateReasonText(NoEstimateReason reason)
{
    switch (reason) {
    case NoEstimateReason::HeartRateOutsideTable:
        return QCoreApplication::translate("FitnessFigures", "heart rate outside the table");
    case NoEstimateReason::WorkloadOutsideTable:
        return QCoreApplication::translate("FitnessFigures", "maximal workload outside the table");
    case NoEstimateReason::WeightMissing: break;
    }
    return QCoreApplication::translate("FitnessFigures", "weight missing");
}

void FitnessFigures::SetEstimate(std::optional<NoEstimateReason> reason, double weight, int age, const QString &sex)
{
    if (!reason && weight == 0)
        reason = NoEstimateReason::WeightMissing;
    NoEstimate = reason;
    if (!reason) {
        VO2PerKg = PerKg(VO2, weight);
        Classify(age, sex);
        return;
    }
    // The l/min figure of a test without a weight is still a true estimate.
    if (*reason != NoEstimateReason::WeightMissing)
        VO2 = 0;
    VO2PerKg = 0;
    FitnessClass = NoFitnessClass;
    ClassText.clear();
    ClassColour = 0;
}

void FitnessFigures::Classify(int age, const QString &sex)
{
    TTestClassification::LoadTables();
    TTestClassification classification;
    classification.SetPerson(age, sex);
    FitnessClass = classification.Classify(VO2PerKg);
    ClassText = FitnessClassName(FitnessClass);
    ClassColour = FitnessClassColour(FitnessClass);
}

void BaseAnalyze::LoadTags(double created)
{
    m_dataManager.LoadTags(Tags, created);
}
