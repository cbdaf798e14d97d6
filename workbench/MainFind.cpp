// Find and replace in the program editor, through our own non-modal dialogs.
#include "editor/ztSyntMemo.h"
#include "platform/Format.h"
#include "workbench/FindReplace.h"
#include "workbench/Main.h"
#include "workbench/MessageBox.h"
#include "workbench/ReplaceText.h"
#include "workbench/WorkbenchStrings.h"

void TMainForm::FindActClick() {
  // The dialog is made at the first click and kept, so its signal is connected just once.
  // Connecting at every click would make one press of the button search several times.
  if (!FindDialog) {
    FindDialog = new TFindDialog(this);
    connect(FindDialog, &TFindDialog::FindNext, this,
            [this](const std::string& text, TFindOptions options) { FindNext(text, options); });
  }
  FindDialog->Execute();
}

void TMainForm::ReplaceActClick() {
  if (!ReplaceDialog) {
    ReplaceDialog = new TReplaceDialog(this);
    connect(ReplaceDialog, &TReplaceDialog::FindNext, this,
            [this](const std::string& text, TFindOptions options) { FindNext(text, options); });
    // The handler works on Editor directly and hands ReplaceCommand a callback for the question
    // about going on from the top. Only a Yes answer makes that callback return true.
    connect(ReplaceDialog, &TReplaceDialog::Replace, this,
            [this](const std::string& text, const std::string& replacement, TFindOptions options,
                   bool replaceAll) {
              const std::optional<int> count =
                  ReplaceCommand(*Editor, {text, replacement, options, replaceAll}, [this] {
                    return ShowMessageBox(ReplaceDialog, ContinueFromTopQuestion(),
                                          TBoxIcon::Question,
                                          TBoxButtons::YesNo) == TBoxAnswer::Yes;
                  });
              Editor->update();
              // The test is on the optional and not on the number: a count of 0 still brings up
              // the summary, while a result without a value shows nothing.
              if (count)
                ShowMessageBox(ReplaceDialog, ReplaceSummary(*count), TBoxIcon::Information);
            });
  }
  ReplaceDialog->Execute();
}

void TMainForm::FindNext(const std::string& text, const TFindOptions& options) {
  if (!Editor->FindText(text, options, true)) {
    // Both dialogs send their searches here. The message belongs to the Find dialog while that one
    // is visible, and to the Replace dialog otherwise.
    QWidget* owner = FindDialog && FindDialog->isVisible() ? static_cast<QWidget*>(FindDialog)
                                                           : static_cast<QWidget*>(ReplaceDialog);
    ShowMessageBox(owner, Format(WText(wtNotFound), text), TBoxIcon::Information);
  }
  Editor->update();
}
