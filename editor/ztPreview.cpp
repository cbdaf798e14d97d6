/*
 * Shows a document page by page in a modal window and gives page-drawing code helpers that measure
 * in centimetres. Execute puts the sheet size and margins into the shared PageState and runs the
 * window. Layout turns the window height and the zoom factor into a new bitmap and a resolution,
 * then Render clears that bitmap and lets OnDrawPage draw the current page on it. Layout has to
 * come before Render whenever the size or zoom changes. The drawing helpers read the margins and
 * resolution from PageState, so the same centimetre coordinates fit every zoom.
 */
#include "editor/ztPreview.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/PreviewGlyphs.h"
#include "editor/ztEdit.h"
#include "editor/ztXPToolBar.h"
#include "platform/StrTable.h"
#include "platform/gui/Font.h"
#include "platform/gui/QtText.h"

namespace {

// The ids count up from the first one, so an id inserted in the middle renumbers those after it.
enum TPreviewText : TStrId {
  ptWholePage = 4250,
  ptFitWidth,
  ptRealSize,
  ptZoomIn,
  ptZoomOut,
  ptPrint,
  ptToFile,
  ptCloseHint,
  ptHelpHint,
  ptFirst,
  ptPrior,
  ptNext,
  ptLast,
  ptTotalOne,
  ptPageWord,
  ptTotalMany,
  ptNoPrint,
};

const TStringTableSegment kPreviewStrings{
    {ptWholePage, "Целая страница"},
    {ptFitWidth, "По ширине"},
    {ptRealSize, "Реальный размер"},
    {ptZoomIn, "Увеличить"},
    {ptZoomOut, "Уменьшить"},
    {ptPrint, "Печать"},
    {ptToFile, "Сохранить в файле"},
    {ptCloseHint, "Отмена"},
    {ptHelpHint, "Отмена"},
    {ptFirst, "Первая страница"},
    {ptPrior, "Предыдущая страница"},
    {ptNext, "Следующая страница"},
    {ptLast, "Последняя страница"},
    {ptTotalOne, "Всего: "},
    {ptPageWord, " страница"},
    {ptTotalMany, "Всего страниц: "},
    {ptNoPrint, "Печать не предусмотрена"},
};

constexpr double kInchPerMm = 0.0393700787;
constexpr double kCmPerInch = 2.54;
constexpr double kPageShare = 0.95;  // of the scroll box a page fills

// The shadow of the sheet: 3 millimetres at the bitmap's scale.
int ShadowSize(int bitmapWidth) {
  // At 671 pixels for a 210 mm sheet this gives 671 * 3 / 210 = 9.6, rounded to 10. The sheet
  // width must not be zero.
  return static_cast<int>(std::lround(bitmapWidth * 3.0 / PageState().SheetWidthMm));
}

// Pixels of a length in centimetres at a resolution.
int CmToPixels(double cm, int ppi) {
  return static_cast<int>(std::lround(cm * ppi / kCmPerInch));
}

// The box that shows the page bitmap with a gray shadow at the right and
// bottom; the two free corners of the shadow stay silver.
class TPreviewPaintBox : public QWidget {
 public:
  // Holds a reference to the dialog's bitmap, not a copy: when Layout assigns a new image, the
  // next paint shows it. The bitmap must therefore outlive the box.
  TPreviewPaintBox(const QImage& bitmap, QWidget* parent) : QWidget(parent), FBitmap(bitmap) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = FBitmap.width();
    const int h = FBitmap.height();
    const int s = ShadowSize(w);
    const QColor silver(0xC0, 0xC0, 0xC0);
    p.fillRect(w, 0, s, s, silver);
    p.fillRect(0, h, s, s, silver);
    // Each gray strip starts s pixels along its edge, which leaves the silver corners free. Both
    // strips cover the s by s square at the bottom right.
    p.fillRect(w, s, s, h, Qt::gray);
    p.fillRect(s, h, w, s, Qt::gray);
    p.drawImage(0, 0, FBitmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // drawRect outlines one pixel more than the width and height given, so the 1 keeps the frame
    // on the outermost pixels of the page.
    p.drawRect(0, 0, w - 1, h - 1);
  }

 private:
  const QImage& FBitmap;
};

}  // namespace

