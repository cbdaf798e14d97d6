// The workbench's entries of the string table: captions, hints and messages
// of the main window and the windows around a run (ids 5000..9999).
#include "platform/StrTable.h"
