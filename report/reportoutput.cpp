#include "report/reportoutput.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "report/bandreport.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
    if (m_hasPrinter()) {
        for (const TBandReport *report : reports)
            m_preview(Printer(), *report, owner);
        return true;
    }
    const QString path = m_choosePdf(owner);
    if (path.isEmpty())
        return true;
    QString reason;
    if (TBandReport::SaveToPdf(path, reports, &reason))
        return true;
    UI().ShowMessage(LoadStr(Str::ReportNotWritten).arg(QDir::toNativeSeparators(path), reason), UserInterface::Icon::Warning);
    return false;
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

void TReportOutput::ShowPreview(QPrinter &printer, const TBandReport &report, QWidget *owner)
{
    QPrintPreviewDialog preview(&printer, owner);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter *target) { report.Render(*target); });
    preview.exec();
}
