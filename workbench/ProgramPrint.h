// The printout of a program: its pages laid out in centimetres from the
// margins of the print preview's page state, drawn on any painter (the
// preview's page picture and a printer alike), and the printing itself.
//
// Each page has a header: the page number in Arial 10 pt italic ending at the
// right margin 0.5 cm above the top margin, "Программа" and the document's
// short name ending at 17 cm, 0.5 cm below it, and a line across at 1 cm. The
// program lines follow from 1.5 cm in the editor's font, each as high as its
// text; a line that would start at 26 cm or below goes on the next page.
#pragma once

#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;
class TztPreviewDialog;

// What is printed; texts are Windows-1251.
struct TProgramPrintout {
  std::vector<std::string> Lines;
  std::string FontName = "Courier New";
  int FontSize = 10;  // points
  int FontStyle = 0;  // TFont style bits
  std::string ShortName;
};

class TProgramPages {
 public:
  static constexpr double kHeaderCm = 1.5;
  static constexpr double kPageEndCm = 26.0;

  explicit TProgramPages(TProgramPrintout printout);

  // Measures every line at the shared resolution, records its page and gives
  // the page count; 1 when measuring fails.
  int CountPages();
  int PageCount() const { return FPageCount; }
  // Whether the pages have been counted since the printout was made.
  bool Counted() const { return FCounted; }
  // The page of each line (from 1), as the last count recorded it.
  const std::vector<int>& LinePages() const { return FLinePages; }
  // Draws the header with the number page and the lines recorded for it.
  void DrawPage(QPainter& canvas, int page) const;

 private:
  void SetLineFont(QPainter& canvas) const;

  TProgramPrintout FPrintout;
  std::vector<int> FLinePages;
  int FPageCount = 1;
  bool FCounted = false;
};

// Prints every page on the printer as set up (a printer or a PDF file) on
// A4 portrait sheets, with the hourglass cursor while it works; false when
// the job cannot start. Pages counted before (by the preview) keep the page
// breaks the user saw; otherwise they are counted at the printer's
// resolution.
bool PrintPages(QPrinter& printer, TProgramPages& pages);

// Asks for the printer with Qt's print dialog (it offers a PDF file) and
// prints; false when the user cancels or the job cannot start.
bool PrintProgram(QWidget* parent, TProgramPages& pages);

// Shows the pages in the preview and prints them when the user chooses to
// print there; the preview's page events are set to these pages.
bool PreviewProgram(TztPreviewDialog& preview, QWidget* parent, TProgramPages& pages);
