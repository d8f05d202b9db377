#include "support/pdfprobe.h"
#include "report/bandreport.h"

#include <QDate>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <qcustomplot.h>

#include <gtest/gtest.h>

namespace {

constexpr double PtPerMm = 72 / 25.4;

QString Numbered(const QString &prefix, int n)
{
    return prefix + QString::number(n).rightJustified(3, QLatin1Char('0'));
}

// Fails unless every text occurs in the document in the given order.
void ExpectInOrder(const QString &document, const QStringList &texts)
{
    qsizetype at = 0;
    for (const QString &text : texts) {
        const qsizetype found = document.indexOf(text, at);
        ASSERT_GE(found, 0) << text.toStdString() << " missing or out of order";
        at = found + text.size();
    }
}

// The share of non-white pixels inside a rectangle given in points.
double InkShare(const QImage &page, const QRectF &rectPt, int dpi)
{
    const QRect rect(qRound(rectPt.x() * dpi / 72), qRound(rectPt.y() * dpi / 72),
                     qRound(rectPt.width() * dpi / 72), qRound(rectPt.height() * dpi / 72));
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += qGray(page.pixel(x, y)) < 200;
    return double(ink) / (rect.width() * rect.height());
}

class BandReportTest : public ::testing::Test
{
protected:
    QString Pdf(const TBandReport &report)
    {
        const QString path = m_dir.filePath(QString("report%1.pdf").arg(++m_count));
        EXPECT_TRUE(report.SaveToPdf(path));
        return path;
    }

    QTemporaryDir m_dir;
    int m_count = 0;
};

TEST_F(BandReportTest, TableRowsFlowOverPagesWithHeaderFirstFooterLastAndColumnHeaderOnEachPage)
{
    const int rows = 70;
    TBandReport report;
    report.AddBand(BandKind::PageHeader, 20).AddLabel(0, 0, "PAGE HEADER");
    report.AddBand(BandKind::Title, 10).AddLabel(0, 0, "Title band");
    report.AddBand(BandKind::ColumnHeader, 7).AddLabel(0, 0, "Column caption");
    TReportBand &detail = report.AddBand(BandKind::Detail, 5);
    TReportLabel &row = detail.AddLabel(0, 0, {});
    TReportLabel &child = report.AddBand(BandKind::Child, 4).AddLabel(10, 0, {});
    detail.SetRows(rows, [&](int i) {
        row.SetText(Numbered("Row ", i + 1));
        child.SetText(Numbered("child of ", i + 1));
    });
    report.AddBand(BandKind::SubDetail, 10).AddLabel(0, 0, "After the table");
    report.AddBand(BandKind::PageFooter, 8).AddLabel(0, 0, "PAGE FOOTER");

    const QStringList pages = PdfProbe::Pages(Pdf(report));
    // 70 rows of 9 mm do not fit 272 mm twice.
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pages[p].contains("PAGE HEADER"), p == 0);
        EXPECT_EQ(pages[p].contains("PAGE FOOTER"), p == pages.size() - 1);
        EXPECT_EQ(pages[p].count("Column caption"), 1);
        // The repeated caption opens the page, above its first row.
        const qsizetype caption = pages[p].indexOf("Column caption");
        EXPECT_LT(caption, pages[p].indexOf("Row "));
    }
    const QString all = pages.join(QString());
    EXPECT_EQ(all.count("Title band"), 1);
    QStringList order{"PAGE HEADER", "Title band", "Column caption"};
    for (int i = 1; i <= rows; ++i)
        order << Numbered("Row ", i) << Numbered("child of ", i);
    order << "After the table" << "PAGE FOOTER";
    ExpectInOrder(all, order);
    EXPECT_EQ(all.count("Row "), rows);
}

TEST_F(BandReportTest, ColumnHeaderWithNoRoomForARowBelowItMovesToTheNextPage)
{
    TBandReport report;
    report.AddBand(BandKind::Title, 262).AddLabel(0, 0, "Tall title");
    report.AddBand(BandKind::ColumnHeader, 6).AddLabel(0, 0, "Column caption");
    TReportBand &detail = report.AddBand(BandKind::Detail, 6);
    TReportLabel &row = detail.AddLabel(0, 0, {});
    detail.SetRows(2, [&](int i) { row.SetText(Numbered("Row ", i + 1)); });

    const QStringList pages = PdfProbe::Pages(Pdf(report));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(pages[0].contains("Column caption"));
    ExpectInOrder(pages[1], {"Column caption", "Row 001", "Row 002"});
    EXPECT_EQ(pages[1].count("Column caption"), 1);
}

