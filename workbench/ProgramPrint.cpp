/*
 * Lays a program out on A4 pages and draws them for the preview or a printer. CountPages gives
 * each line a page number, and DrawPage later draws only the lines carrying the wanted number, so
 * counting comes before drawing. Both work with the shared PageState(), which PrintPages
 * overwrites with the printer's sheet and resolution. PreviewProgram ties the same two methods to
 * the preview's events and hands the same pages on to PrintProgram.
 */
#include "workbench/ProgramPrint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "editor/ztPreview.h"
#include "platform/gui/Font.h"
#include "workbench/WorkbenchStrings.h"

namespace {

constexpr double kA4WidthInch = 8.2677165;
constexpr double kA4HeightInch = 11.6929134;

// The hourglass cursor for the life of the object.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// A4 portrait, the painter's origin at the corner of the sheet.
void SetA4Portrait(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
}

}  // namespace

TProgramPages::TProgramPages(TProgramPrintout printout) : FPrintout(std::move(printout)) {}

void TProgramPages::SetLineFont(QPainter& canvas) const {
  PageFontRus(canvas, FPrintout.FontName, FPrintout.FontStyle, FPrintout.FontSize);
}

int TProgramPages::CountPages() {
  // The defaults are set before measuring, so the early return below leaves one valid page.
  // FCounted is set here too, so a failed count is not repeated by PrintPages.
  FLinePages.assign(FPrintout.Lines.size(), 1);
  FPageCount = 1;
  FCounted = true;
  try {
    const TPageState& state = PageState();
    QImage probe(1, 1, QImage::Format_RGB32);
    // QImage takes dots per metre: 96 per inch gives 96 / 0.0254 = 3779.5, rounded to 3780.
    probe.setDotsPerMeterX(static_cast<int>(std::lround(state.PpiX / 0.0254)));
    probe.setDotsPerMeterY(static_cast<int>(std::lround(state.PpiY / 0.0254)));
    QPainter canvas(&probe);
    if (!canvas.isActive()) return FPageCount;
    SetLineFont(canvas);
    int page = 1;
    double position = kHeaderCm;
    for (size_t i = 0; i < FPrintout.Lines.size(); ++i) {
      // Only a line's start is tested: one starting at 25.9 cm stays on this page, and the next
      // opens a new page at 1.5 cm.
      if (position >= kPageEndCm) {
        ++page;
        position = kHeaderCm;
      }
      FLinePages[i] = page;
      position += TextHeightCm(canvas, FPrintout.Lines[i]);
    }
    FPageCount = page;
  } catch (const std::exception&) {
    // A failure halfway may have left lines numbered 2 or higher, which a page count of 1 would
    // never draw.
    FLinePages.assign(FPrintout.Lines.size(), 1);
    FPageCount = 1;
  }
  return FPageCount;
}

void TProgramPages::DrawPage(QPainter& canvas, int page) const {
  const TPageState& state = PageState();
  // About 1/96 inch wide: 6 dots at 600 per inch, and at least one dot on coarse devices.
  canvas.setPen(QPen(Qt::black, std::max(1, state.PpiY / 96)));
  PageFontRus(canvas, "Arial", TFont::Italic, 10);
  TextOutRight(canvas, std::to_string(page), -0.5);
  TextOutRightAt(canvas, WText(wtProgramWord) + " " + FPrintout.ShortName, 17, 0.5);
  LineCm(canvas, 0, 1, 17, 1);
  SetLineFont(canvas);
  double position = kHeaderCm;
  // Before any count FLinePages is empty, so only the header is drawn.
  for (size_t i = 0; i < FPrintout.Lines.size() && i < FLinePages.size(); ++i) {
    if (FLinePages[i] != page) continue;
    TextOutCm(canvas, FPrintout.Lines[i], 0, position);
    position += TextHeightCm(canvas, FPrintout.Lines[i]);
  }
}

bool PrintPages(QPrinter& printer, TProgramPages& pages) {
  TWaitCursor wait;
  SetA4Portrait(printer);
  QPainter canvas;
  if (!canvas.begin(&printer)) return false;
  // The page state must be set before CountPages, which measures at this resolution.
  TPageState& state = PageState();
  state.SheetWidthMm = 210;
  state.SheetHeightMm = 297;
  state.PpiX = static_cast<int>(printer.width() / kA4WidthInch);
  state.PpiY = static_cast<int>(printer.height() / kA4HeightInch);
  const int count = pages.Counted() ? pages.PageCount() : pages.CountPages();
  for (int page = 1; page <= count; ++page) {
    if (page > 1) printer.newPage();
    pages.DrawPage(canvas, page);
  }
  return canvas.end();
}

bool PrintProgram(QWidget* parent, TProgramPages& pages) {
  QPrinter printer(QPrinter::HighResolution);
  SetA4Portrait(printer);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  return PrintPages(printer, pages);
}

bool PreviewProgram(TztPreviewDialog& preview, QWidget* parent, TProgramPages& pages) {
  // The handlers keep a reference to pages, so it must outlive their use by the preview.
  preview.Events.OnPageCount = [&pages](QObject*, int& count) { count = pages.CountPages(); };
  preview.Events.OnDrawPage = [&pages](QPainter& canvas, int page, int, int, int, int) {
    pages.DrawPage(canvas, page);
  };
  preview.Events.OnPrintClick = [](QObject*, int&) {};
  if (!preview.Execute(parent)) return false;
  return PrintProgram(parent, pages);
}
