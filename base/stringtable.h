#pragma once

#include <QString>

// User-visible texts by number. The table is compiled in from
// resources/strings/*.txt; each line there is "number<TAB>text" with \n, \t
// and \\ as escapes and # starting a comment line.
// An unknown number gives an empty text.
QString LoadStr(int id);
