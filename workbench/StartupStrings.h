// The texts of the start of the workbench: the messages of the single-instance
// check and the lines of the splash window, as entries of the string table
// (ids 5750..5799), so that a language file translates them too.
#pragma once

#include <QString>
#include <string>

#include "platform/StrTable.h"

enum TStartupText : TStrId {
  // The single-instance check.
  stSecondCopy = 5750,        // a copy of the program already runs
  stCannotCreateLock = 5751,  // "%s": the single-instance name
  stLockError = 5752,         // "%d": the error code, "%s": the single-instance name

  // The splash window.
  stSplashLine = 5760,        // the line under the product name
  stSplashPerformers = 5761,  // the performers' names along the bottom
};

// The text of an entry, Windows-1251.
const std::string& SText(TStartupText id);
// The text of an entry for a widget.
QString SQText(TStartupText id);
