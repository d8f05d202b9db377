#pragma once

#include <QLibrary>
#include <QString>

// A system library loaded when first used rather than linked: pxlib and
// libxlsxwriter, with what they pull in (GIO, libcrypto), would add
// milliseconds to every start of a program that seldom calls them.
// A user declares the functions it calls, Resolve()s them in its
// constructor, and checks Error() before its first call.
class LoadedLibrary
{
public:
    // name without "lib" and ".so", as QLibrary takes it; the major version.
    LoadedLibrary(const QString &name, int version) : m_library(name, version)
    {
        if (!m_library.load())
            m_error = m_library.errorString();
    }

    // Empty when the library and every function resolved are there.
    QString Error() const { return m_error; }

protected:
    template <typename Function>
    void Resolve(Function &function, const char *symbol)
    {
        if (!m_error.isEmpty())
            return;
        function = reinterpret_cast<Function>(m_library.resolve(symbol));
        if (!function)
            m_error = m_library.errorString();
    }

private:
    // Never unloaded: the functions stay valid to the program's end.
    QLibrary m_library;
    QString m_error;
};
