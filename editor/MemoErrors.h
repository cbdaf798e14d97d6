// Errors of the editor controls. Each carries its final text (Windows-1251).
//
// String-table ids 4000..4019 belong to the text editor control.
#pragma once

#include <stdexcept>
#include <string>

// Base of every error the editor controls raise.
class EztError : public std::runtime_error {
 public:
  explicit EztError(const std::string& text) : std::runtime_error(text) {}
};

// An index outside a list (styles, lines).
class EztListError : public EztError {
 public:
  using EztError::EztError;
  // An index outside the style list.
  static EztListError StyleIndex(int index);
  // A line index outside the line store.
  static EztListError LineIndex(int index);
};

// An operation the control does not support.
class EztInvalidOperation : public EztError {
 public:
  using EztError::EztError;
  // A line added together with an object of its own.
  static EztInvalidOperation LinkedObjects();
};

// A silent abort: the operation was refused and nothing changed; callers that
// show errors to the user should not show this one.
class EztAbort : public EztError {
 public:
  using EztError::EztError;
  // A font whose characters do not all have one width.
  static EztAbort MonospaceRequired();
};

// A text file that could not be read.
class EztFileError : public EztError {
 public:
  using EztError::EztError;
  // The file could not be opened or read; fileName is Windows-1251.
  static EztFileError CannotOpen(const std::string& fileName);
};
