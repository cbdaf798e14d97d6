// Where the workbench finds its files: the program's folder (robot.ini,
// Robot.loc, readme.txt), the shipped resources (help pages, tasks, examples,
// language files) beside it in the installed layout or in the source tree,
// and the user's own configuration folder.
#pragma once

#include <QString>

// The folder of the running executable.
QString ProgramFolder();

// The shipped resources: "<program>/../share/shagateli/resources" once
// installed, the source tree's resources/ folder in a build that is not.
QString ResourcesFolder();

// The user's configuration folder of the workbench ($XDG_CONFIG_HOME/shagateli,
// by default ~/.config/shagateli); it may not exist yet.
QString UserConfigFolder();
