#pragma once

#include <QApplication>

#include <functional>

// The application object. Every event is delivered inside the
// application-wide exception handler: an exception that escapes a handler is
// shown and then ends the program.
class TVeltraApplication : public QApplication
{
    Q_OBJECT

public:
    TVeltraApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows an exception that nothing handled, closes every window and leaves the
// event loop with a failure code.
void ShowExceptionAndTerminate(const QString &message);

// Runs a modal dialog; an allocation failure inside it shows "Out of memory.
// The application will be terminated." and ends the program. Other
// exceptions pass on.
void RunOutOfMemoryGuarded(const std::function<void()> &dialog);
