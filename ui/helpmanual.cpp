#include "ui/helpmanual.h"

#include "base/stringtable.h"
#include "base/userinterface.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString PdfType = QStringLiteral("application/pdf");

std::function<bool()> &PdfViewerCheck()
{
    static std::function<bool()> check = DesktopOpensPdf;
    return check;
}

// The default program xdg-mime names for PDF files; empty when it names
// none, is not there or does not answer within a moment.
QString XdgMimeDefault()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), PdfType});
    if (!query.waitForStarted(1000))
        return {};
    if (!query.waitForFinished(1500)) {
        query.kill();
        query.waitForFinished(500);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// Whether the list (a mimeinfo.cache or mimeapps.list) names a program for
// PDF files outside its section of removed associations.
bool ListNamesPdfViewer(const QString &file)
{
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool removed = false;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            removed = line == QLatin1String("[Removed Associations]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (removed || equals < 0 || line.left(equals).trimmed() != PdfType)
            continue;
        if (!line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).isEmpty())
            return true;
    }
    return false;
}

const char *const ManualInEnglish = QT_TRANSLATE_NOOP("OpenManual", "The manual is in English for now.");

// Said once a run, and only when the program speaks another language: a
// translator that has this text is one whose language the manual is not in.
void SayTheManualIsInEnglish()
{
    static bool said = false;
    const QString note = QCoreApplication::translate("OpenManual", ManualInEnglish);
    if (said || note == QLatin1String(ManualInEnglish))
        return;
    said = true;
    UI().ShowMessage(note);
}

} // namespace

QString ManualPath(const QString &programDir)
{
    return Paths::ShippedFile(QStringLiteral("Manual/526EManual.pdf"), programDir);
}

void OfferManualFile(const QString &path)
{
    enum Choice { CopyPath, OpenFolder, Close };
    const QString text = QCoreApplication::translate("OpenManual",
                                                     "No program to show PDF files was found. The manual is the "
                                                     "file\n%1")
                             .arg(QDir::toNativeSeparators(path));
    const QStringList buttons{QCoreApplication::translate("OpenManual", "&Copy Path"),
                              QCoreApplication::translate("OpenManual", "&Open Folder"),
                              QCoreApplication::translate("OpenManual", "Close")};
    switch (UI().AskChoice(text, buttons, Close, Close)) {
    case CopyPath:
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(path));
        break;
    case OpenFolder:
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        break;
    default:
        break;
    }
}

void OpenManual(const QString &programDir)
{
    const QString path = ManualPath(programDir);
    if (path.isEmpty()) {
        UI().ShowMessage(LoadStr(Str::ManualNotFound));
        return;
    }
    SayTheManualIsInEnglish();
    const std::function<bool()> &hasViewer = PdfViewerCheck();
    if (!hasViewer() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        OfferManualFile(path);
}

bool ProgramListsNamePdfViewer(const QStringList &folders)
{
    for (const QString &folder : folders)
        for (const QString &name : {QStringLiteral("mimeapps.list"), QStringLiteral("mimeinfo.cache")})
            if (ListNamesPdfViewer(QDir(folder).filePath(name)))
                return true;
    return false;
}

bool DesktopOpensPdf()
{
    if (!XdgMimeDefault().isEmpty())
        return true;
    // The user's choices stand in the configuration folders, the installed
    // programs' in the applications folders of the data folders.
    return ProgramListsNamePdfViewer(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)
                                     + QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation));
}

void SetPdfViewerCheck(std::function<bool()> check)
{
    PdfViewerCheck() = check ? std::move(check) : std::function<bool()>(DesktopOpensPdf);
}