// The one state shared by the window and the drawing helpers. Execute sets the sheet, the margins
// and Previewing; Layout sets the resolution. Being a single object, it can describe only one
// preview at a time.
TPageState& PageState() {
  static TPageState state;
  return state;
}

// ---- the preview window

TPreviewDlg::TPreviewDlg(const TPreviewEvents& events, bool toFileBtn, QWidget* parent)
    : QDialog(parent), FEvents(events) {
  // Execute creates the dialog on the stack, so Qt must not delete it on closing.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  auto* top = new TztXPToolBar(this);
  auto* bottom = new TztXPToolBar(this);
  // Both vectors are indexed by the numeric value of TPreviewButton, which makes Last the highest
  // value they can hold.
  FActions.resize(static_cast<size_t>(TPreviewButton::Last) + 1, nullptr);
  FButtons.resize(FActions.size(), nullptr);
  struct TButtonSpec {
    TPreviewButton Id;
    TStrId Hint;
    void (TPreviewDlg::*Command)();
    TztXPToolBar* Bar;
  };
  // Buttons appear on their bar in the order of this table. A null command marks a button that is
  // connected separately after the loop.
  const TButtonSpec specs[] = {
      {TPreviewButton::WholePage, ptWholePage, &TPreviewDlg::WholePage, top},
      {TPreviewButton::FitWidth, ptFitWidth, &TPreviewDlg::FitWidth, top},
      {TPreviewButton::RealSize, ptRealSize, &TPreviewDlg::RealSize, top},
      {TPreviewButton::ZoomIn, ptZoomIn, &TPreviewDlg::ZoomIn, top},
      {TPreviewButton::ZoomOut, ptZoomOut, &TPreviewDlg::ZoomOut, top},
      {TPreviewButton::Print, ptPrint, &TPreviewDlg::PrintBtnClick, top},
      {TPreviewButton::ToFile, ptToFile, nullptr, top},
      {TPreviewButton::Close, ptCloseHint, nullptr, top},
      {TPreviewButton::Help, ptHelpHint, nullptr, top},
      {TPreviewButton::First, ptFirst, &TPreviewDlg::FirstPage, bottom},
      {TPreviewButton::Prior, ptPrior, &TPreviewDlg::PriorPage, bottom},
      {TPreviewButton::Next, ptNext, &TPreviewDlg::NextPage, bottom},
      {TPreviewButton::Last, ptLast, &TPreviewDlg::LastPage, bottom},
  };
  for (const TButtonSpec& spec : specs) {
    auto* action = new QAction(PreviewGlyph(spec.Id), ToQString(LoadResString(spec.Hint)), this);
    action->setToolTip(action->text());
    const size_t index = static_cast<size_t>(spec.Id);
    FActions[index] = action;
    if (spec.Command) {
      connect(action, &QAction::triggered, this,
              [this, command = spec.Command] { Guarded([this, command] { (this->*command)(); }); });
    }
    // The page number box is added just before the Next button, which places it between Prior and
    // Next.
    if (spec.Id == TPreviewButton::Next) {
      FPageBox = new TztEdit(bottom);
      FPageBox->SetAlignment(TAlignment::taRightJustify);
      FPageBox->setEnabled(false);
      FPageBox->setFixedWidth(48);
      bottom->AddWidget(FPageBox, 0);
    }
    FButtons[index] = spec.Bar->AddAction(action, 0);
    FButtons[index]->setObjectName(action->text());
  }
  connect(FActions[static_cast<size_t>(TPreviewButton::ToFile)], &QAction::triggered, this, [this] {
    if (FEvents.OnToFileClick)
      Guarded([this] { FEvents.OnToFileClick(Button(TPreviewButton::ToFile)); });
  });
  connect(FActions[static_cast<size_t>(TPreviewButton::Close)], &QAction::triggered, this,
          [this] { done(mrCancel); });
  connect(FActions[static_cast<size_t>(TPreviewButton::Help)], &QAction::triggered, this, [this] {
    if (FEvents.OnHelpClick) Guarded([this] { FEvents.OnHelpClick(Button(TPreviewButton::Help)); });
  });
  FActions[static_cast<size_t>(TPreviewButton::ToFile)]->setVisible(toFileBtn);
  // Hidden only for now: showEvent shows it if OnHelpClick is assigned.
  FActions[static_cast<size_t>(TPreviewButton::Help)]->setVisible(false);

  FTotalLabel = new QLabel(bottom);
  FTotalLabel->setMinimumWidth(160);
  FTotalLabel->setContentsMargins(8, 0, 0, 0);
  bottom->AddWidget(FTotalLabel, 0);

  FScrollBox = new QScrollArea(this);
  // A scroll area with the focus would take the arrow keys for scrolling; without it they reach
  // keyPressEvent, where they zoom and turn pages.
  FScrollBox->setFocusPolicy(Qt::NoFocus);
  // Layout sizes the holder itself, and a resizable widget would be stretched back to the
  // viewport.
  FScrollBox->setWidgetResizable(false);
  QPalette silver = FScrollBox->palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  FScrollBox->setPalette(silver);
  FScrollBox->viewport()->setBackgroundRole(QPalette::Window);
  FHolder = new QWidget;
  FPaintBox = new TPreviewPaintBox(FBitmap, FHolder);
  FScrollBox->setWidget(FHolder);
  FScrollBox->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  FScrollBox->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addWidget(FScrollBox, 1);
  layout->addWidget(bottom);
}

