// TztFileMan: the New / Open / Save / Save As flow of a document editor.
//
// A non-visual component: it keeps the current document's file name and its
// modified flag, asks whether to save unsaved changes before the document is
// replaced or closed, shows the open and save dialogs configured from its
// properties and completes a missing extension. Reading and writing the
// document are the owner's, through the events.
//
// In multi-file mode (MultiFile set and a tab bar assigned) it keeps several
// documents, one per tab; each has a data block that starts with the byte
// '0' and goes on with what OnReadyOpen returned. The owner stores and
// restores its editor around tab changes in OnTabChanging and OnTabChange.
// The file manager blocks the tab bar's own signals while it changes the
// tabs, so the owner's handlers of those signals see only the user's
// switches.
//
// The save question and the dialogs are functions the owner may replace (a
// window uses its own message box; tests answer them directly).
#pragma once

#include <QByteArray>
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

#include "editor/ztFileDialogs.h"

class QWidget;

// Options of the open and save dialogs.
enum TFileDialogOption {
  foOverwritePrompt = 1,
  foHideReadOnly = 2,
  foPathMustExist = 4,
  foFileMustExist = 8,
  foEnableSizing = 16,
};
Q_DECLARE_FLAGS(TFileDialogOptions, TFileDialogOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFileDialogOptions)

// Everything a dialog of the file manager is shown with.
struct TFileManDialog {
  TFileDialogSetup Setup;  // title, filter, default suffix and start folder
  QString FileName;        // the name proposed (save dialog), may be empty
  int FilterIndex = 1;     // 1-based entry of the filter shown first
  int HelpContext = 0;
  TFileDialogOptions Options;
};

// Answers of the save question.
enum class TSaveAnswer { Yes, No, Cancel };

// One document of multi-file mode.
struct TFileManDocument {
  QString FileName;  // empty for a new document
  QByteArray Data;   // '0' followed by the owner's content
};

class TztFileMan : public QObject {
  Q_OBJECT

 public:
  // A widget parent is also the parent of the dialogs and the question.
  explicit TztFileMan(QObject* parent = nullptr);
  ~TztFileMan() override;

  // Properties. Texts are Windows-1251; names and extensions are paths.
  std::string CheckMsg;  // the save question; "%s" stands for the file's name
  QString DefaultExt;    // with a wildcard: "*.prg"
  std::string Filter;    // "description|pattern|description|pattern"
  int FilterIndex = 1;
  int HelpContext = 0;
  QString InitialDir;
  std::string OpenTitle;
  std::string SaveTitle;
  TFileDialogOptions OpenOptions;
  TFileDialogOptions SaveOptions;
  bool MultiFile = false;

  // The tabs of multi-file mode; the reference clears itself when the tab bar
  // is destroyed.
  QTabBar* TabControl() const { return FTabControl; }
  void SetTabControl(QTabBar* tabs);

  // Events.
  // The owner creates an empty document and may give it a name.
  std::function<void(TztFileMan* sender, QString& fileName)> OnReadyCreate;
  // The owner loads a file and may return content for multi-file mode; true
  // when it succeeded.
  std::function<bool(TztFileMan* sender, const QString& fileName, QByteArray& data)> OnReadyOpen;
  // The owner writes the document; true when it succeeded.
  std::function<bool(TztFileMan* sender, const QString& fileName)> OnReadySave;
  // The current file name changed.
  std::function<void(TztFileMan* sender, const QString& fileName)> OnNameChanged;
  // Lets the owner change the name shown in the save question.
  std::function<void(TztFileMan* sender, QString& fileName)> OnGetFileName;
  // Multi-file mode: before the current tab is left (store the document) and
  // after another tab became current (show its document).
  std::function<void(TztFileMan* sender)> OnTabChanging;
  std::function<void(TztFileMan* sender)> OnTabChange;

  // The save question (default: a warning box with "Да", "Нет", "Отмена")
  // and the two dialogs (default: ChooseFileToOpen and ChooseFileToSave),
  // each answering an empty name when cancelled.
  std::function<TSaveAnswer(QWidget* parent, const std::string& text)> AskSave;
  std::function<QString(QWidget* parent, const TFileManDialog& dialog)> ChooseOpenFile;
  std::function<QString(QWidget* parent, const TFileManDialog& dialog)> ChooseSaveFile;

  // The current document's full path; empty for a new one.
  const QString& FileName() const { return FFileName; }
  bool Modified() const { return FModified; }
  // Sets the modified flag (the owner calls it on every edit).
  void SetModified(bool modified = true) { FModified = modified; }

  // Replaces the document by a new one, after the save question.
  void New();
  // Asks for a file and opens it; false when nothing was opened.
  bool Open();
  // Opens the given file without a dialog; false when nothing was opened.
  bool OpenFile(const QString& fileName);
  // Saves under the current name, falling back to SaveAs.
  bool Save();
  // Asks for a name and saves under it.
  bool SaveAs();
  // The save question; false only when the document must stay (the user
  // cancelled, or answered Yes and the save did not happen).
  bool CanClose();

  // Whether multi-file mode is on: MultiFile set and a tab bar assigned.
  bool IsMultiFile() const { return MultiFile && FTabControl; }
  // The documents of multi-file mode, in tab order.
  int DocumentCount() const { return static_cast<int>(FDocuments.size()); }
  TFileManDocument& Document(int index) { return FDocuments.at(static_cast<size_t>(index)); }

 private:
  QWidget* DialogParent() const;
  // The save question; Yes whose save fails counts as Cancel.
  TSaveAnswer CheckSave();
  // A dialog request from the properties.
  TFileManDialog DialogSetup(const std::string& title, TFileDialogOptions options) const;
  // Opens name, or asks for one when it is empty.
  bool DoOpen(QString fileName);
  // Saves under the current name when useCurrent and there is one, else asks.
  bool SaveFile(bool useCurrent);
  // Multi-file mode, before a document is added: stores the current one, or
  // drops the single untouched empty document.
  void LeaveCurrentDocument();
  // Multi-file mode: adds a document with its tab and makes it current.
  void AddDocument(const QString& fileName, const QString& caption, const QByteArray& content);
  void SetFileName(const QString& fileName);

  QString FFileName;
  bool FModified = false;
  QString FNewDocName;
  QPointer<QTabBar> FTabControl;
  std::vector<TFileManDocument> FDocuments;
};

// The file-name part of a path (after the last "/").
QString FileNamePart(const QString& path);
// The extension of a path's file-name part, with its ".", or "" when none.
QString FileExtension(const QString& path);
