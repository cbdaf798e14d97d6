// A program's printout written to PDF files (no dialog): the page count, the
// header of every page with its number, "Программа" and the document's name,
// every program line on the page its count gave it and on no other, A4
// portrait sheets; and the same page drawn into a picture at the preview's
// resolution, with the header rule and the text inside the margins.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "editor/ztPreview.h"
#include "platform/gui/QtText.h"
#include "workbench/ProgramPrint.h"

namespace {

// The text of one page of a PDF file as pdftotext reads it.
QString PdfPageText(const QString& file, int page) {
  QProcess tool;
  tool.start("pdftotext",
             {"-f", QString::number(page), "-l", QString::number(page), "-layout", file, "-"});
  if (!tool.waitForFinished(30000)) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

QString PdfInfo(const QString& file) {
  QProcess tool;
  tool.start("pdfinfo", {file});
  if (!tool.waitForFinished(30000)) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// A program of count numbered lines, "Шаг 001" and so on, in Courier New 12 pt.
TProgramPrintout Program(int count) {
  TProgramPrintout printout;
  printout.ShortName = "maze.prg";
  printout.FontSize = 12;
  for (int i = 1; i <= count; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", i);
    printout.Lines.push_back(FromQString(QString::fromUtf8("Шаг ")) + number + " {x = x + 1;}");
  }
  return printout;
}

bool PrintToPdf(TProgramPages& pages, const QString& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  return PrintPages(printer, pages);
}

TEST(ProgramPrint, ThreePagesToPdf) {
  QTemporaryDir temp;
  const QString file = temp.filePath("program.pdf");
  TProgramPrintout printout = Program(130);
  TProgramPages pages(printout);
  ASSERT_TRUE(PrintToPdf(pages, file));
  ASSERT_EQ(pages.PageCount(), 3);
  EXPECT_GE(PageState().PpiX, 1199);
  EXPECT_LE(PageState().PpiX, 1200);

  const QString info = PdfInfo(file);
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\b"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

  const std::vector<int>& linePages = pages.LinePages();
  // The pages fill in order: each but the last is full up to 26 cm.
  EXPECT_EQ(linePages.front(), 1);
  EXPECT_EQ(linePages.back(), 3);
  EXPECT_TRUE(std::is_sorted(linePages.begin(), linePages.end()));
  const auto onFirst = std::count(linePages.begin(), linePages.end(), 1);
  const auto onSecond = std::count(linePages.begin(), linePages.end(), 2);
  EXPECT_EQ(onFirst, onSecond);

  for (int page = 1; page <= 3; ++page) {
    const QString text = PdfPageText(file, page);
    const QStringList rows = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 2) << page;
    EXPECT_EQ(rows[0].trimmed(), QString::number(page)) << page;
    EXPECT_EQ(rows[1].trimmed(), QString("Программа maze.prg")) << page;
    for (size_t i = 0; i < printout.Lines.size(); ++i) {
      const QString line = ToQString(printout.Lines[i]);
      EXPECT_EQ(text.contains(line), linePages[i] == page) << "page " << page << " line " << i;
    }
  }
}

TEST(ProgramPrint, PrintKeepsThePreviewsPageBreaks) {
  QTemporaryDir temp;
  const QString file = temp.filePath("previewed.pdf");
  TProgramPrintout printout = Program(130);
  TProgramPages pages(printout);
  PageState().PpiX = PageState().PpiY = 40;
  const int count = pages.CountPages();
  const std::vector<int> previewed = pages.LinePages();
  ASSERT_TRUE(PrintToPdf(pages, file));
  EXPECT_EQ(pages.PageCount(), count);
  EXPECT_EQ(pages.LinePages(), previewed);
  for (size_t i = 0; i < printout.Lines.size(); i += 7)
    EXPECT_TRUE(PdfPageText(file, previewed[i]).contains(ToQString(printout.Lines[i]))) << i;
}

TEST(ProgramPrint, EmptyProgramPrintsOneHeader) {
  QTemporaryDir temp;
  const QString file = temp.filePath("empty.pdf");
  TProgramPrintout printout;
  printout.ShortName = FromQString(QString::fromUtf8("без имени"));
  TProgramPages pages(printout);
  ASSERT_TRUE(PrintToPdf(pages, file));
  EXPECT_EQ(pages.PageCount(), 1);
  const QString text = PdfPageText(file, 1);
  EXPECT_TRUE(text.contains("Программа без имени")) << text.toStdString();
}

// The extent of the dark pixels in a band of rows.
QRect InkBox(const QImage& image, int top, int bottom) {
  QRect box;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(ProgramPrint, PagePictureKeepsTheLayout) {
  TPageState& state = PageState();
  state = TPageState{};
  state.PpiX = state.PpiY = 100;
  QImage sheet(827, 1169, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(3937);
  sheet.setDotsPerMeterY(3937);
  sheet.fill(Qt::white);
  TProgramPages pages(Program(60));
  ASSERT_EQ(pages.CountPages(), 2);
  {
    QPainter painter(&sheet);
    pages.DrawPage(painter, 2);
  }
  const double pxPerCm = 100 / 2.54;
  // The rule under the header runs from the left margin to 17 cm past it.
  const int ruleY = static_cast<int>(std::lround(2.5 * pxPerCm));
  const QRect rule = InkBox(sheet, ruleY, ruleY + 1);
  EXPECT_NEAR(rule.left(), 2.5 * pxPerCm, 1);
  EXPECT_NEAR(rule.right(), 19.5 * pxPerCm, 1);
  // The page number sits above the top margin and ends 1 cm from the edge.
  const QRect number = InkBox(sheet, 0, static_cast<int>(1.5 * pxPerCm));
  EXPECT_NEAR(number.right(), 20 * pxPerCm, 3);
  // The program lines start under the header and end before 26 cm and a line.
  const QRect body = InkBox(sheet, static_cast<int>(3 * pxPerCm), sheet.height());
  EXPECT_NEAR(body.left(), 2.5 * pxPerCm, 3);
  EXPECT_GE(body.top(), 3 * pxPerCm);
  EXPECT_LT(body.bottom(), 28.5 * pxPerCm);
}

}  // namespace
