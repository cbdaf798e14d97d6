// The line store of the text editor: the lines (Windows-1251 text) and an
// optional property record per line.
//
// A store that belongs to an editor sends the editing operations of its callers
// (Add, Insert, Delete, Clear, LoadFromFile) through the editor, so that the
// caret, the view and the undo history follow. The editor itself changes lines
// through the plain operations, which only change the list.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A place in the text: 0-based column and line. Ordered by line, then column.
struct TTextPos {
  int Col = 0;
  int Line = 0;

  bool operator==(const TTextPos&) const = default;
  std::strong_ordering operator<=>(const TTextPos& other) const {
    if (Line != other.Line) return Line <=> other.Line;
    return Col <=> other.Col;
  }
};

// Properties of one line, created on the first write to any of them.
struct TLineProp {
  void* UserObject = nullptr;    // what a caller stored in Objects for this line
  int LineStyle = 0;             // style index for the whole line; 0: the characters' own styles
  bool Flagged = false;          // a caller's flag on the line (a breakpoint); moves with the line
  unsigned char StartState = 0;  // state carried into the line, owned by a descendant
  int StartBracket = -1;         // second carried state, owned by a descendant
  bool AttrsValid = false;       // Attrs is up to date
  std::string Attrs;             // one style index byte per character
};

// What a store asks of the editor it belongs to.
class TztMemoStringsHost {
 public:
  // Appends a line through the editing path; returns the index of the last line.
  virtual int AddTextLine(const std::string& text) = 0;
  // Inserts a line before line index through the editing path.
  virtual void InsertTextLine(int index, const std::string& text) = 0;
  // Deletes one line through the editing path, with an undo record.
  virtual void DeleteTextLine(int index) = 0;
  // Removes all text through the editing path, as one undo step.
  virtual void ClearText() = 0;
  // Replaces the whole text by loaded lines, resetting caret and history.
  virtual void LoadLines(std::vector<std::string> lines) = 0;
  // The update counter fell back to 0.
  virtual void UpdateEnded() = 0;

 protected:
  ~TztMemoStringsHost() = default;
};

class TztMemoCore;

// The list of lines. It always holds at least one line. Line indices outside
// the list raise EztListError.
class TztMemoStrings {
 public:
  explicit TztMemoStrings(TztMemoStringsHost* host = nullptr);

  int Count() const { return static_cast<int>(FLines.size()); }
  const std::string& Get(int index) const;
  const std::string& operator[](int index) const { return Get(index); }
  // Replaces the text of a line (plain, no undo); its attributes become invalid.
  void Put(int index, std::string text);
  // A copy of all lines.
  std::vector<std::string> Strings() const;
  // Length of the longest line.
  int MaxLength() const;

  // Editing operations of callers (through the editor when the store has one).
  int Add(const std::string& text);
  // Raises EztInvalidOperation for a non-null object: lines carry no objects of
  // their own here.
  int AddObject(const std::string& text, void* object);
  void Insert(int index, const std::string& text);
  // An index outside the list is ignored.
  void Delete(int index);
  void Clear();
  // Replaces every line and drops every line property; no undo record.
  void Assign(const std::vector<std::string>& lines);
  // Reads a program or text file (Windows-1251, or UTF-8 when it is valid
  // UTF-8); lines end at CR LF, LF or CR. Raises EztFileError.
  void LoadFromFile(const std::string& fileName);

  // The object stored for a line (null when none).
  void* GetObject(int index) const;
  void PutObject(int index, void* object);

  // Properties of a line: null when it has none.
  const TLineProp* PropOf(int index) const;
  // Properties of a line, created when it has none.
  TLineProp& WritableProp(int index);
  // The line style, 0 for a line without properties.
  int LineStyle(int index) const;
  bool AttrsValid(int index) const;
  // Stores the attribute string of a line and marks it valid.
  void SetAttrs(int index, std::string attrs);
  // Marks lines first..last invalid; last below first means up to the last line.
  void InvalidateAttrs(int first, int last);

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

 private:
  friend class TztMemoCore;

  struct TLine {
    std::string Text;
    std::unique_ptr<TLineProp> Prop;
  };

  void CheckIndex(int index) const;
  // Plain list operations used by the editor.
  void InsertPlain(int index, std::string text);
  void InsertPlain(int index, std::vector<std::string> texts);
  // Removes one line; the only line is emptied instead.
  void DeletePlain(int index);
  // Removes count lines from first on (never all of them).
  void ErasePlain(int first, int count);
  void AppendPlain(std::string text);
  void CountLength(size_t length, int delta);

  TztMemoStringsHost* FHost;
  std::vector<TLine> FLines;
  std::map<size_t, int> FLengths;  // how many lines have each length
  int FUpdateCount = 0;
};
