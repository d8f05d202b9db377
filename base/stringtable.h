#pragma once

#include "stringids.h"

#include <QString>

// The texts a user sees, by name. The names and the English texts are in
// resources/strings/*.txt (see resources/stringgen.cpp for the format); the
// build turns them into the enum Str, so a text that is not there does not
// compile.
//
// Translation: LoadStr looks each text up in the context "Strings" of the
// installed translators. The generated stringtexts.cpp in the build tree marks
// every text with QT_TRANSLATE_NOOP("Strings", ...), so lupdate collects them
// when it is given that file beside the sources, e.g.
//   lupdate <sources> build/generated/stringtexts.cpp -ts veltra_xx.ts
QString LoadStr(Str id);

// The text of an ordered list's entry (StrList::...) by position; empty when
// the position is outside the list.
template <size_t N>
QString LoadStr(const std::array<Str, N> &list, qsizetype index)
{
    return index >= 0 && size_t(index) < N ? LoadStr(list[size_t(index)]) : QString();
}

// The English text as written in the string files, never translated: for
// values the register stores (the stored country names).
QString SourceStr(Str id);

// The entry's name in the string files, for diagnostics.
const char *StrName(Str id);