TPreviewDlg::~TPreviewDlg() = default;

QToolButton* TPreviewDlg::Button(TPreviewButton button) const {
  return FButtons[static_cast<size_t>(button)];
}

// Runs a command and shows a std::exception as a message box, since exceptions must not pass
// through Qt's event loop. Other exception types are not caught.
void TPreviewDlg::Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QApplication::applicationName(), ToQString(e.what()));
  }
}

// The viewport size as if no scroll bar were shown. It does not depend on the bars left by the
// previous layout, so Layout can work out afresh which ones are needed.
QSize TPreviewDlg::ClientSize() const {
  return FScrollBox->maximumViewportSize();
}

// Recomputes everything that depends on the window size or zoom: bitmap, resolution, page count
// and positions. The new bitmap has undefined contents until Render fills it.
void TPreviewDlg::Layout() {
  TPageState& state = PageState();
  int height = static_cast<int>(std::lround(FScrollBox->height() * kPageShare));
  height = std::max(1, static_cast<int>(std::lround(height * FZoom)));
  // Integer arithmetic keeps the sheet's proportions. A box 1000 high at zoom 1 gives a height of
  // 950 and, for 210 x 297 mm, a width of 950 * 210 / 297 = 671. The resolution is then 671 / 8.27
  // inches = 81 pixels per inch.
  const int width = std::max(1, height * state.SheetWidthMm / state.SheetHeightMm);
  state.PpiX =
      std::max(1, static_cast<int>(std::lround(width / (state.SheetWidthMm * kInchPerMm))));
  state.PpiY =
      std::max(1, static_cast<int>(std::lround(height / (state.SheetHeightMm * kInchPerMm))));
  FBitmap = QImage(width, height, QImage::Format_RGB32);
  // QPainter takes the resolution of the image from these values when it converts point sizes to
  // pixels, so text grows with the page. At 81 pixels per inch, 81 / 0.0254 gives 3189 dots per
  // metre.
  FBitmap.setDotsPerMeterX(static_cast<int>(std::lround(state.PpiX / 0.0254)));
  FBitmap.setDotsPerMeterY(static_cast<int>(std::lround(state.PpiY / 0.0254)));

  // Without a handler the document has one page. The handler runs after the resolution is stored,
  // so it can measure text with the centimetre helpers to count pages.
  FPageCount = 1;
  if (FEvents.OnPageCount) FEvents.OnPageCount(this, FPageCount);
  const std::string total =
      FPageCount < 2
          ? LoadResString(ptTotalOne) + std::to_string(FPageCount) + LoadResString(ptPageWord)
          : LoadResString(ptTotalMany) + std::to_string(FPageCount);
  FTotalLabel->setText(ToQString(total));

  const int s = ShadowSize(width);
  const QSize client = ClientSize();
  const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FScrollBox);
  // A vertical bar narrows the room for the page, which may in turn call for a horizontal one.
  // With a client area of 1600 x 900, a 17 pixel bar and a page of 1520 x 2150, 1583 pixels
  // remain; page and 22 pixel shadow need 1542, so no horizontal bar is allowed for, and left is
  // (1583 - 1520) / 2 = 31.
  const bool tall = height > client.height();
  const int clientWidth = client.width() - (tall ? barWidth : 0);
  const int clientHeight = client.height() - (width + s > clientWidth ? barWidth : 0);
  const int top = tall ? 0 : (client.height() - height) / 2;
  const int left = std::max(0, (clientWidth - width) / 2);
  FPaintBox->setGeometry(left, top, width + s, height + s);
  // The holder fills at least the free client area, so the page can stand centred in it, and grows
  // beyond that to let the shadow be scrolled into view.
  FHolder->resize(std::max(clientWidth, left + width + s),
                  std::max(clientHeight, top + height + s));
  FScrollBox->horizontalScrollBar()->setValue(0);
  FScrollBox->verticalScrollBar()->setValue(0);
  if (FPage < 1) FPage = 1;
}

