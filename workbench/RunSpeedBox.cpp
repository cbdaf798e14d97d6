/*
 * Puts a list of run speeds on the main toolbar and keeps the shared run control in step with it.
 * Each entry carries its level number as item data, so a user's pick and SetSpeed both go by that
 * number, not by the position in the list. A pick is also stored in the settings at once; SetSpeed
 * stores nothing.
 */
#include "workbench/RunSpeedBox.h"

#include "editor/ztSyntMemo.h"
#include "editor/ztXPComboBox.h"
#include "editor/ztXPToolBar.h"
#include "execution/RunControl.h"
#include "platform/StrTable.h"
#include "platform/gui/QtText.h"
#include "workbench/HelpContext.h"
#include "workbench/Main.h"

namespace {

constexpr TStrId idSpeedHint = 5810;
constexpr TStrId idSlowest = 5811;  // then the levels in the order of TRunSpeed

const TStringTableSegment kSpeedStrings{
    {idSpeedHint, "Скорость выполнения программы"},
    {idSlowest + rsSlowest, "Очень медленно"},
    {idSlowest + rsSlow, "Медленно"},
    {idSlowest + rsNormal, "Обычная скорость"},
    {idSlowest + rsFast, "Быстро"},
    {idSlowest + rsNoPauses, "Без пауз"},
};

}  // namespace

TRunSpeedBox::TRunSpeedBox(TMainForm& form) : QObject(&form), FForm(form) {
  SpeedCB = new TztXPComboBox;
  SpeedCB->setObjectName("SpeedCB");
  for (const TRunSpeedLevel& level : RunSpeedLevels())
    SpeedCB->addItem(LoadResQString(idSlowest + level.Speed), static_cast<int>(level.Speed));
  const QString hint = LoadResQString(idSpeedHint);
  SpeedCB->setToolTip(hint);
  SpeedCB->setStatusTip(hint);
  SpeedCB->setAccessibleName(hint);
  SpeedCB->setFocusPolicy(Qt::ClickFocus);
  SetHelpContext(SpeedCB, 9152);
  SetSpeed(rsNormal);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so SetSpeed
  // does not come through here and cause a store.
  connect(SpeedCB, &QComboBox::activated, this, [this](int index) {
    SharedRunControl().Speed = SpeedCB->itemData(index).toInt();
    FForm.StoreSettings();
    FForm.Editor->setFocus(Qt::OtherFocusReason);
  });
  form.MainToolBar->AddWidget(SpeedCB, 1);
}

int TRunSpeedBox::Speed() const {
  return SpeedCB->currentData().toInt();
}

void TRunSpeedBox::SetSpeed(int speed) {
  const int index = SpeedCB->findData(RunSpeedLevel(speed).Speed);
  SpeedCB->setCurrentIndex(index);
  SharedRunControl().Speed = RunSpeedLevel(speed).Speed;
}
