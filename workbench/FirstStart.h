// The first start: the workbench opens "readme.txt" and then "license.txt"
// from the program's folder with the desktop's viewer. A marker in the
// user's store remembers each file that was opened; a file that is missing
// or could not be opened leaves no marker. Both are looked at in every start
// until the readme's marker exists: then the first start is over.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Opens a file with the desktop's viewer; false when it could not be opened.
using TDocumentOpener = std::function<bool(const QString& path)>;

// The folders where the two files are looked for, in order: the program's
// folder, then the shipped resources (share/shagateli/resources once
// installed).
QStringList FirstStartFolders();

// Opens what the first start still has to show, with the opener given
// (the desktop's viewer by default).
void OpenFirstStartFiles(const QStringList& folders = FirstStartFolders(),
                         const TDocumentOpener& open = {});
