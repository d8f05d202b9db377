#include "app/forms/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

// At file scope: the resource's initialiser is declared where this is called.
static void InitTranslationResources()
{
    Q_INIT_RESOURCE(veltra_translations);
}

namespace {

const QString English = QStringLiteral("en");

// The translators installed by the last call, removed by the next one.
QList<QPointer<QTranslator>> &Installed()
{
    static QList<QPointer<QTranslator>> installed;
    return installed;
}

void RemoveInstalled()
{
    for (const QPointer<QTranslator> &translator : Installed())
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    Installed().clear();
}

bool Install(QCoreApplication &app, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    Installed().append(translator);
    return true;
}

} // namespace

QList<Languages::Language> Languages::Available()
{
    return {
        {English, QStringLiteral("English")},
        {QStringLiteral("fi"), QStringLiteral("suomi")},
        {QStringLiteral("sv"), QStringLiteral("svenska")},
    };
}

QString Languages::Resolve(const QString &setting, const QLocale &system)
{
    const QList<Language> available = Available();
    const auto has = [&available](const QString &code) {
        return std::any_of(available.begin(), available.end(),
                           [&code](const Language &l) { return l.code == code; });
    };
    if (has(setting))
        return setting;
    const QString systemLanguage = system.name().section(QLatin1Char('_'), 0, 0);
    return has(systemLanguage) ? systemLanguage : English;
}

QLocale Languages::LocaleOf(const QString &language)
{
    if (language == English)
        return QLocale::c();
    QLocale locale(language);
    // Workloads and counts read as before, without a thousands' separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

bool Languages::InstallTranslators(QCoreApplication &app, const QString &language)
{
    InitTranslationResources();
    RemoveInstalled();
    QLocale::setDefault(LocaleOf(language));
    // English too has a file: the plural forms of the texts that count.
    if (!Install(app, QStringLiteral("veltra_") + language, QStringLiteral(":/translations"))) {
        if (language != English)
            InstallTranslators(app, English);
        return language == English;
    }
    // Qt's own texts (standard buttons, dialogs), where the system has them.
    Install(app, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}
