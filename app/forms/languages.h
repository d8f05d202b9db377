#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QCoreApplication;

// The languages the program's texts come in, and putting one in place at
// start: its translators (the program's own and Qt's) and its locale as the
// default, so that the dates and numbers a user reads follow it. What the
// program stores keeps its fixed formats whatever the language.
namespace Languages {

struct Language
{
    QString code;       // as stored in settings.ini: "en", "fi", "sv"
    QString nativeName; // as the language calls itself
};

// English first; every other entry has a translation built into the program.
QList<Language> Available();

// The language to use: the setting when it names an available language,
// else the system locale's when available, else English.
QString Resolve(const QString &setting, const QLocale &system = QLocale::system());

// The locale whose conventions the language's dates and numbers follow.
// English keeps the program's fixed formats ("." decimals, no grouping).
QLocale LocaleOf(const QString &language);

// Replaces the translators that an earlier call installed by the
// language's and sets its locale as the default. False when the language has
// no translation in the program (English then stays).
bool InstallTranslators(QCoreApplication &app, const QString &language);

} // namespace Languages
