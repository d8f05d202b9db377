#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;
class TBandReport;

// Where a window's printed reports go: a print preview on the session's
// printer, from which the user prints or saves the reports as a PDF file.
// The preview opens on a machine without any printer too; there its
// Save as PDF is the way out.
class TReportOutput
{
public:
    // The PDF file for the reports; empty when the user cancelled.
    using PdfChooser = std::function<QString(QWidget *owner)>;
    // The preview's Save as PDF: true when the file was written, and the
    // print is then done.
    using PdfSaver = std::function<bool(QWidget *preview)>;
    // Shows one report's preview modally, offering savePdf as its
    // Save as PDF action and its own Print only when canPrint (the default
    // runs a QPrintPreviewDialog). True when savePdf wrote the file.
    using Previewer = std::function<bool(QPrinter &printer, const TBandReport &report, QWidget *owner,
                                         const PdfSaver &savePdf, bool canPrint)>;

    explicit TReportOutput(PdfChooser choosePdf = AskPdfFile, std::function<bool()> hasPrinter = MachineHasPrinter,
                           Previewer preview = ShowPreview);
    ~TReportOutput();
    TReportOutput(const TReportOutput &) = delete;
    TReportOutput &operator=(const TReportOutput &) = delete;

    // The printer and page settings of the session, kept between prints
    // (Print Setup changes them); made on first use, as looking the
    // printers up takes a moment.
    QPrinter &Printer();

    // Puts the reports out: each one previewed in turn (a report and a
    // landscape graph are two print jobs, as each keeps its orientation).
    // Save as PDF in any of the previews writes all of the reports as one
    // file and ends the print. False, after telling the user, when the PDF
    // could not be written; true also when the user cancelled.
    bool Print(const std::vector<const TBandReport *> &reports, QWidget *owner);

    static QString AskPdfFile(QWidget *owner);
    static bool MachineHasPrinter();
    // The preview dialog, titled as its owner; without savePdf it offers
    // no Save as PDF.
    static bool ShowPreview(QPrinter &printer, const TBandReport &report, QWidget *owner,
                            const PdfSaver &savePdf = {}, bool canPrint = true);

private:
    PdfChooser m_choosePdf;
    std::function<bool()> m_hasPrinter;
    Previewer m_preview;
    std::unique_ptr<QPrinter> m_printer;
};
