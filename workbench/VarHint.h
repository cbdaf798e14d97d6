// The value hint: when the mouse rests on a word in the program editor while a
// run is in progress, the word is stored as a request and "Robot.Var.Hint.Event"
// is signalled; a waiting execution thread answers by building the hint text
// and having the run host show it in TVarHintForm at the mouse.
//
// TValueHintRequester is the request side (main thread): it watches the
// editor's mouse moves, finds the word under a resting mouse (HintWordAt) and
// keeps the request until the run host takes it.
#pragma once

#include <QColor>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "execution/RunControl.h"
#include "execution/RunHost.h"

class TztCustomMemo;

// The word of a line around a column: empty when the column lies outside the
// line or on a delimiter; otherwise the characters from there to the left and
// to the right up to the nearest delimiters or the line's ends. The delimiters
// are the blank, the double quote and % ' ( ) * + , - / ; < = > [ ] ^ { };
// every other character (Cyrillic letters among them) belongs to words.
std::string HintWordAt(std::string_view line, int column);

// The hint window: a borderless tool-tip window over the editor, light yellow
// with a navy frame, showing a text word-wrapped in "Courier New" 13 px.
class TVarHintForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 154;
  // The window never goes above this screen line.
  static constexpr int kMinTop = 30;
  static constexpr QColor kBackground{255, 255, 189};
  static constexpr QColor kFrame{0, 0, 128};

  // The window belongs to the editor it hints on.
  explicit TVarHintForm(QWidget* editor);

  // Shows a text (Windows-1251, lines broken by CR LF) with the window's
  // bottom-left corner at a screen position: the height fits the word-wrapped
  // text, the left edge is the position's x, and the top is its y minus the
  // height, but not above kMinTop.
  void ShowHint(const std::string& text, QPoint screenPos);

  // The text shown last.
  const std::string& Text() const { return FText; }

  // The rectangle the text is wrapped in, for a window of the given size.
  static QRect TextArea(QSize size);

 protected:
  // The navy frame around the whole window, then the text in TextArea.
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string FText;
};

// The request side of the value hint. Every mouse move over the editor
// restarts a 500 ms timer and, when the pointer moved to another point, hides
// an open hint. When the timer fires while a run is in progress, the word
// under the pointer is stored with its line and the pointer's screen position,
// and "Robot.Var.Hint.Event" is signalled.
class TValueHintRequester : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDelayMs = 500;

  // Watches the editor's mouse; the requester is a child of the editor.
  TValueHintRequester(TztCustomMemo& editor, TRunControl& control, TVarHintForm& hint);

  // Gives the stored request and forgets it; false when none is stored.
  bool TakeRequest(THintRequest& request);

 protected:
  // The editor's mouse moves restart the timer; leaving the editor stops it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The mouse has rested for the delay: store a request for the word under it.
  void HintTimerTimer();

  TztCustomMemo& FEditor;
  TRunControl& FControl;
  TVarHintForm& FHint;
  QTimer FHintTimer;
  QPoint FMousePos;  // the last mouse position over the editor, screen coordinates
  std::optional<THintRequest> FRequest;
};
