#include "analysis/baseanalyze.h"

#include "analysis/classification.h"
#include "register/cqelbdatamanager.h"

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