TEST_F(BandReportTest, MemoLongerThanAPageContinuesOnTheNextAndStretchesItsBand)
{
    QStringList lines;
    for (int i = 1; i <= 90; ++i)
        lines << Numbered("Memo line ", i);
    TBandReport report;
    report.AddBand(BandKind::Title, 10).AddLabel(0, 0, "Before the memo");
    report.AddBand(BandKind::Detail, 10).AddMemo(QRectF(0, 0, 120, 10), lines.join('\n'));
    report.AddBand(BandKind::Detail, 10).AddLabel(0, 0, "After the memo");

    const QStringList pages = PdfProbe::Pages(Pdf(report));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Memo line 001"));
    EXPECT_TRUE(pages[1].contains("Memo line 090"));
    // The first page is used to its end before the memo moves on.
    EXPECT_GE(pages[0].count("Memo line"), 50);
    const QString all = pages.join(QString());
    ExpectInOrder(all, QStringList{"Before the memo"} + lines + QStringList{"After the memo"});
    for (const QString &line : lines)
        EXPECT_EQ(all.count(line), 1) << line.toStdString();
}

TEST_F(BandReportTest, MemoWrapsAtItsWidthAndTheBottomLineFollowsTheStretchedBand)
{
    const double widthMm = 60;
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << Numbered("w", i);
    TBandReport report;
    TReportBand &band = report.AddBand(BandKind::Detail, 5);
    band.AddMemo(QRectF(20, 0, widthMm, 5), words.join(' '));
    band.SetBottomLine(Qt::black, 0.5);
    report.AddBand(BandKind::Detail, 10).AddLabel(0, 2, "After");

    const QString pdf = Pdf(report);
    const std::vector<PdfProbe::Word> found = PdfProbe::Words(pdf);
    const double left = (12.7 + 20) * PtPerMm;
    double memoBottom = 0;
    for (const QString &word : words) {
        const QRectF box = PdfProbe::FindWord(found, word).box;
        EXPECT_GE(box.left(), left - 0.5) << word.toStdString();
        EXPECT_LE(box.right(), left + widthMm * PtPerMm + 0.5) << word.toStdString();
        memoBottom = std::max(memoBottom, box.bottom());
    }
    const double after = PdfProbe::FindWord(found, "After").box.top();
    ASSERT_GT(memoBottom, 12.7 * PtPerMm + 20 * PtPerMm) << "the memo did not wrap onto several lines";

    // The line runs across the page between the memo's last line and the next band.
    const int dpi = 100;
    const QImage page = PdfProbe::PageImage(pdf, 1, dpi);
    const double bodyLeft = 12.7 * PtPerMm, bodyWidth = (210 - 2 * 12.7) * PtPerMm;
    std::vector<double> lineRows;
    for (int y = 0; y < page.height(); ++y)
        if (InkShare(page, QRectF(bodyLeft + 2, y * 72.0 / dpi, bodyWidth - 4, 72.0 / dpi), dpi) > 0.95)
            lineRows.push_back(y * 72.0 / dpi);
    ASSERT_FALSE(lineRows.empty());
    // Half a point for the rounding of the text's box.
    EXPECT_GT(lineRows.front(), memoBottom - 0.5);
    EXPECT_LT(lineRows.back(), after);
}

struct PageCase
{
    QPageLayout::Orientation orientation;
    QMarginsF margins;
    QSizeF sizePt;
};

class PageLayoutTest : public BandReportTest, public ::testing::WithParamInterface<PageCase>
{
};

