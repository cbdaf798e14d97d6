#include "cli/GuiApplication.h"

// Without Qt there is no canvas and so nothing to make.
struct TGuiApplication::TImpl {};

TGuiApplication::TGuiApplication(int&, char**) {}

TGuiApplication::~TGuiApplication() = default;
