#include "register/cqelconversions.h"

int CQelConversions::FeetInchesToCm(int feet, int inches) const
{
    const float cm = static_cast<float>(feet * 12 + inches) * 2.545f;
    return static_cast<int>(cm);
}

void CQelConversions::CmToFeetInches(int cm, int &feet, int &inches) const
{
    const long double value = cm;
    feet = static_cast<int>(value * (1.0L / 30.48L));
    inches = static_cast<int>((value - feet * 30.48L) * (1.0L / 2.54L) + 0.5L);
    if (inches == 12) {
        ++feet;
        inches = 0;
    }
}
