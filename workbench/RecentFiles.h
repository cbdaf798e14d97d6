// The recently used program files of the File menu: five captions after a
// separator that stays hidden until the first file is added.
//
// Each caption is "&", its position 1 to 5 as a digit, a space and the full
// path ("&1 /home/pupil/a.prg"); an item is shown only when it holds a file.
// Captions are kept as given (they are stored in the settings): a caption's
// digit changes only when a name is moved to the top.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <string>

class QAction;
class QMenu;

class TRecentFiles {
 public:
  static constexpr int kCount = 5;

  // Position index 0..4 (shown as 1..5).
  const QString& Caption(int index) const { return FItems.at(static_cast<size_t>(index)).Caption; }
  bool Visible(int index) const { return FItems.at(static_cast<size_t>(index)).Visible; }
  bool SeparatorVisible() const { return FSeparatorVisible; }
  // The file named by the item at a position.
  QString Path(int index) const { return PathOf(Caption(index)); }
  // The file a caption names: the caption without its first three characters.
  static QString PathOf(const QString& caption) { return caption.mid(3); }

  // Restores an item and the separator as stored in the settings.
  void SetItem(int index, const QString& caption, bool visible);
  void SetSeparatorVisible(bool visible);

  // Makes the file the first item: a shown item naming it moves up from
  // where it is, otherwise every item moves down (the fifth is dropped).
  void MoveToTop(const QString& path);

  // Called after every change.
  std::function<void()> OnChange;

 private:
  struct TItem {
    QString Caption;
    bool Visible = false;
  };

  // The caption with the digit of position index as its second character.
  static QString Renumbered(QString caption, int index);
  void Changed();

  std::array<TItem, kCount> FItems;
  bool FSeparatorVisible = false;
};

// The message (Windows-1251) for a file that no longer exists (a recent file, a
// program named on the command line).
std::string FileNotFoundMessage(const QString& path);

// Shows a TRecentFiles in a menu as a separator and five actions, kept up to
// date with every change of the list; choosing an action gives its path.
class TRecentFilesMenu : public QObject {
 public:
  // Appends the separator and the items to the menu, before the action
  // before when it is given, otherwise at the end.
  TRecentFilesMenu(TRecentFiles& files, QMenu* menu, std::function<void(const QString&)> chosen,
                   QAction* before = nullptr);
  ~TRecentFilesMenu() override;

  QAction* Separator() const { return FSeparator; }
  QAction* Item(int index) const { return FActions.at(static_cast<size_t>(index)); }

  // Shows the list's captions and visibility.
  void Update();

 private:
  TRecentFiles& FFiles;
  QAction* FSeparator = nullptr;
  std::array<QAction*, TRecentFiles::kCount> FActions{};
};
