#pragma once

// Every window and dialog of the program, opened on a small demo register,
// for the tests that look at all of them alike (keyboard and accessibility,
// texts that fit, translations). Nothing here depends on the language or the
// scale factor: the windows are made as the program makes them, in whatever
// translators and screen the test process has.

#include "register/cqelbdatamanager.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class WindowCatalog
{
public:
    // Builds the demo register in the file at registerPath (a test's own
    // folder; the settings are Settings::Instance(), which the test opened).
    explicit WindowCatalog(const QString &registerPath);
    ~WindowCatalog();
    WindowCatalog(const WindowCatalog &) = delete;
    WindowCatalog &operator=(const WindowCatalog &) = delete;

    // The names of the windows, in a fixed order.
    static QStringList Names();
    // Makes the named window, shows it and lets it lay itself out; nullptr
    // for a name the catalog does not know. The window is the caller's.
    std::unique_ptr<QWidget> Open(const QString &name);

    CQelBDataManager &Manager() { return *m_manager; }

private:
    QString m_folder;
    std::unique_ptr<CQelBDataManager> m_manager;
};