void TPreviewDlg::Render() {
  FBitmap.fill(Qt::white);
  if (FEvents.OnDrawPage) {
    const TPageState& state = PageState();
    // The painter lives only in this block, so it has finished with the bitmap before the box is
    // asked to show it.
    QPainter painter(&FBitmap);
    FEvents.OnDrawPage(painter, FPage, FBitmap.width(), FBitmap.height(), state.PpiX, state.PpiY);
  }
  FPaintBox->update();
}

// Starts over at page 1 and whole-page zoom. Layout goes before UpdateNavigation because it
// fetches the page count on which the buttons depend.
void TPreviewDlg::Activate() {
  FPage = 1;
  FZoom = 1.0f;
  Layout();
  UpdateNavigation();
  FActions[static_cast<size_t>(TPreviewButton::Print)]->setEnabled(FPageCount >= 1);
  FActions[static_cast<size_t>(TPreviewButton::ZoomIn)]->setEnabled(true);
  FActions[static_cast<size_t>(TPreviewButton::ZoomOut)]->setEnabled(false);
  Render();
}

void TPreviewDlg::UpdateZoomButtons() {
  FActions[static_cast<size_t>(TPreviewButton::ZoomIn)]->setEnabled(FZoom < 5);
  FActions[static_cast<size_t>(TPreviewButton::ZoomOut)]->setEnabled(FZoom > 1);
}

void TPreviewDlg::UpdateNavigation() {
  const bool back = FPage > 1;
  const bool forward = FPage < FPageCount;
  FActions[static_cast<size_t>(TPreviewButton::First)]->setEnabled(back);
  FActions[static_cast<size_t>(TPreviewButton::Prior)]->setEnabled(back);
  FActions[static_cast<size_t>(TPreviewButton::Next)]->setEnabled(forward);
  FActions[static_cast<size_t>(TPreviewButton::Last)]->setEnabled(forward);
  FPageBox->setText(QString::number(FPage));
}

void TPreviewDlg::ZoomIn() {
  // Keys call this even when the button is disabled, so the limit is checked here; the result
  // cannot exceed 5. Rounding brings a fractional zoom from FitWidth or RealSize back to whole
  // steps: 1.6 becomes 2.6, then 3.
  if (FZoom <= 4) {
    FZoom = std::nearbyint(FZoom + 1);
    Layout();
    Render();
  }
  FActions[static_cast<size_t>(TPreviewButton::ZoomIn)]->setEnabled(FZoom < 5);
  FActions[static_cast<size_t>(TPreviewButton::ZoomOut)]->setEnabled(true);
}

void TPreviewDlg::ZoomOut() {
  // Counterpart of the limit in ZoomIn: the result cannot fall below 1. Truncation gives whole
  // steps, so 2.7 becomes 1.7, then 1.
  if (FZoom >= 2) {
    FZoom = std::trunc(FZoom - 1);
    Layout();
    Render();
  }
  FActions[static_cast<size_t>(TPreviewButton::ZoomOut)]->setEnabled(FZoom > 1);
  FActions[static_cast<size_t>(TPreviewButton::ZoomIn)]->setEnabled(true);
}

