#include "app/forms/veltraapplication.h"

#include "ui/fonts.h"
#include "ui/veltraicons.h"
#include "base/userinterface.h"

#include <exception>
#include <new>

namespace {

// How many guarded dialogs are open. An allocation failure inside one of
// them usually surfaces in an event handler of the dialog's own loop, where
// notify() sees it before the guard does.
int guardDepth = 0;

void ShowOutOfMemoryAndTerminate()
{
    UI().ShowMessage(TVeltraApplication::tr("Out of memory. The application will be terminated."),
                     UserInterface::Icon::Error);
    QApplication::closeAllWindows();
    QCoreApplication::exit(1);
}

} // namespace

TVeltraApplication::TVeltraApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // No display name: the window system would append it to every caption
    // ("Settings — ..."); each window carries its own caption instead.
    setApplicationName(QStringLiteral("Veltra417En"));
    setWindowIcon(VeltraIcons::Icon(QStringLiteral("veltra")));
    SetUpFonts();
}

bool TVeltraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &e) {
        if (guardDepth > 0)
            ShowOutOfMemoryAndTerminate();
        else
            ShowExceptionAndTerminate(QString::fromLocal8Bit(e.what()));
    } catch (const std::exception &e) {
        ShowExceptionAndTerminate(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowExceptionAndTerminate(tr("Unknown exception."));
    }
    return false;
}

void ShowExceptionAndTerminate(const QString &message)
{
    UI().ShowMessage(message, UserInterface::Icon::Error);
    QApplication::closeAllWindows();
    QCoreApplication::exit(1);
}

void RunOutOfMemoryGuarded(const std::function<void()> &dialog)
{
    struct Depth
    {
        Depth() { ++guardDepth; }
        ~Depth() { --guardDepth; }
    } depth;
    try {
        dialog();
    } catch (const std::bad_alloc &) {
        ShowOutOfMemoryAndTerminate();
    }
}
