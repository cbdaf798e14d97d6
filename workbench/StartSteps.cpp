/*
 * Carries out the start's early steps and chooses, through the test-mode switch, between the
 * desktop and standard error. The single-instance check turns the instance's role into go on or
 * stop, and its messages pass through the same switch, so a test run never waits on a box.
 */
#include "workbench/StartSteps.h"

#include <QByteArray>
#include <QDir>
#include <QIcon>
#include <cstdio>

#include "platform/Cp1251.h"
#include "workbench/MultiInst.h"
#include "workbench/ResourcePaths.h"
#include "workbench/StartupStrings.h"

QIcon ProgramIcon() {
  QIcon icon;
  const QDir icons(ResourcesFolder() + "/icons");
  for (const int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(icons.filePath(QString("shagateli-robot-%1.png").arg(size)), QSize(size, size));
  return icon;
}

bool StartTestMode() {
  return !qEnvironmentVariableIsEmpty("ROBOT_TEST_MODE");
}

void ShowStartMessage(const std::string& text, TBoxIcon icon) {
  if (StartTestMode()) {
    std::fprintf(stderr, "%s\n", cp1251::ToUtf8(text).c_str());
    std::fflush(stderr);
    return;
  }
  ShowMessageBox(nullptr, text, icon);
}

bool ClaimSingleInstance(TSingleInstance& instance) {
  switch (instance.Check()) {
    case TInstanceRole::Second:
      ShowStartMessage(SText(stSecondCopy), TBoxIcon::Warning);
      instance.SendComeToFront();
      return false;
    // This copy goes on without calling Listen, unlike the first one.
    case TInstanceRole::Unlocked:
      ShowStartMessage(instance.Error(), TBoxIcon::Error);
      return true;
    case TInstanceRole::First:
      instance.Listen();
      return true;
  }
  return true;
}

void ComeToFront(QWidget& window) {
  if (StartTestMode()) {
    std::fprintf(stderr, "come to front\n");
    std::fflush(stderr);
  }
  // Runs in test mode too: the line on standard error is an addition, not a replacement as in
  // ShowStartMessage.
  BringToFront(window);
}

TDocumentOpener StartDocumentOpener() {
  if (!StartTestMode()) return {};
  return [](const QString& path) {
    std::fprintf(stderr, "open %s\n", QDir::toNativeSeparators(path).toUtf8().constData());
    std::fflush(stderr);
    return true;
  };
}
