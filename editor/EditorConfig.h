// How the workbench sets up its program editor and its console screen: the
// highlighter's four word groups with their colours, the operators, string
// literals and comments, the marking styles of a run, fonts and behaviour.
//
// Every word comes from the vocabulary table of the translator, fetched from
// the string table at the time of the call, so a language file changes the
// highlighted words too.
#pragma once

#include <string>
#include <vector>

class TztSyntaxMemo;
class TztUserScreen;

// Style entries of the program editor that mark a run's lines and characters.
struct TEditorMarkStyles {
  int ErrorLineStyle = 0;    // the line of an error: yellow on red, bold
  int ErrorCharStyle = 0;    // the character of a translation error: black on yellow, bold
  int CurrentLineStyle = 0;  // the line about to be executed: white on green
};

// The highlighter's word groups (Windows-1251), in the order they are added.
// Type names, statement words, "clrscr", the operator words and the literal
// words, in every spelling.
std::vector<std::string> StatementWords();
// Built-in functions and drawing commands, canonical names and Russian synonyms.
std::vector<std::string> BuiltInWords();
// The commands of the Turtle and the Drawer, then the Robot's.
std::vector<std::string> PerformerCommandWords();
// The Robot's sensors.
std::vector<std::string> SensorWords();

// Sets up the program editor: styles and word lists, comments, fonts, tabs,
// undo limit and the editing options. Answers the marking styles it added.
TEditorMarkStyles ConfigureProgramEditor(TztSyntaxMemo& editor);

// Sets up the console screen: its styles, font, colours, the hidden caret and
// one empty line.
void ConfigureConsoleScreen(TztUserScreen& screen);
