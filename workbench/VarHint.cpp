/*
 * Turns a mouse resting in the editor into a stored request, and draws the hint window that shows
 * the answer. The event filter keeps FMousePos current and restarts the timer; when the timer
 * fires, the position becomes a text cell, then a word, then FRequest, and the signal goes out.
 * TakeRequest hands that request over once. ShowHint and paintEvent each lay the text out anew, so
 * both must use the same text, font and width.
 */
#include "workbench/VarHint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "editor/ztMemo.h"
#include "platform/gui/Font.h"
#include "platform/gui/QtText.h"

namespace {

// The characters that end a word under the mouse.
constexpr std::string_view kDelimiters = " \"%'()*+,-/;<=>[]^{}";
// A change to the delimiters must change this count too, or the build stops.
static_assert(kDelimiters.size() == 20);

bool IsDelimiter(char c) {
  return kDelimiters.find(c) != std::string_view::npos;
}

// The hint's text as Qt lays it out: CR LF, CR and LF become line separators.
QString LayoutText(const std::string& text) {
  QString out = ToQString(text);
  // The pair goes first: replaced singly, CR and LF would give two separators and an empty line
  // between them.
  out.replace(QLatin1String("\r\n"), QChar(QChar::LineSeparator));
  out.replace(QLatin1Char('\r'), QChar(QChar::LineSeparator));
  out.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
  return out;
}

// Lays the text out in lines of the given width, breaking between words and
// inside a word that is longer than a line; answers the height of the lines.
int LayOut(QTextLayout& layout, int width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  // The fractional heights are summed first and rounded up once, so the last line isn't cut.
  return static_cast<int>(std::ceil(y));
}

}  // namespace

std::string HintWordAt(std::string_view line, int column) {
  if (column < 0 || column >= static_cast<int>(line.size())) return {};
  const auto at = static_cast<size_t>(column);
  if (IsDelimiter(line[at])) return {};
  // The word is the half-open range from first to last. In "x:=ab+1" column 4 is "b": first stops
  // at 3 after "=", last at 5 on "+", giving "ab".
  size_t first = at;
  while (first > 0 && !IsDelimiter(line[first - 1])) --first;
  size_t last = at + 1;
  while (last < line.size() && !IsDelimiter(line[last])) ++last;
  return std::string(line.substr(first, last - first));
}

TVarHintForm::TVarHintForm(QWidget* editor)
    : QWidget(editor, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt doesn't erase the background, so paintEvent has to cover the whole window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont font(InstalledFontFamily(QStringLiteral("Courier New")));
  font.setPixelSize(13);
  setFont(font);
  resize(kWidth, kMinTop);
}

QRect TVarHintForm::TextArea(QSize size) {
  return {4, 2, size.width() - 12, size.height() - 6};
}

void TVarHintForm::ShowHint(const std::string& text, QPoint screenPos) {
  FText = text;
  QTextLayout layout(LayoutText(FText), font());
  const QRect area = TextArea({kWidth, 0});
  // The 2 above and 4 below are the 6 that TextArea takes off again: 45 pixels of lines make a
  // window of 51 and a text area of 45.
  const int height = area.top() + LayOut(layout, area.width()) + 4;
  resize(kWidth, height);
  move(screenPos.x(), std::max(screenPos.y() - height, kMinTop));
  show();
  // A visible hint whose size stays the same would otherwise keep the old text.
  update();
}

void TVarHintForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(kFrame);
  painter.setBrush(kBackground);
  // A one-pixel pen draws past the right and bottom edges, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect area = TextArea(size());
  QTextLayout layout(LayoutText(FText), font());
  LayOut(layout, area.width());
  painter.setPen(Qt::black);
  painter.setClipRect(area);
  layout.draw(&painter, area.topLeft());
}

TValueHintRequester::TValueHintRequester(TztCustomMemo& editor, TRunControl& control,
                                         TVarHintForm& hint)
    : QObject(&editor), FEditor(editor), FControl(control), FHint(hint) {
  FHintTimer.setObjectName(QStringLiteral("HintTimer"));
  FHintTimer.setParent(this);
  FHintTimer.setSingleShot(true);
  FHintTimer.setInterval(kDelayMs);
  connect(&FHintTimer, &QTimer::timeout, this, &TValueHintRequester::HintTimerTimer);
  FEditor.installEventFilter(this);
}

bool TValueHintRequester::TakeRequest(THintRequest& request) {
  if (!FRequest) return false;
  request = std::move(*FRequest);
  FRequest.reset();
  return true;
}

bool TValueHintRequester::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FEditor) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint pos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      // A move event at an unchanged position leaves the hint open, though it still restarts the
      // timer.
      if (pos != FMousePos && FHint.isVisible()) FHint.hide();
      FMousePos = pos;
      FHintTimer.start();
    } else if (event->type() == QEvent::Leave) {
      // A pointer that left the editor rests on no word of it.
      FHintTimer.stop();
    }
  }
  // The event is passed on, so the editor still gets its mouse moves.
  return QObject::eventFilter(watched, event);
}

void TValueHintRequester::HintTimerTimer() {
  if (FControl.RunCount.load() == 0) return;
  const QPoint point = FEditor.mapFromGlobal(FMousePos);
  if (!FEditor.TextRect().contains(point)) return;
  const TTextPos cell = FEditor.CellAt(point);
  // A point below the last line has no text to read, so this test comes before Get.
  if (cell.Line >= FEditor.Lines().Count()) return;
  std::string word = HintWordAt(FEditor.Lines().Get(cell.Line), cell.Col);
  if (word.empty()) return;
  // A newer request replaces one not yet taken. It is stored before the signal, so that a thread
  // woken by it can find the request.
  FRequest = THintRequest{std::move(word), cell.Line, FMousePos.x(), FMousePos.y()};
  FControl.Signal(reVarHint);
}
