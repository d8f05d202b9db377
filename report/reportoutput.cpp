#include "report/reportoutput.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "report/bandreport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

TReportOutput::TReportOutput(PdfChooser choosePdf, std::function<bool()> hasPrinter, Previewer preview)
    : m_choosePdf(std::move(choosePdf)), m_hasPrinter(std::move(hasPrinter)), m_preview(std::move(preview))
{
}

TReportOutput::~TReportOutput() = default;

QPrinter &TReportOutput::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool TReportOutput::Print(const std::vector<const TBandReport *> &reports, QWidget *owner)
{
    bool written = true;
    const PdfSaver savePdf = [this, &reports, &written](QWidget *preview) {
        const QString path = m_choosePdf(preview);
        if (path.isEmpty())
            return false;
        QString reason;
        written = TBandReport::SaveToPdf(path, reports, &reason);
        if (!written)
            UI().ShowMessage(LoadStr(Str::ReportNotWritten).arg(QDir::toNativeSeparators(path), reason),
                             UserInterface::Icon::Warning);
        return written;
    };
    const bool canPrint = m_hasPrinter();
    for (const TBandReport *report : reports) {
        // The PDF holds every report, so the later previews have nothing left to do.
        if (m_preview(Printer(), *report, owner, savePdf, canPrint))
            break;
    }
    return written;
}

QString TReportOutput::AskPdfFile(QWidget *owner)
{
    QString path = QFileDialog::getSaveFileName(owner, LoadStr(Str::SavePdfTitle), QString(), LoadStr(Str::PdfFilesFilter));
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    return path;
}

bool TReportOutput::MachineHasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool TReportOutput::ShowPreview(QPrinter &printer, const TBandReport &report, QWidget *owner, const PdfSaver &savePdf,
                                bool canPrint)
{
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(QStringLiteral("ReportPrintPreview"));
    if (owner)
        preview.setWindowTitle(owner->window()->windowTitle());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&report](QPrinter *target) {
        if (!report.Render(*target))
            UI().ShowMessage(LoadStr(Str::ReportGenerationFailed), UserInterface::Icon::Error);
    });
    QToolBar *toolBar = preview.findChild<QToolBar *>();
    if (toolBar && !canPrint) {
        // The dialog's own Print, found by the text the dialog gives it.
        const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction *action : toolBar->actions()) {
            if (action->text() == printText)
                action->setEnabled(false);
        }
    }
    bool saved = false;
    if (toolBar && savePdf) {
        QAction *pdf = toolBar->addAction(QCoreApplication::translate("TReportOutput", "Save as PDF..."));
        pdf->setObjectName(QStringLiteral("SaveAsPdfAction"));
        QObject::connect(pdf, &QAction::triggered, &preview, [&preview, &savePdf, &saved] {
            saved = savePdf(&preview);
            if (saved)
                preview.accept();
        });
    }
    preview.exec();
    return saved;
}
