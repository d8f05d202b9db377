#pragma once

#include "register/cqelbasetest.h"

#include <QString>

#include <optional>
#include <vector>

class CQelBDataManager;

// Why a test has no VO2 max per kilogram to show, rank or classify.
enum class NoEstimateReason {
    HeartRateOutsideTable, // the Astrand table covers 118..170 bpm
    WorkloadOutsideTable,  // the YMCA maximal workload lies off its table (or has no line)
    WeightMissing,         // no body weight to divide by
};

// "out of table" or "weight missing", where a figure would stand.
QString NoEstimateText(NoEstimateReason reason);
// The reason as a phrase ("heart rate outside the table").
QString NoEstimateReasonText(NoEstimateReason reason);

// The class of a test without an estimate: none, not even "can't classify".
inline constexpr int NoFitnessClass = -1;

// A test's estimate and fitness class. They come from the test's stored
// columns alone, so that a list of tests shows them without reading any
// recording.
struct FitnessFigures
{
    double VO2 = 0;        // l/min
    double VO2PerKg = 0;   // ml/kg/min
    QString ClassText;     // the fitness class name
    int FitnessClass = 0;  // 0..7, NoFitnessClass without an estimate
    unsigned ClassColour = 0; // 0xRRGGBB
    // Set when the figures above are no estimate: VO2 (unless only the
    // weight is missing) and VO2PerKg are then 0 and there is no class.
    std::optional<NoEstimateReason> NoEstimate;

    bool HasEstimate() const { return !NoEstimate; }

    // VO2 per kg of body weight; 0 for a weight of 0.
    static double PerKg(long double vo2, double weight);
    // Sets VO2PerKg from VO2 and the weight, and the class, its name and
    // colour for the person; with a reason given, or without a weight, there
    // is no estimate and no class.
    void SetEstimate(std::optional<NoEstimateReason> reason, double weight, int age, const QString &sex);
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
