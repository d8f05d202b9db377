#pragma once

#include "support/recordingui.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

// What every window test (QtTest, offscreen) stands on: a folder, settings
// file and register path of its own, the recording user interface, and
// acting on the dialogs the program opens modally.
class WindowTestEnvironment
{
public:
    // Call from init(): installs the folder's paths and the recorder. The
    // settings file is opened but not written, so the program sees a first
    // run until the test saves it.
    bool Start();
    // Call from cleanup(): restores the paths and the seam and returns what
    // the test left unheeded (see RecordingUserInterface::Unheeded, and
    // WhenShown), for QVERIFY2(unheeded.isEmpty(), ...).
    QStringList Finish();

    QString TempPath(const QString &name) const { return m_dir->filePath(name); }
    QString SettingsPath() const { return TempPath(QStringLiteral("settings.ini")); }
    QString RegisterPath() const { return TempPath(QStringLiteral("qel.s3db")); }

    RecordingUserInterface ui;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace WindowTest {

// Queues act for the next modal dialog that opens. Should another dialog
// open instead, it is closed and the mismatch reported; a dialog that never
// opens is reported too (both by Unheeded, so at the test's cleanup).
void WhenShown(const char *formName, std::function<bool(QWidget *)> act);
// The reports of the dialogs expected and not met; forgets what is queued.
QStringList Unheeded();

} // namespace WindowTest

// Runs act on the next modal dialog, from inside its own event loop, once it
// is up; it must be a Form.
template <class Form>
void WhenShown(std::function<void(Form *)> act)
{
    WindowTest::WhenShown(Form::staticMetaObject.className(), [act](QWidget *dialog) {
        Form *form = qobject_cast<Form *>(dialog);
        if (form)
            act(form);
        return form != nullptr;
    });
}
