#pragma once

// Numbers of the texts in resources/strings/analysis.txt.
namespace AnalysisStrings {

enum : int {
    NoTestsToCompare = 4302,
    // The names of the fitness classes 0..7 follow one another.
    FitnessClassNames = 9035,
};

} // namespace AnalysisStrings
