// The pictures of the print preview's buttons, drawn in code at 21 x 20 px:
// sheets for the fit modes, magnifiers for zoom, a printer, a disk, a cross,
// a question mark and the arrows of page navigation.
#pragma once

#include <QIcon>

enum class TPreviewButton;

// The picture of a preview button.
QIcon PreviewGlyph(TPreviewButton button);
