/*
 * Turns function keys and Esc into commands of the main window before the focused control gets
 * them. A key normally arrives twice, as a shortcut check and then as a press: eventFilter asks
 * Applies, lets Handle run the command at the check and notes the key in FTakenKey, by which it
 * knows the press to swallow.
 */
#include "workbench/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "editor/ztFileMan.h"
#include "execution/RunControl.h"
#include "workbench/Main.h"

// The application object must exist already, as the filter is installed on it.
TWindowKeys::TWindowKeys(TMainForm& form) : FForm(form) {
  qApp->installEventFilter(this);
}

TWindowKeys::~TWindowKeys() {
  qApp->removeEventFilter(this);
}

bool TWindowKeys::Applies(QObject* watched, const QKeyEvent& event) const {
  if (FSuspended || event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
    return false;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  // The menu bar's keyboard navigation keeps its keys (Esc leaves it).
  const auto* widget = qobject_cast<const QWidget*>(watched);
  // The filter also sees events sent to objects that are not widgets; the cast gives null for them
  // and they pass untouched.
  return widget && widget->window() == &FForm && !qobject_cast<const QMenuBar*>(widget);
}

bool TWindowKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyRelease) return key->key() == FTakenKey && !key->isAutoRepeat();
  // This test must stay ahead of Applies: the command may have opened a modal window or suspended
  // the keys, and its press has to be swallowed all the same.
  if (type == QEvent::KeyPress && key->key() == FTakenKey && FTakenKey != 0) {
    // The press that follows a key handled at its shortcut check.
    if (!key->isAutoRepeat()) FTakenKey = 0;
    return true;
  }
  if (!Applies(watched, *key) || !Handle(key->key())) return false;
  if (type == QEvent::ShortcutOverride) {
    FTakenKey = key->key();
    // Accepting the check tells Qt not to trigger a shortcut bound to the same key, which would
    // run a second command.
    key->accept();
  }
  return true;
}

bool TWindowKeys::Handle(int key) {
  switch (key) {
    case Qt::Key_F2:
      FForm.SaveBtnClick();
      return true;
    case Qt::Key_F3:
      FForm.FileMan1->Open();
      return true;
    case Qt::Key_F9:
      FForm.RunBtnClick();
      return true;
    case Qt::Key_F8:
      FForm.StepBtnClick();
      return true;
    case Qt::Key_F7:
      FForm.TraceBtnClick();
      return true;
    case Qt::Key_F4:
      FForm.RunToBtnClick();
      return true;
    case Qt::Key_F5:
      FForm.VariablesOrReload();
      return true;
    case Qt::Key_F12:
      FForm.ClearScreens();
      return true;
    case Qt::Key_Escape:
      // Without a run Esc has nothing to stop and stays the control's.
      if (SharedRunControl().RunCount == 0) return false;
      FForm.StopBtnClick();
      return true;
    default:
      return false;
  }
}
