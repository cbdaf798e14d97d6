// TztEdit: a one-line edit with a text alignment and an optional hidden caret.
//
// With the hidden caret the edit never draws its caret, and the Up and Down
// keys scroll the text by a line instead of reaching the caret; a one-line
// edit has a single line, so they are taken and leave text and caret as they
// are (they do not go on to the owner either).
#pragma once

#include <QLineEdit>

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TztEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TztEdit(QWidget* parent = nullptr);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);

  bool HideCaret() const { return FHideCaret; }
  void SetHideCaret(bool hide);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TAlignment FAlignment = TAlignment::taLeftJustify;
  bool FHideCaret = false;
};