TEST_P(PageLayoutTest, PageHasTheSizeAndTheBandsStartAtTheMargins)
{
    TBandReport report;
    report.SetOrientation(GetParam().orientation);
    report.SetMarginsMm(GetParam().margins);
    TReportBand &band = report.AddBand(BandKind::Detail, 10);
    band.AddLabel(0, 0, "Corner");
    band.AddLabel(report.BodyWidthMm(), 0, "Edge").SetAlignment(Qt::AlignRight);

    const QString pdf = Pdf(report);
    const QSizeF size = PdfProbe::PageSize(pdf);
    EXPECT_NEAR(size.width(), GetParam().sizePt.width(), 0.5);
    EXPECT_NEAR(size.height(), GetParam().sizePt.height(), 0.5);
    const std::vector<PdfProbe::Word> words = PdfProbe::Words(pdf);
    const QRectF corner = PdfProbe::FindWord(words, "Corner").box;
    EXPECT_NEAR(corner.left(), GetParam().margins.left() * PtPerMm, 1.0);
    EXPECT_NEAR(corner.top(), GetParam().margins.top() * PtPerMm, 2.0);
    EXPECT_NEAR(PdfProbe::FindWord(words, "Edge").box.right(),
                size.width() - GetParam().margins.right() * PtPerMm, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest,
                         ::testing::Values(PageCase{QPageLayout::Portrait, {12.7, 12.7, 12.7, 12.7}, {595.28, 841.89}},
                                           PageCase{QPageLayout::Landscape, {25, 10, 5, 20}, {841.89, 595.28}}));

struct AlignCase
{
    const char *name;
    QRectF rectMm;
    Qt::Alignment alignment;
    bool autoSize;
    // Where the text's left, centre or right edge is expected, in mm from the body's left.
    double anchorMm;
};

class LabelAlignmentTest : public BandReportTest, public ::testing::WithParamInterface<AlignCase>
{
};

TEST_P(LabelAlignmentTest, TextSitsWhereTheAlignmentSays)
{
    const AlignCase &c = GetParam();
    TBandReport report;
    TReportLabel &label = report.AddBand(BandKind::Detail, 20).AddLabel(0, 0, "Aligned");
    label.SetRect(c.rectMm);
    label.SetAlignment(c.alignment);
    label.SetAutoSize(c.autoSize);
    label.SetFont(QFont("Arial", 14));

    const QRectF box = PdfProbe::FindWord(PdfProbe::Words(Pdf(report)), "Aligned").box;
    const double anchor = (12.7 + c.anchorMm) * PtPerMm;
    const double edge = c.alignment & Qt::AlignRight     ? box.right()
                        : c.alignment & Qt::AlignHCenter ? box.center().x()
                                                         : box.left();
    EXPECT_NEAR(edge, anchor, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelAlignmentTest,
    ::testing::Values(AlignCase{"LeftAutoSize", {30, 0, 0, 0}, Qt::AlignLeft, true, 30},
                      AlignCase{"RightAutoSizeKeepsTheRightEdge", {100, 0, 0, 0}, Qt::AlignRight, true, 100},
                      AlignCase{"CentredAutoSizeKeepsTheCentre", {0, 0, 184.6, 0}, Qt::AlignHCenter, true, 92.3},
                      AlignCase{"RightInAFixedRectangle", {20, 0, 50, 8}, Qt::AlignRight, false, 70},
                      AlignCase{"CentredInAFixedRectangle", {20, 0, 50, 8}, Qt::AlignHCenter, false, 45}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BandReportTest, DateTimeLabelPrintsTheDateOfPrinting)
{
    TBandReport report;
    report.AddBand(BandKind::PageHeader, 10).AddDateTime(0, 0, "d.M.yyyy");
    const QDate before = QDate::currentDate();
    const QString pdf = Pdf(report);
    const QString text = PdfProbe::Pages(pdf).value(0).trimmed();
    EXPECT_TRUE(text == before.toString("d.M.yyyy") || text == QDate::currentDate().toString("d.M.yyyy"))
        << text.toStdString();
}

enum class Graphic { Chart, SvgPicture, ImagePicture };

struct GraphicCase
{
    const char *name;
    Graphic graphic;
    int images;
};

class GraphicTest : public BandReportTest, public ::testing::WithParamInterface<GraphicCase>
{
};

// Charts and SVG drawings reach the PDF as vector drawings, a bitmap as an
// image; each is drawn inside its own rectangle.
TEST_P(GraphicTest, DrawsInsideItsRectangleAsVectorUnlessABitmap)
{
    const QRectF rectMm(10, 20, 150, 70);
    TBandReport report;
    TReportBand &band = report.AddBand(BandKind::Detail, 100);
    switch (GetParam().graphic) {
    case Graphic::Chart: {
        QCustomPlot &plot = band.AddChart(rectMm).Plot();
        QVector<double> x, y;
        for (int i = 0; i < 3600; ++i) {
            x << i;
            y << 100 + 40 * std::sin(i / 200.0);
        }
        QCPGraph *graph = plot.addGraph();
        graph->setData(x, y);
        graph->setPen(QPen(Qt::red, 2));
        plot.xAxis->setLabel("Time [s]");
        plot.rescaleAxes();
        break;
    }
    case Graphic::SvgPicture:
        ASSERT_TRUE(band.AddPicture(rectMm).SetSvg(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 150 70">)"
            R"(<rect x="0" y="0" width="150" height="70" fill="#008080"/></svg>)"));
        break;
    case Graphic::ImagePicture: {
        QImage image(300, 140, QImage::Format_RGB32);
        image.fill(QColor("#008080"));
        band.AddPicture(rectMm).SetImage(image);
        break;
    }
    }

    const QString pdf = Pdf(report);
    EXPECT_EQ(PdfProbe::ImageCount(pdf), GetParam().images);
    const int dpi = 60;
    const QImage page = PdfProbe::PageImage(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const QRectF rectPt((12.7 + rectMm.x()) * PtPerMm, (12.7 + rectMm.y()) * PtPerMm, rectMm.width() * PtPerMm,
                        rectMm.height() * PtPerMm);
    EXPECT_GT(InkShare(page, rectPt.adjusted(2, 2, -2, -2), dpi), 0.02);
    // Nothing outside: the band's remaining part stays white.
    EXPECT_EQ(InkShare(page, QRectF(rectPt.left(), rectPt.bottom() + 3, rectPt.width(), 20), dpi), 0.0);
    EXPECT_EQ(InkShare(page, QRectF(rectPt.right() + 3, rectPt.top(), 20, rectPt.height()), dpi), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Graphics, GraphicTest,
                         ::testing::Values(GraphicCase{"Chart", Graphic::Chart, 0},
                                           GraphicCase{"SvgPicture", Graphic::SvgPicture, 0},
                                           GraphicCase{"ImagePicture", Graphic::ImagePicture, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BandReportTest, InvalidSvgLeavesThePictureEmpty)
{
    TBandReport report;
    TReportPicture &picture = report.AddBand(BandKind::Detail, 10).AddPicture(QRectF(0, 0, 10, 10));
    EXPECT_FALSE(picture.SetSvg("not a drawing"));
    EXPECT_TRUE(picture.IsEmpty());
}

TEST_F(BandReportTest, HiddenItemsAreNotPrinted)
{
    TBandReport report;
    TReportBand &band = report.AddBand(BandKind::Detail, 10);
    band.AddLabel(0, 0, "Shown");
    band.AddLabel(40, 0, "Hidden").SetVisible(false);
    const QString text = PdfProbe::Pages(Pdf(report)).value(0);
    EXPECT_TRUE(text.contains("Shown"));
    EXPECT_FALSE(text.contains("Hidden"));
}

TEST_F(BandReportTest, UnwritablePdfIsRefused)
{
    TBandReport report;
    report.AddBand(BandKind::Detail, 10).AddLabel(0, 0, "x");
    EXPECT_FALSE(report.SaveToPdf(m_dir.filePath("missing-folder/report.pdf")));
}

// The print preview paints through the same function; the page layout
// reaches the preview's printer.
TEST_F(BandReportTest, PrintPreviewShowsEveryPageInTheReportsOrientation)
{
    TBandReport report;
    report.SetOrientation(QPageLayout::Landscape);
    report.AddBand(BandKind::Title, 150).AddLabel(0, 0, "first");
    report.AddBand(BandKind::Detail, 150).AddLabel(0, 0, "second");

    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewWidget preview(&printer);
    bool rendered = false;
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&](QPrinter *p) { rendered = report.Render(*p); });
    preview.updatePreview();
    EXPECT_TRUE(rendered);
    EXPECT_EQ(preview.pageCount(), 2);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace
