// The main window's texts: captions, menu items, hints and messages, as
// entries of the string table (ids 5000..5399), so that a language file
// translates them too.
#pragma once

#include <QString>
#include <string>

#include "platform/StrTable.h"

enum TWorkbenchText : TStrId {
  // The application and the window title.
  wtAppTitle = 5000,     // the title of every message box
  wtWindowTitle = 5001,  // the window title before the document's name
  wtProgramWord = 5002,
  wtNoName = 5003,
  wtMazePanel = 5004,  // the header of the Robot's task

  // Message-box buttons.
  wtOkButton = 5010,
  wtYesButton = 5011,
  wtNoButton = 5012,
  wtCancelButton = 5013,

  // Menus and their items.
  wtFileMenu = 5100,
  wtEditMenu = 5101,
  wtSettingsMenu = 5102,
  wtTemplatesMenu = 5103,
  wtMazeMenu = 5104,
  wtHelpMenu = 5105,
  wtExitItem = 5110,
  wtCutItem = 5111,
  wtCopyItem = 5112,
  wtPasteItem = 5113,
  wtUndoItem = 5114,
  wtRedoItem = 5115,
  wtSelectAllItem = 5116,
  wtOrderItem = 5117,
  wtFindItem = 5118,
  wtReplaceItem = 5119,
  wtReloadItem = 5120,
  wtNewItem = 5121,
  wtOpenItem = 5122,
  wtSaveItem = 5123,
  wtSaveAsItem = 5124,
  wtPrintItem = 5125,

  // Toolbar hints.
  wtCutHint = 5200,
  wtCopyHint = 5201,
  wtPasteHint = 5202,
  wtUndoHint = 5203,
  wtRedoHint = 5204,
  wtOrderHint = 5205,
  wtTurtleHint = 5206,
  wtDrawerHint = 5207,
  wtRobotHint = 5208,
  wtReloadHint = 5209,
  wtRunHint = 5210,
  wtStepHint = 5211,
  wtTraceHint = 5212,
  wtRunToHint = 5213,
  wtVarHint = 5214,
  wtStopHint = 5215,
  wtScaleHint = 5216,
  wtFieldHint = 5217,
  wtConsoleHint = 5218,
  wtEditorHint = 5219,
  wtNewHint = 5220,
  wtOpenHint = 5221,
  wtSaveHint = 5222,
  wtPrintHint = 5223,

  // The scale box's entries, 100 % first.
  wtScale0 = 5230,

  // Messages.
  wtNotFound = 5300,
  wtCheckSave = 5301,
  wtProgramFilter = 5302,
  wtOpenTitle = 5303,
  wtSaveTitle = 5304,
  wtFileNotFound = 5305,
  wtPreviewTitle = 5306,
};

// The text of an entry, Windows-1251.
const std::string& WText(TWorkbenchText id);
// The text of an entry for a widget.
QString WQText(TWorkbenchText id);
