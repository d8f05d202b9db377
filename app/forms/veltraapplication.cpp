#include "app/forms/veltraapplication.h"

#include "ui/veltraicons.h"
#include "base/userinterface.h"

#include <QFont>

#include <exception>
#include <new>

namespace {

// How many guarded dialogs are open. An allocation failure inside one of
// them usually surfaces in an event handler of the dialog's own loop, where
// notify() sees it before the guard does.
int guardDepth = 0;

void ShowOutOfMemoryAndTerminate()
{
    UI().ShowMessage(QStringLiteral("Out of memory. The application will be terminated."),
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
        ShowExceptionAndTerminate(QStringLiteral("Unknown exception."));
    }
    return false;
}

void SetUpFonts()
{
    // Metric-compatible where one exists, so designed layouts keep their
    // widths. A substitute is used only when the family itself is missing.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});

    // The windows are designed in Tahoma; the platform's size is kept.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Tahoma")});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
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
