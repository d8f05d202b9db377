#pragma once

#include "app/forms/languages.h"

#include <QCoreApplication>

// The language a window test runs in: VELTRA_TEST_LANGUAGE ("fi", "sv")
// installed as the program installs it at start, before any window is
// built. Unset, the test runs in English as it always has. False when the
// language has no translation in the program.
inline bool InstallTestLanguage()
{
    const QString language = qEnvironmentVariable("VELTRA_TEST_LANGUAGE");
    return language.isEmpty() || Languages::InstallTranslators(*QCoreApplication::instance(), language);
}
