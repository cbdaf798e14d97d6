#include "workbench/ContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include "editor/ztToolButton.h"
#include "editor/ztXPToolBar.h"
#include "workbench/HelpContext.h"

namespace {

// The help context of a tool button: its own, else its command's.
int ButtonContext(const QToolButton* button) {
  if (const int own = HelpContextOf(button)) return own;
  return HelpContextOf(button->defaultAction());
}

// The help context of a menu item: its own, else its submenu's.
int ItemContext(const QAction* item) {
  if (!item) return 0;
  if (const int own = HelpContextOf(item)) return own;
  return HelpContextOf(item->menu());
}

// The help context at the point of one object, not looking at its parents.
int OwnContextAt(QWidget* widget, QPoint globalPoint) {
  if (auto* menu = qobject_cast<QMenu*>(widget))
    if (const int item = ItemContext(menu->actionAt(menu->mapFromGlobal(globalPoint)))) return item;
  if (auto* bar = qobject_cast<QMenuBar*>(widget))
    if (const int item = ItemContext(bar->actionAt(bar->mapFromGlobal(globalPoint)))) return item;
  if (auto* button = qobject_cast<QToolButton*>(widget)) return ButtonContext(button);
  return HelpContextOf(widget);
}

bool IsHelpKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

TContextHelp::TContextHelp(TShowTopic showTopic, QObject* parent)
    : QObject(parent), FShowTopic(std::move(showTopic)) {
  qApp->installEventFilter(this);
}

TContextHelp::~TContextHelp() {
  qApp->removeEventFilter(this);
  if (FActive) QApplication::restoreOverrideCursor();
}

void TContextHelp::Enter(QAction* button) {
  ResetToolBars();
  if (button) button->setChecked(true);
  if (FActive) return;
  FActive = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void TContextHelp::Leave() {
  for (QAction* button : FButtons) button->setChecked(false);
  if (!FActive) return;
  FActive = false;
  QApplication::restoreOverrideCursor();
}

void TContextHelp::ResetToolBars() {
  for (TztXPToolBar* bar : FToolBars) bar->ResetHot();
}

int TContextHelp::HelpContextAt(QWidget* widget, QPoint globalPoint) {
  // On a toolbar: the button at the pointer, or a control placed there.
  for (QWidget* up = widget; up; up = up->parentWidget()) {
    auto* bar = qobject_cast<TztXPToolBar*>(up);
    if (!bar) continue;
    for (QWidget* at = bar->childAt(bar->mapFromGlobal(globalPoint)); at && at != bar;
         at = at->parentWidget()) {
      if (const int context = OwnContextAt(at, globalPoint)) return context;
    }
    break;
  }
  // Up to the window the control is in, which has its own topic or none.
  for (QWidget* up = widget; up; up = up->isWindow() ? nullptr : up->parentWidget())
    if (const int context = OwnContextAt(up, globalPoint)) return context;
  return 0;
}

void TContextHelp::ModePress(QWidget* widget, QPoint globalPoint) {
  Leave();
  FSwallowRelease = true;
  // A press on an open menu closes it first, as any press outside a menu would.
  const int context = HelpContextAt(widget, globalPoint);
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (context != 0) {
    ResetToolBars();
    FShowTopic(context);
  }
}

bool TContextHelp::HelpKey(QObject* watched) {
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    // The active item, else the menu, else the menus it was opened from.
    int context = ItemContext(menu->activeAction());
    for (auto* up = menu; !context && up; up = qobject_cast<QMenu*>(up->parentWidget()))
      context = HelpContextOf(up) ? HelpContextOf(up) : HelpContextOf(up->menuAction());
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ResetToolBars();
    FShowTopic(context);
    return true;
  }
  QWidget* modal = QApplication::activeModalWidget();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!modal || !widget || widget->window() != modal) return false;
  // The focused control of the modal window, else the one the key went to.
  QWidget* focus = QApplication::focusWidget();
  int context = 0;
  for (QWidget* up = focus && focus->window() == modal ? focus : widget; up && !context;
       up = up->isWindow() ? nullptr : up->parentWidget())
    context = HelpContextOf(up);
  FShowTopic(context);
  return true;
}

bool TContextHelp::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (FActive && watched->isWidgetType()) {
        ModePress(static_cast<QWidget*>(watched),
                  static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (FSwallowRelease && watched->isWidgetType()) {
        FSwallowRelease = false;
        return true;
      }
      break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool press = event->type() == QEvent::KeyPress;
      if (FActive && key->key() == Qt::Key_Escape) {
        // Esc is the mode's: it is not Stop, and no dialog closes by it.
        if (press) Leave();
        event->accept();
        return true;
      }
      if (!IsHelpKey(*key) || !watched->isWidgetType()) break;
      if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) break;
      if (!press) {
        event->accept();
        return true;
      }
      if (HelpKey(watched)) return true;
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
