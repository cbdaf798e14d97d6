/*
 * Passes the run's requests on to the editor, console, field and pop-up windows that FForm owns;
 * the only state of its own is FQuiet. Console text that overfills a line goes from AppendToLine
 * to AddLine, and AddLine trims the oldest lines after each addition. FQuiet holds back the
 * message boxes, the variables window and the value hint, while field painting, console output and
 * reads go on.
 */
#include "workbench/WindowHost.h"

#include <QPoint>

#include "editor/ztSyntMemo.h"
#include "editor/ztUserScr.h"
#include "workbench/FieldView.h"
#include "workbench/Main.h"
#include "workbench/MessageBox.h"
#include "workbench/VarHint.h"
#include "workbench/Vars.h"

int TWindowRunHost::GetLineStyle(int line) {
  return FForm.Editor->GetLineStyle(line);
}

// A line outside the text is ignored: with 10 lines, 0 to 9 are styled, while -1 and 10 do
// nothing.
void TWindowRunHost::SetLineStyle(int line, int style) {
  if (line >= 0 && line < FForm.Editor->Lines().Count()) FForm.Editor->SetLineStyle(line, style);
}

int TWindowRunHost::EditorLineCount() {
  return FForm.Editor->Lines().Count();
}

int TWindowRunHost::CurrentLineStyle() {
  return FForm.MarkStyles().CurrentLineStyle;
}

int TWindowRunHost::ErrorLineStyle() {
  return FForm.MarkStyles().ErrorLineStyle;
}

void TWindowRunHost::SetCaret(int line, int column) {
  // The editor takes the column first, so the arguments change places; only the line is checked
  // here.
  if (line >= 0 && line < FForm.Editor->Lines().Count()) FForm.Editor->MoveCaretTo(column, line);
}

void TWindowRunHost::RefreshEditor() {
  FForm.Editor->update();
}

void TWindowRunHost::FocusEditor() {
  FForm.Editor->setFocus(Qt::OtherFocusReason);
}

int TWindowRunHost::ConsoleLineCount() {
  return FForm.UserScreen->Lines().Count();
}

void TWindowRunHost::AppendToLine(int index, const std::string& text) {
  TztUserScreen& screen = *FForm.UserScreen;
  if (index < 0 || index >= screen.Lines().Count()) return;
  const size_t length = screen.Lines()[index].size();
  if (length + text.size() <= kConsoleLineLength) {
    screen.AppendToLine(index, text);
    return;
  }
  // A line that keeps growing goes on in a new line of the screen.
  const size_t room = kConsoleLineLength - std::min<size_t>(length, kConsoleLineLength);
  // With 99990 characters in the line and 25 to add, room is 10: ten characters go here and the
  // other 15 open a new line at the console's end. A line already over the limit gives room 0, not
  // a wrapped-round size.
  screen.AppendToLine(index, text.substr(0, room));
  // From here index must not be used again, since AddLine may drop lines from the top and shift
  // the rest.
  for (size_t from = room; from < text.size(); from += kConsoleLineLength)
    AddLine(text.substr(from, kConsoleLineLength));
}

void TWindowRunHost::AddLine(const std::string& text) {
  FForm.UserScreen->AddLine(text);
  TrimConsole();
}

void TWindowRunHost::TrimConsole() {
  TztUserScreen& screen = *FForm.UserScreen;
  // The slack makes trimming rare: 11000 lines are left alone, and at 11001 the oldest 1001 go at
  // once, leaving 10000.
  if (screen.Lines().Count() > kConsoleLineLimit + kConsoleTrim)
    screen.DropFirstLines(screen.Lines().Count() - kConsoleLineLimit);
}

void TWindowRunHost::ClearConsole() {
  FForm.UserScreen->Clear();
  FForm.UserScreen->update();
}

bool TWindowRunHost::ReadInteger(int& value, std::atomic<bool>& stop) {
  return FForm.UserScreen->ReadInteger(value, stop);
}

bool TWindowRunHost::ReadReal(double& value, std::atomic<bool>& stop) {
  return FForm.UserScreen->ReadReal(value, stop);
}

bool TWindowRunHost::ReadString(std::string& value, std::atomic<bool>& stop) {
  return FForm.UserScreen->ReadString(value, stop);
}

void TWindowRunHost::ShowRunError(int, const std::string& message) {
  FForm.Field->FieldPaint();
  if (!FQuiet) ShowMessageBox(&FForm, message, TBoxIcon::Error);
}

void TWindowRunHost::ShowRunReport(const TRunReport& report) {
  // The field is painted even when quiet; only the box depends on FQuiet.
  FForm.Field->FieldPaint();
  if (!FQuiet)
    ShowMessageBox(&FForm, report.Text, report.IsError() ? TBoxIcon::Error : TBoxIcon::Information);
}

void TWindowRunHost::ShowError(const std::string& message) {
  if (!FQuiet) ShowMessageBox(&FForm, message, TBoxIcon::Error);
}

void TWindowRunHost::ShowVariables(const TVariablesView& view) {
  if (!FQuiet) FForm.VarForm->ShowVariables(view);
}

bool TWindowRunHost::GetHintRequest(THintRequest& request) {
  return FForm.HintRequester().TakeRequest(request);
}

void TWindowRunHost::ShowValueHint(const std::string& text, int x, int y) {
  if (!FQuiet) FForm.VarHintForm->ShowHint(text, QPoint(x, y));
}

void TWindowRunHost::PaintPartial(const TDirtyRect& dirty) {
  FForm.Field->PaintPartial(dirty);
}
