// The find and replace dialogs of the program editor: small non-modal windows
// over their owner that keep their texts and options between showings and
// report each button as a signal; the owner runs the search or the
// replacement (ReplaceText.h). String-table ids 5410..5429.
//
// Enter presses "Найти далее" (it is disabled, with the replace buttons,
// while the text to find is empty); Esc and "Отмена" close the dialog.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <initializer_list>
#include <string>
#include <utility>

#include "editor/MemoCore.h"
#include "platform/StrTable.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the two dialogs share: the text to find, the direction, the case
// option, the whole-word option (always disabled), "Найти далее" and "Отмена".
class TSearchDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog over its owner, or brings it to the front, with the text
  // to find selected for typing over.
  void Execute();

  // The text to find (Windows-1251) and the options as they stand.
  std::string FindText() const;
  TFindOptions Options() const;

  QLineEdit* FindEdit;
  QRadioButton* UpRB;
  QRadioButton* DownRB;
  QCheckBox* MatchCaseCB;
  QCheckBox* WholeWordCB;
  QPushButton* FindNextBtn;
  QPushButton* CancelBtn;

 signals:
  // "Найти далее" was pressed.
  void FindNext(const std::string& text, TFindOptions options);

 protected:
  TSearchDialog(QWidget* owner, TStrId caption);

  // Lays the dialog out: the labelled text fields over the options on the
  // left, the buttons from the top on the right with "Отмена" last.
  void LayOut(std::initializer_list<std::pair<TStrId, QLineEdit*>> fields,
              std::initializer_list<QPushButton*> buttons);
  // Selects the text to find when its field gets the focus after Execute.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A push button with a caption of the string table.
  QPushButton* MakeButton(TStrId caption);
  // Buttons that act on the text to find: disabled while it is empty.
  void NeedsText(QPushButton* button);

 private:
  // Enables the buttons of NeedsText by the text to find.
  void FindEditChange();
  void FindNextBtnClick();

  QList<QPushButton*> FTextButtons;
  bool FSelectOnFocus = false;  // select the text to find when its field gets the focus
};

// The find dialog.
class TFindDialog : public TSearchDialog {
  Q_OBJECT

 public:
  explicit TFindDialog(QWidget* owner);
};

// The replace dialog: the find dialog's controls, the replacement text,
// "Заменить" and "Заменить все".
class TReplaceDialog : public TSearchDialog {
  Q_OBJECT

 public:
  explicit TReplaceDialog(QWidget* owner);

  // The replacement text (Windows-1251).
  std::string ReplaceText() const;

  QLineEdit* ReplaceEdit;
  QPushButton* ReplaceBtn;
  QPushButton* ReplaceAllBtn;

 signals:
  // "Заменить" (replaceAll false) or "Заменить все" (true) was pressed.
  void Replace(const std::string& text, const std::string& replacement, TFindOptions options,
               bool replaceAll);

 private:
  void ReplaceBtnClick(bool replaceAll);
};
