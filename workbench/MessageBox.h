// The workbench's message boxes: the icon and the buttons a message needs,
// the application's title, and button texts from the string table.
#pragma once

#include <string>

class QWidget;

enum class TBoxIcon { Error, Warning, Information, Question };
enum class TBoxButtons { Ok, YesNo, YesNoCancel };
enum class TBoxAnswer { Ok, Yes, No, Cancel };

// Shows a message (Windows-1251; CR LF and LF break lines) modally over the
// parent and gives the button pressed. Closing the box answers Cancel when
// it has a Cancel button, No for Yes and No, OK otherwise.
TBoxAnswer ShowMessageBox(QWidget* parent, const std::string& text, TBoxIcon icon,
                          TBoxButtons buttons = TBoxButtons::Ok);
