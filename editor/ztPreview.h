// The print preview: TztPreviewDialog, a non-visual component that shows a
// modal, maximised preview window (TPreviewDlg) of a document its owner draws
// page by page, and the drawing functions that place text and lines in
// centimetres from the page margins, so that one piece of drawing code serves
// the preview's page picture and a printer alike.
//
// The window renders the current page into a bitmap scaled to the sheet
// (A4, portrait or landscape) and offers the fit modes "whole page", "fit
// width" and "real size", zoom in and out (also Up and Down), page
// navigation (also Left, Right, Home and End), Print, Close, Help and save
// to file. Every time it becomes active it returns to page 1 at zoom 1.
//
// The page state (sheet size, margins, pixels per inch of the drawing
// surface) is one set for the whole program: the preview sets it while it
// lays out a page, and an owner that prints afterwards sets PpiX and PpiY for
// its printer and calls the same drawing code. Sizes of fonts are points,
// turned into pixels by the drawing surface's own resolution (the preview's
// bitmap carries the resolution of the page it shows).
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPainter;
class QScrollArea;
class QToolButton;
class TztEdit;

enum class TPrinterOrientation { poPortrait, poLandscape };

// Modal results of the preview window; mrNone keeps it open.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The shared page state of the drawing functions.
struct TPageState {
  int SheetWidthMm = 210;
  int SheetHeightMm = 297;
  int PpiX = 96;  // pixels per inch of the current drawing surface
  int PpiY = 96;
  double MarginLeftCm = 2.5;
  double MarginRightCm = 1.0;
  double MarginTopCm = 1.5;
  bool Previewing = false;  // set while a preview window exists
};

// The one page state of the program.
TPageState& PageState();

// The events of the preview; the sender is the component's window or button.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TPrintClickEvent = std::function<void(QObject* sender, int& modResult)>;
using TDrawPageEvent = std::function<void(QPainter& canvas, int pageNo, int pageWidth,
                                          int pageHeight, int ppiX, int ppiY)>;
using TPageCountEvent = std::function<void(QObject* sender, int& pageCount)>;

struct TPreviewEvents {
  TNotifyEvent OnHelpClick;
  TPrintClickEvent OnPrintClick;
  TNotifyEvent OnToFileClick;
  TDrawPageEvent OnDrawPage;
  TPageCountEvent OnPageCount;
};

// An operation the component does not offer (printing without a handler);
// the message is Windows-1251.
class EInvalidOperation : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The buttons of the preview window, for the owner's and the tests' reach.
enum class TPreviewButton {
  WholePage,
  FitWidth,
  RealSize,
  ZoomIn,
  ZoomOut,
  Print,
  ToFile,
  Close,
  Help,
  First,
  Prior,
  Next,
  Last,
};

// The preview window; it exists only while TztPreviewDialog::Execute runs.
class TPreviewDlg : public QDialog {
  Q_OBJECT

 public:
  TPreviewDlg(const TPreviewEvents& events, bool toFileBtn, QWidget* parent = nullptr);
  ~TPreviewDlg() override;

  float Zoom() const { return FZoom; }
  int Page() const { return FPage; }
  int PageCount() const { return FPageCount; }
  // The picture of the current page.
  const QImage& Bitmap() const { return FBitmap; }
  QToolButton* Button(TPreviewButton button) const;
  // The box with the current page number and the label with the page total.
  TztEdit* PageBox() const { return FPageBox; }
  QLabel* TotalLabel() const { return FTotalLabel; }
  // The scroll box and the paint box that shows the page in it.
  QScrollArea* ScrollBox() const { return FScrollBox; }
  QWidget* PaintBox() const { return FPaintBox; }

  // The commands of the buttons and keys.
  void WholePage();
  void FitWidth();
  void RealSize();
  void ZoomIn();
  void ZoomOut();
  void FirstPage();
  void PriorPage();
  void NextPage();
  void LastPage();
  // Print: throws EInvalidOperation without an OnPrintClick handler;
  // otherwise closes with the result the handler leaves (mrOk unless it
  // changed it; mrNone keeps the window open).
  void PrintBtnClick();
  // Back to page 1 at zoom 1 with the buttons to match (on every activation).
  void Activate();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddButton(TPreviewButton id, const char* hint, void (TPreviewDlg::*command)());
  // Runs a command; an error it raises is shown in an error box.
  void Guarded(const std::function<void()>& command);
  // Sizes the bitmap to the zoom, sets the shared resolution, asks for the
  // page count and centres the paint box in the scroll box.
  void Layout();
  // Draws the current page into the bitmap through the owner and shows it.
  void Render();
  void UpdateZoomButtons();
  void UpdateNavigation();
  void GoToPage(int page);
  // The scroll box's client size without scroll bars.
  QSize ClientSize() const;

  TPreviewEvents FEvents;
  QImage FBitmap;
  float FZoom = 1.0f;
  int FPage = 1;
  int FPageCount = 1;
  QScrollArea* FScrollBox = nullptr;
  QWidget* FHolder = nullptr;
  QWidget* FPaintBox = nullptr;
  TztEdit* FPageBox = nullptr;
  QLabel* FTotalLabel = nullptr;
  std::vector<QAction*> FActions;  // by TPreviewButton
  std::vector<QToolButton*> FButtons;
};

// The component: its properties are copied into a fresh window by Execute.
class TztPreviewDialog : public QObject {
  Q_OBJECT

 public:
  explicit TztPreviewDialog(QObject* parent = nullptr);

  // The window's caption, Windows-1251.
  std::string Title;
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
  int MarginLeft = 25;  // millimetres
  int MarginRight = 10;
  int MarginTop = 15;
  bool ToFileBtn = false;
  // The Help button is shown only when OnHelpClick is assigned.
  TPreviewEvents Events;

  // Shows the preview modally over the parent; true when it was closed with
  // mrOk (the Print button, unless its handler changed the result).
  bool Execute(QWidget* parent = nullptr);
  // The page count of the last preview.
  int PageCount() const { return FPageCount; }

 private:
  int FPageCount = 0;
};

// Sets the painter's font: a name (Windows-1251), TFont style bits and a size
// in points; the character set is that of the Windows font, and every face
// here covers Cyrillic, so it selects nothing.
void PageFont(QPainter& canvas, const std::string& name, int style, int charset, int size);
// PageFont with the Russian character set (204).
void PageFontRus(QPainter& canvas, const std::string& name, int style, int size);
// The width and height of a text (Windows-1251) in centimetres.
double TextWidthCm(QPainter& canvas, const std::string& text);
double TextHeightCm(QPainter& canvas, const std::string& text);
// Text with its top left corner at (x, y) cm from the left and top margins.
void TextOutCm(QPainter& canvas, const std::string& text, double x, double y);
// A line between two points in centimetres from the margins.
void LineCm(QPainter& canvas, double x1, double y1, double x2, double y2);
// Text ending at the right margin, y cm from the top margin.
void TextOutRight(QPainter& canvas, const std::string& text, double y);
// Text ending at x cm from the left margin.
void TextOutRightAt(QPainter& canvas, const std::string& text, double x, double y);
