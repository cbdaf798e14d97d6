// The steps of the start that come before the windows: the single-instance
// check with its messages, and the opener the first start shows its files
// with.
//
// With the environment variable ROBOT_TEST_MODE set (the tests that start the
// real program), no message box waits: each message is written to standard
// error instead, as is each file the first start would open and each
// "come to front" request the first copy receives.
#pragma once

#include <string>

#include "workbench/FirstStart.h"
#include "workbench/MessageBox.h"

class QIcon;
class QWidget;
class TSingleInstance;

// The program's icon at every size that is shipped.
QIcon ProgramIcon();

// Whether the program runs under the tests' control.
bool StartTestMode();

// Shows a message of the start (Windows-1251) with its icon and an OK button.
void ShowStartMessage(const std::string& text, TBoxIcon icon);

// The single-instance check: true for the first copy, which then listens for
// "come to front"; a lock that cannot be made at all is reported, and the
// copy goes on as the first. A second copy tells the user, asks the first
// one to come to the front and answers false: it ends here.
bool ClaimSingleInstance(TSingleInstance& instance);

// The first copy's answer to "come to front": the window brought forward.
void ComeToFront(QWidget& window);

// How the first start opens its files: the desktop's viewer, or in test
// mode a line on standard error.
TDocumentOpener StartDocumentOpener();
