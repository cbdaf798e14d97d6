// The one QApplication of the editor tests (offscreen platform, set by the test
// registration). Every widget test calls QtTestApp() before making widgets.
#pragma once

#include <QApplication>

inline QApplication& QtTestApp() {
  static int argc = 1;
  static char name[] = "editor_tests";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  return *static_cast<QApplication*>(QApplication::instance());
}
