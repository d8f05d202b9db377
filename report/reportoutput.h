#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;
class TBandReport;

// Where a window's printed reports go: a print preview on the session's
// printer, from which the user prints or saves a PDF; on a machine without
// any printer, straight into a PDF file that the user names.
class TReportOutput
{
public:
    // The PDF file for the reports; empty when the user cancelled.
    using PdfChooser = std::function<QString(QWidget *owner)>;
    // Shows one report's preview modally (the default runs a QPrintPreviewDialog).
    using Previewer = std::function<void(QPrinter &printer, const TBandReport &report, QWidget *owner)>;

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
    // landscape graph are two print jobs, as each keeps its orientation),
    // or all of them as one PDF. False, after telling the user, when the
    // PDF could not be written; true also when the user cancelled.
    bool Print(const std::vector<const TBandReport *> &reports, QWidget *owner);

    static QString AskPdfFile(QWidget *owner);
    static bool MachineHasPrinter();
    static void ShowPreview(QPrinter &printer, const TBandReport &report, QWidget *owner);

private:
    PdfChooser m_choosePdf;
    std::function<bool()> m_hasPrinter;
    Previewer m_preview;
    std::unique_ptr<QPrinter> m_printer;
};
