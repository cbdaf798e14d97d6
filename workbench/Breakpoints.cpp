/*
 * Breakpoints live as line flags in the editor, and no second list is kept here. Gutter clicks and
 * the toggle command end in Toggle, while ClearAll drops the flags; both then repaint the editor
 * and call Publish, which copies the flagged lines to the shared run control. The form's Editor
 * and EditMenu must exist before the gutter is made.
 */
#include "workbench/Breakpoints.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "editor/ztSyntMemo.h"
#include "execution/RunControl.h"
#include "platform/StrTable.h"
#include "platform/gui/QtText.h"
#include "workbench/HelpContext.h"
#include "workbench/Main.h"

namespace {

enum : TStrId {
  idToggleItem = 5800,
  idToggleHint = 5801,
  idClearItem = 5802,
};

const TStringTableSegment kBreakpointStrings{
    {idToggleItem, "&Точка останова"},
    {idToggleHint, "Поставить или убрать точку останова в строке курсора (Ctrl-F8)"},
    {idClearItem, "Убрать &все точки останова"},
};

constexpr int kGutterWidth = 16;
constexpr int kDotSize = 10;
const QColor kGutterColor(0xF0, 0xF0, 0xF0);
const QColor kDotColor(0xD0, 0x10, 0x10);

}  // namespace

TBreakpointGutter::TBreakpointGutter(TMainForm& form) : QObject(&form), FForm(form) {
  TztSyntaxMemo& editor = *form.Editor;
  editor.SetGutterColor(kGutterColor);
  editor.SetGutterWidth(kGutterWidth);
  // The handler holds this object, so the gutter must live as long as the editor can report
  // clicks.
  editor.OnGutterClick = [this](TztCustomMemo*, int line) { Toggle(line); };
  editor.OnGutterDraw = [](const TztCustomMemo* memo, QPainter& canvas, int line,
                           const QRect& rect) {
    if (!memo->LineFlagged(line)) return;
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(kDotColor.darker(130));
    canvas.setBrush(kDotColor);
    // Leaves a pixel free on either side in low rows: a rect 16 wide and 9 high gives min(10, 14,
    // 7) = 7.
    const int size = std::min({kDotSize, rect.width() - 2, rect.height() - 2});
    // QRect's center is a whole pixel, and 0.5 moves to the middle of it: center 7 with size 10
    // spans 2.5 to 12.5.
    canvas.drawEllipse(QRectF(rect.center().x() - size / 2.0 + 0.5,
                              rect.center().y() - size / 2.0 + 0.5, size, size));
  };

  ToggleAct = new QAction(LoadResQString(idToggleItem), &form);
  ToggleAct->setToolTip(LoadResQString(idToggleHint));
  ToggleAct->setStatusTip(LoadResQString(idToggleHint));
  ToggleAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8));
  ToggleAct->setShortcutContext(Qt::WindowShortcut);
  SetHelpContext(ToggleAct, 9150);
  connect(ToggleAct, &QAction::triggered, this, [this] { Toggle(FForm.Editor->CaretLine()); });
  // Adding the action to the window as well as the menu lets the shortcut work while the menu is
  // closed.
  form.addAction(ToggleAct);

  ClearAct = new QAction(LoadResQString(idClearItem), &form);
  // The status text drops the access key mark; text() returns a copy, so the menu caption keeps
  // its own.
  ClearAct->setStatusTip(ClearAct->text().remove('&'));
  SetHelpContext(ClearAct, 9151);
  connect(ClearAct, &QAction::triggered, this, [this] { ClearAll(); });
  form.addAction(ClearAct);

  form.EditMenu->addSeparator();
  form.EditMenu->addAction(ToggleAct);
  form.EditMenu->addAction(ClearAct);
}

void TBreakpointGutter::Toggle(int line) {
  TztSyntaxMemo& editor = *FForm.Editor;
  editor.SetLineFlagged(line, !editor.LineFlagged(line));
  editor.update();
  Publish();
}

void TBreakpointGutter::ClearAll() {
  TztSyntaxMemo& editor = *FForm.Editor;
  for (const int line : editor.FlaggedLines()) editor.SetLineFlagged(line, false);
  editor.update();
  Publish();
}

void TBreakpointGutter::Publish() {
  // The complete set is handed over, not the change, so after ClearAll the list is empty.
  const std::vector<int> lines = FForm.Editor->FlaggedLines();
  SharedRunControl().SetBreakpoints(std::vector<int32_t>(lines.begin(), lines.end()));
}
