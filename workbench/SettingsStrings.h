// The texts of the settings: the font and parameters commands, the settings
// dialog and its folder choosers, as entries of the string table (ids
// 5450..5499), so that a language file translates them too.
#pragma once

#include <QString>

#include "platform/StrTable.h"

enum TSettingsText : TStrId {
  // The "&Настройка" menu.
  psFontItem = 5450,
  psParamItem = 5451,
  psFontTitle = 5452,  // the font dialog
  psNotFixedPitch = 5453,

  // The settings dialog.
  psParamCaption = 5460,
  psSizeGroup = 5461,
  psWidthLabel = 5462,
  psHeightLabel = 5463,
  psOriginGroup = 5464,
  psX0Label = 5465,
  psY0Label = 5466,
  psFoldersGroup = 5467,
  psProgPathLabel = 5468,
  psMazePathLabel = 5469,
  psBrowseHint = 5470,
  psStoreButton = 5471,
  psOkButton = 5472,
  psCancelButton = 5473,
  psProgFolderTitle = 5474,
  psMazeFolderTitle = 5475,
};

// The text of an entry for a widget.
QString PQText(TSettingsText id);
