// A GUI application for the whole run of a test binary whose tests draw text
// (the canvas needs one): on the offscreen platform unless the environment
// names another. Include this header in exactly one source file of the binary.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

class TGuiTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    FApplication = new QGuiApplication(FArgc, FArgv);
  }
  void TearDown() override { delete FApplication; }

 private:
  int FArgc = 1;
  char FName[16] = "tests";
  char* FArgv[2] = {FName, nullptr};
  QGuiApplication* FApplication = nullptr;
};

[[maybe_unused]] const ::testing::Environment* const kGuiTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new TGuiTestEnvironment);

}  // namespace
