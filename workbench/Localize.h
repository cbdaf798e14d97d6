// The interface language: the language file read at start and the marker
// that tells an English interface.
//
// Robot.loc is looked for beside the program, then in the user's
// configuration folder; the first that is taken whole replaces the texts of
// the ids it holds. Without one, every text is the program's own.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/StrTable.h"

enum TLocalizeText : TStrId {
  ltLanguageMarker = 5649,  // "RU"; a language file that gives it "EN" marks an English interface
};

// The folders Robot.loc is looked for in, in order.
QStringList LanguageFileFolders();

// Reads Robot.loc from the first of the folders that holds one the reader
// takes whole, and installs its texts. Answers the path taken, or an empty
// string when the program keeps its own texts. Call before any text is read
// for a window.
QString LoadLanguageFile(const QStringList& folders = LanguageFileFolders());

// True when the language marker reads "EN": Qt's own Russian texts are then
// not loaded and the command-language item is not offered.
bool EnglishInterface();
