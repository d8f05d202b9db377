#pragma once

#include <QString>

// The preferred country and unit system, read from and written to the
// settings with a process-wide copy.
namespace DBTools {

QString ReadPreferredCountry();
void SetPreferredCountry(const QString &country);
bool SIPreferred();
void SetSIPreferred(bool si);

} // namespace DBTools
