// The texts of help: the "&?" menu, the help buttons, the help window, the
// message for missing help pages, and the About and author boxes, as entries
// of the string table (ids 5650..5699), so that a language file translates
// them too.
#pragma once

#include <QString>

#include "platform/StrTable.h"

enum THelpText : TStrId {
  // The "&?" menu, the help buttons and the editor's pop-up item.
  htHelpItem = 5650,         // help contents (F1)
  htContextHelpItem = 5651,  // context-help mode (Shift+F1)
  htAboutItem = 5652,
  htAuthorItem = 5653,
  htHelpBtnHint = 5654,  // HelpBtn and DHelpBtn
  htWhatsThisItem = 5655,
  htHelpMissing = 5656,  // the help pages cannot be found (%s: the contents page)

  // The help window.
  htHelpTitle = 5660,
  htBackBtn = 5661,
  htForwardBtn = 5662,
  htContentsBtn = 5663,
  htContentsPane = 5664,
  htBackHint = 5665,
  htForwardHint = 5666,
  htContentsHint = 5667,

  // The About box.
  htAboutTitle = 5670,
  htProductName = 5671,
  htDescription = 5672,
  htTermsOfUse = 5673,
  htAuthorship = 5674,
  htMailCaption = 5675,  // the e-mail link as shown
  htSiteCaption = 5676,  // the site link as shown
  htMailHint = 5677,
  htSiteHint = 5678,
  htVersionWord = 5679,
  htFreeMemoryWord = 5680,
  htKilobytes = 5681,
  htUnknownVersion = 5682,
  htSystemLine = 5683,   // %1 the distribution, %2 the kernel release
  htMailAddress = 5684,  // where the e-mail link leads
  htSiteAddress = 5685,  // where the site link leads

  // The author box.
  htAuthorTitle = 5690,
  htAuthorLine1 = 5691,
  htAuthorLine2 = 5692,
};

// The text of an entry for a widget.
QString HQText(THelpText id);
