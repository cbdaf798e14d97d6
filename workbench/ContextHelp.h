// TContextHelp: the context-help mode and the F1 key.
//
// Entering the mode shows the what's-this cursor and holds the help button
// down. The next mouse press anywhere in the program ends the mode (the
// press and its release go to no control): the cursor comes back, the help
// buttons are released, and the control under the pointer names the topic.
// On a toolbar that is the tool button at the pointer, or a control placed
// on the bar there (the scale box); elsewhere the control, the menu item or
// the button's command under the pointer, and then its parents up to the
// first with a help context. Nothing opens when none has one. Esc leaves the
// mode without help.
//
// F1 in an open menu opens the topic of the active item (or of its menu);
// F1 in a modal window the topic of its focused control or its parents. In
// the main window F1 is the "&Вызов справки" command.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <vector>

class QAction;
class QWidget;
class TztXPToolBar;

class TContextHelp : public QObject {
 public:
  // Opens the topic of a help context; 0 asks for the contents.
  using TShowTopic = std::function<void(int context)>;

  explicit TContextHelp(TShowTopic showTopic, QObject* parent = nullptr);
  ~TContextHelp() override;

  // The checkable help buttons the mode holds down, and the toolbars whose
  // highlighted button is reset when the mode starts.
  void AddButton(QAction* button) { FButtons.push_back(button); }
  void AddToolBar(TztXPToolBar* bar) { FToolBars.push_back(bar); }

  bool Active() const { return FActive; }
  // Enters the mode; the button given (if any) shows it.
  void Enter(QAction* button = nullptr);
  // Leaves the mode without help.
  void Leave();

  // The help context of what is at the global point over the widget, 0 when
  // neither it nor its parents have one.
  static int HelpContextAt(QWidget* widget, QPoint globalPoint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The mouse press of the mode over the widget.
  void ModePress(QWidget* widget, QPoint globalPoint);
  // F1 in an open menu or a modal window; false when it is not for us.
  bool HelpKey(QObject* watched);
  void ResetToolBars();

  TShowTopic FShowTopic;
  std::vector<QAction*> FButtons;
  std::vector<TztXPToolBar*> FToolBars;
  bool FActive = false;
  bool FSwallowRelease = false;  // the release of the press that ended the mode
};
