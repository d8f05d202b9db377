#pragma once

#include <cstdint>

class CQelBDataManager;

// Fills a register with groups of persons and their tests (the kinds in
// turn, recordings of the given number of samples) in one transaction.
// The same seed gives the same register. False when a row was not stored
// (the whole generation is then rolled back). The tests are stored one by
// one and not kept in memory, so that the memory used does not grow with
// their number.
bool GenerateRegister(CQelBDataManager &manager, int groups, int personsPerGroup,
                      int testsPerPerson, int samplesPerTest, uint32_t seed);
