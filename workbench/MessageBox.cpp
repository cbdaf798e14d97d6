/*
 * Runs one modal QMessageBox per call: the workbench's icon and button enums are turned into Qt's,
 * and the pressed button is turned back into a TBoxAnswer.
 */
#include "workbench/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "platform/gui/QtText.h"
#include "workbench/WorkbenchStrings.h"

namespace {

QMessageBox::Icon IconOf(TBoxIcon icon) {
  switch (icon) {
    case TBoxIcon::Error:
      return QMessageBox::Critical;
    case TBoxIcon::Warning:
      return QMessageBox::Warning;
    case TBoxIcon::Information:
      return QMessageBox::Information;
    case TBoxIcon::Question:
      return QMessageBox::Question;
  }
  // Reached only by a value outside the enumerators; such a box has no icon.
  return QMessageBox::NoIcon;
}

// The text with CR LF turned into the line breaks a box shows.
QString BoxText(const std::string& text) {
  QString shown = ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

TBoxAnswer ShowMessageBox(QWidget* parent, const std::string& text, TBoxIcon icon,
                          TBoxButtons buttons) {
  QMessageBox box(IconOf(icon), WQText(wtAppTitle), BoxText(text), QMessageBox::NoButton, parent);
  // Without this Qt guesses the format, and a message holding something like "<b>" could be shown
  // as markup.
  box.setTextFormat(Qt::PlainText);
  const auto add = [&box](QMessageBox::StandardButton button, TWorkbenchText caption) {
    // Only the caption changes; the button stays a standard one, so standardButton() below still
    // recognises it.
    box.addButton(button)->setText(WQText(caption));
  };
  switch (buttons) {
    case TBoxButtons::Ok:
      add(QMessageBox::Ok, wtOkButton);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case TBoxButtons::YesNo:
      add(QMessageBox::Yes, wtYesButton);
      add(QMessageBox::No, wtNoButton);
      box.setEscapeButton(QMessageBox::No);
      break;
    case TBoxButtons::YesNoCancel:
      add(QMessageBox::Yes, wtYesButton);
      add(QMessageBox::No, wtNoButton);
      add(QMessageBox::Cancel, wtCancelButton);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
      return TBoxAnswer::Yes;
    case QMessageBox::No:
      return TBoxAnswer::No;
    case QMessageBox::Cancel:
      return TBoxAnswer::Cancel;
    default:
      // Takes the OK button, and NoButton when no button was clicked. The answer then follows the
      // button set, so a caller never gets Cancel from a box that offers only Yes and No.
      return buttons == TBoxButtons::YesNoCancel ? TBoxAnswer::Cancel
             : buttons == TBoxButtons::YesNo     ? TBoxAnswer::No
                                                 : TBoxAnswer::Ok;
  }
}