void TPreviewDlg::WholePage() {
  FZoom = 1.0f;
  UpdateZoomButtons();
  Layout();
  Render();
}

void TPreviewDlg::FitWidth() {
  const TPageState& state = PageState();
  // Solves Layout's formulas for the zoom at which the page is 95% of the client width. With a
  // client width of 1600, a box height of 900 and a 210 x 297 sheet it is 2.51; Layout then gets a
  // height of 2150 and a width of 1520, which is 1600 * 0.95.
  FZoom = static_cast<float>(ClientSize().width() * kPageShare * state.SheetHeightMm /
                             (FScrollBox->height() * kPageShare * state.SheetWidthMm));
  UpdateZoomButtons();
  Layout();
  Render();
}

void TPreviewDlg::RealSize() {
  const double screenPpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
  // Divides the sheet height in screen pixels by the page height at zoom 1. For 297 mm at 96
  // pixels per inch and a box 900 high: 1122.5 / 855 = 1.31. The vertical resolution is enough, as
  // Layout derives the width from the height.
  FZoom = static_cast<float>(PageState().SheetHeightMm * kInchPerMm * screenPpi /
                             (FScrollBox->height() * kPageShare));
  UpdateZoomButtons();
  Layout();
  Render();
}

void TPreviewDlg::GoToPage(int page) {
  // The inner max keeps the upper bound from dropping below 1, which std::clamp requires. Stepping
  // back from page 1 or past the last page therefore stays where it is.
  FPage = std::clamp(page, 1, std::max(1, FPageCount));
  UpdateNavigation();
  Layout();
  Render();
}

void TPreviewDlg::FirstPage() {
  GoToPage(1);
}
void TPreviewDlg::PriorPage() {
  GoToPage(FPage - 1);
}
void TPreviewDlg::NextPage() {
  GoToPage(FPage + 1);
}
void TPreviewDlg::LastPage() {
  GoToPage(FPageCount);
}

void TPreviewDlg::PrintBtnClick() {
  if (!FEvents.OnPrintClick) throw EInvalidOperation(LoadResString(ptNoPrint));
  // A handler that leaves result alone closes the window with mrOk, and Execute returns true.
  // Setting mrNone keeps the preview open.
  int result = mrOk;
  FEvents.OnPrintClick(Button(TPreviewButton::Print), result);
  if (result != mrNone) done(result);
}

void TPreviewDlg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Each time the window becomes active the preview starts again from Activate, not only on the
  // first showing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Guarded([this] { Activate(); });
  } else if (event->type() == QEvent::WindowStateChange &&
             !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
    // The window stays maximised: a restore request is put back.
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() | Qt::WindowMaximized); });
  }
}

void TPreviewDlg::keyPressEvent(QKeyEvent* event) {
  void (TPreviewDlg::*command)() = nullptr;
  switch (event->key()) {
    case Qt::Key_Up:
      command = &TPreviewDlg::ZoomIn;
      break;
    case Qt::Key_Down:
      command = &TPreviewDlg::ZoomOut;
      break;
    case Qt::Key_Left:
      command = &TPreviewDlg::PriorPage;
      break;
    case Qt::Key_Right:
      command = &TPreviewDlg::NextPage;
      break;
    case Qt::Key_Home:
      command = &TPreviewDlg::FirstPage;
      break;
    case Qt::Key_End:
      command = &TPreviewDlg::LastPage;
      break;
    default:
      // Other keys keep their dialog meaning, such as Escape to close.
      QDialog::keyPressEvent(event);
      return;
  }
  Guarded([this, command] { (this->*command)(); });
}

void TPreviewDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The zoom factor is relative to the box height, so it is kept while the bitmap is rebuilt for
  // the new size.
  Guarded([this] {
    Layout();
    Render();
  });
}

void TPreviewDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (screen()) setGeometry(screen()->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  FActions[static_cast<size_t>(TPreviewButton::Help)]->setVisible(
      static_cast<bool>(FEvents.OnHelpClick));
}

// ---- the component

TztPreviewDialog::TztPreviewDialog(QObject* parent) : QObject(parent) {}

