#pragma once

#include "base/qeldate.h"
#include "register/cqelbasetest.h"

#include <QString>

#include <functional>

// Fills a browser test's record: created at noon on that day of January
// 2024 and named after the day ("Test 3"), so that order and names show.
inline std::function<void(CQelBaseTest &)> January(int day, const QString &supervisor = QString())
{
    return [day, supervisor](CQelBaseTest &test) {
        test.Created = QelDate::Encode(2024, 1, day, 12);
        test.Supervisor = supervisor;
        test.Name = QStringLiteral("Test %1").arg(day);
    };
}
