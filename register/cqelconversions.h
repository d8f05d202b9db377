#pragma once

// Body measures between metric and imperial units for the person dialog.
class CQelConversions
{
public:
    // (feet * 12 + inches) * 2.545 in single precision, truncated.
    int FeetInchesToCm(int feet, int inches) const;
    // Inches rounded half up; 12 inches carry into a foot.
    void CmToFeetInches(int cm, int &feet, int &inches) const;
};