bool TztPreviewDialog::Execute(QWidget* parent) {
  TPageState& state = PageState();
  // The destructor clears the flag on every way out of Execute, including an exception.
  struct TPreviewingFlag {
    TPreviewingFlag() { PageState().Previewing = true; }
    ~TPreviewingFlag() { PageState().Previewing = false; }
  } previewing;
  const bool landscape = Orientation == TPrinterOrientation::poLandscape;
  // The sheet is A4 in millimetres. It must be set before the window is shown, because Layout
  // divides by both sides.
  state.SheetWidthMm = landscape ? 297 : 210;
  state.SheetHeightMm = landscape ? 210 : 297;
  // Margins come in millimetres and are stored in centimetres: 25 becomes 2.5.
  state.MarginRightCm = MarginRight / 10.0;
  state.MarginLeftCm = MarginLeft / 10.0;
  state.MarginTopCm = MarginTop / 10.0;
  TPreviewDlg window(Events, ToFileBtn, parent);
  window.setWindowTitle(ToQString(Title));
  const int result = window.exec();
  FPageCount = window.PageCount();
  return result == mrOk;
}

// ---- drawing in centimetres

void PageFont(QPainter& canvas, const std::string& name, int style, int /*charset*/, int size) {
  QFont font(InstalledFontFamily(ToQString(name)));
  // QFont accepts only point sizes above zero. The pixel size follows from the resolution of the
  // canvas.
  font.setPointSize(std::max(1, size));
  font.setBold(style & TFont::Bold);
  font.setItalic(style & TFont::Italic);
  font.setUnderline(style & TFont::Underline);
  font.setStrikeOut(style & TFont::StrikeOut);
  canvas.setFont(font);
}

void PageFontRus(QPainter& canvas, const std::string& name, int style, int size) {
  // PageFont ignores this charset argument, so it does not affect the font chosen.
  PageFont(canvas, name, style, 204, size);
}

double TextWidthCm(QPainter& canvas, const std::string& text) {
  // Measures with the font now set on the canvas, so call PageFont first. The result holds only
  // for a canvas with the resolution kept in PageState.
  return canvas.fontMetrics().horizontalAdvance(ToQString(text)) * kCmPerInch / PageState().PpiX;
}

double TextHeightCm(QPainter& canvas, const std::string& /*text*/) {
  // The line height of the current font, whatever the text is, even an empty one.
  return canvas.fontMetrics().height() * kCmPerInch / PageState().PpiY;
}

void TextOutCm(QPainter& canvas, const std::string& text, double x, double y) {
  const TPageState& state = PageState();
  const int px = CmToPixels(state.MarginLeftCm + x, state.PpiX);
  const int py = CmToPixels(state.MarginTopCm + y, state.PpiY);
  // y is the top of the text, but drawText expects the baseline, hence the added ascent. x and y
  // count from the left and top margins.
  canvas.drawText(QPoint(px, py + canvas.fontMetrics().ascent()), ToQString(text));
}

void LineCm(QPainter& canvas, double x1, double y1, double x2, double y2) {
  const TPageState& state = PageState();
  // The margin is added before rounding, as in TextOutCm, so a line and a text at the same
  // coordinates start on the same pixel.
  canvas.drawLine(CmToPixels(state.MarginLeftCm + x1, state.PpiX),
                  CmToPixels(state.MarginTopCm + y1, state.PpiY),
                  CmToPixels(state.MarginLeftCm + x2, state.PpiX),
                  CmToPixels(state.MarginTopCm + y2, state.PpiY));
}

void TextOutRight(QPainter& canvas, const std::string& text, double y) {
  const TPageState& state = PageState();
  // TextOutCm adds the left margin again, so it is subtracted here. On a 21 cm sheet with margins
  // of 2 left and 1 right, a 4 cm text gets x = 14; it runs from 16 to 20 cm, ending at the right
  // margin.
  const double x = state.SheetWidthMm / 10.0 - TextWidthCm(canvas, text) - state.MarginLeftCm -
                   state.MarginRightCm;
  TextOutCm(canvas, text, x, y);
}

void TextOutRightAt(QPainter& canvas, const std::string& text, double x, double y) {
  // Here x is the right edge of the text, counted from the left margin, which suits columns of
  // right-aligned figures.
  TextOutCm(canvas, text, x - TextWidthCm(canvas, text), y);
}
