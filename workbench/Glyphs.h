// The workbench's glyph list: the 49 pictures of its menus and toolbars, each
// 21 x 20 logical pixels, drawn in code as vector shapes.
//
// Every picture is painted anew at the pixel density it is shown at, so it is
// as crisp at 200 % as at 100 %; none is ever a small bitmap made larger.
#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures, numbered as the list holds them. Menus and toolbars find
// their pictures by these numbers.
enum TGlyph : int {
  glNew,           // new program: a blank page with a folded corner
  glOpen,          // open: an opened yellow folder
  glSave,          // save: a floppy disk
  glPrint,         // print: a printer with a sheet
  glCut,           // cut: scissors
  glCopy,          // copy: two overlapping pages
  glPaste,         // paste: a clipboard with a page
  glUndo,          // undo: a curved arrow to the left
  glRedo,          // redo: a curved arrow to the right
  glOrder,         // format the program: lines indented in steps and a sparkle
  glTurtle,        // the Turtle: a green turtle seen from above
  glDrawer,        // the Drawer: a pencil drawing a line
  glRobot,         // the Robot: a boxy robot head with an antenna
  glLoadMaze,      // load a task: a maze with an arrow into it
  glReloadMaze,    // restore the task: a maze with a circular arrow
  glRun,           // run: a green "play" triangle
  glStep,          // step over: an arrow jumping over a line to a dot
  glTrace,         // trace into: an arrow going down into a bracket
  glRunToCursor,   // run to the cursor: a play triangle and a text caret
  glVariables,     // show the variables: a small window with "x=" and "y="
  glStop,          // stop: a red octagon
  glContextHelp,   // help on the chosen element: a mouse pointer with a "?"
  glNewMaze,       // new maze: an empty grid with a star
  glEmptyCell,     // free cell: a white square with a thin gray frame
  glWall,          // wall: a brick block
  glTarget,        // garden bed: brown soil with furrows
  glPainted,       // flower bed: soil with a red flower
  glRobotTool,     // the Robot placed on a cell
  glBase,          // base: a house on a pad
  glInsertLeft,    // add a column at the left
  glInsertRight,   // add a column at the right
  glInsertTop,     // add a row at the top
  glInsertBottom,  // add a row at the bottom
  glDeleteLeft,    // remove the column at the left
  glDeleteRight,   // remove the column at the right
  glDeleteTop,     // remove the row at the top
  glFont,          // font: "Aa"
  glHelp,          // help: a blue circle with "?"
  glOperators,     // operators: "+", "-" and "="
  glFunctions,     // functions: "f(x)"
  glWhatsThis,     // context help of the editor's pop-up menu: a "?" with a pointer
  glEditMaze,      // edit the maze: a pencil over a maze
  glDeleteBottom,  // remove the row at the bottom
  glSettings,      // settings: a gear
  glStrings,       // strings: "abc" in quotes
  glGraphics,      // graphics: a circle, a square and a line
  glExitDesign,    // finish editing the maze: a maze with a green tick
  glFind,          // find: a magnifying glass
  glReplace,       // replace: a magnifying glass with two arrows
};

constexpr int kGlyphCount = 49;
static_assert(glReplace + 1 == kGlyphCount);

// Menu items with pictures of their own name them by these numbers: they must
// never move.
static_assert(glFont == 36 && glHelp == 37 && glOperators == 38 && glFunctions == 39 &&
              glWhatsThis == 40 && glEditMaze == 41 && glSettings == 43 && glStrings == 44 &&
              glGraphics == 45 && glFind == 47 && glReplace == 48);

// The size of every picture in logical pixels.
constexpr int kGlyphWidth = 21;
constexpr int kGlyphHeight = 20;

// The picture on a transparent ground, 21 x 20 logical pixels at the device
// pixel ratio given (a ratio of 2 makes a 42 x 40 pixmap); drawn once for each
// glyph and ratio, then kept. Main thread only.
QPixmap GlyphPixmap(TGlyph glyph, qreal devicePixelRatio);

// An icon of the picture that paints it at whatever size and pixel ratio it
// is asked for, in the normal and the disabled (gray) mode.
QIcon GlyphIcon(TGlyph glyph);
