// The run-speed box on the main toolbar: from a pace at which every command
// of a performer can be followed, through the performers' own pace, to no
// pauses at all. The choice applies at once, also to a run in progress.
#pragma once

#include <QObject>

class TMainForm;
class TztXPComboBox;

class TRunSpeedBox : public QObject {
 public:
  // Adds the box to the second row of the main toolbar.
  explicit TRunSpeedBox(TMainForm& form);

  TztXPComboBox* SpeedCB = nullptr;

  // The chosen speed (TRunSpeed); setting it selects its entry.
  int Speed() const;
  void SetSpeed(int speed);

 private:
  TMainForm& FForm;
};
