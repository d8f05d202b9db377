#pragma once

#include "register/cqelbasetest.h"

#include <QString>

#include <vector>

class CQelBDataManager;

// A test's estimate and fitness class. They come from the test's stored
// columns alone, so that a list of tests shows them without reading any
// recording.
struct FitnessFigures
{
    double VO2 = 0;        // l/min
    double VO2PerKg = 0;   // ml/kg/min
    QString ClassText;     // the fitness class name
    int FitnessClass = 0;  // 0..7
    unsigned ClassColour = 0; // 0xRRGGBB

    // VO2 per kg of body weight; 0 for a weight of 0.
    static double PerKg(long double vo2, double weight);
    // Classifies VO2PerKg for the person and sets the class, its name and colour.
    void Classify(int age, const QString &sex);
};

// The analysis of one stored test: the figures that the analysis windows
// and the test reports show. An analysis owns copies of the test's series
// and never writes them back.
class BaseAnalyze : public FitnessFigures
{
public:
    virtual ~BaseAnalyze() = default;

    virtual void Calculate() = 0;

    std::vector<TestParams::TestData> Data; // newest sample first
    std::vector<int32_t> WorkloadInfo;
    std::vector<int32_t> BorgScale;
    std::vector<TestTag> Tags;

    // Seconds as minutes + seconds/100 (390 s is 6.30).
    static float MinutesSeconds(int seconds);

protected:
    BaseAnalyze(const CQelBaseTest &test, bool withWorkloadInfo, CQelBDataManager &dataManager);

    void LoadTags(double created);

    CQelBDataManager &m_dataManager;
};
