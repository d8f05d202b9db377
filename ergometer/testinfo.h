#pragma once

#include <QString>

// The end-of-test fields and their limits. Limits count characters (code
// points), so that a cut never leaves half of a surrogate pair behind.
namespace TestInfo {

constexpr int SupervisorLength = 49;
constexpr int AdditionalInfoLength = 239;

int CharacterCount(const QString &text);
// The first `characters` characters of the text (all of it when shorter).
QString CutToCharacters(const QString &text, int characters);

} // namespace TestInfo
