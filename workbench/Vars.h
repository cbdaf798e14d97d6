// TVarForm: the variables window. While a run waits at a line it lists the
// program's global variables on the left and the variables of the activation
// being executed on the right, one row per variable with its name, type text
// and value text, as the execution thread built them.
//
// The window is made once and filled anew for every showing; it is modal and
// the thread stays paused until it is closed. String-table ids 5400..5409.
#pragma once

#include <QDialog>

#include "execution/RunHost.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;

class TVarForm : public QDialog {
  Q_OBJECT

 public:
  // The design size of the window.
  static constexpr int kDesignWidth = 592;
  static constexpr int kDesignHeight = 273;

  explicit TVarForm(QWidget* parent = nullptr);

  // Fills the caption, the right label and both lists from the view, then
  // shows the window modally, centred on the screen; returns when it is closed.
  void ShowVariables(const TVariablesView& view);

  QLabel* GlobLabel;
  QTableWidget* GlobLV;
  QSplitter* Splitter;
  QLabel* LocalLabel;
  QTableWidget* LocalLV;
  QPushButton* OKBtn;

 protected:
  // The lists share the width of the window equally.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One list in report view: the three columns, grid lines, read-only rows
  // and the row under the mouse selected.
  QTableWidget* MakeList();
  // One half of the window: a caption over its list.
  QWidget* MakeHalf(QLabel* label, QTableWidget* list);
  // Puts the window in the middle of the screen it is on.
  void CentreOnScreen();
};
