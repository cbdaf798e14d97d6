#include "cli/GuiApplication.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's notes and warnings (a missing runtime folder, fonts) would mix with the
// messages of the runs on standard error; only its critical errors are shown.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "robot-run: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

struct TGuiApplication::TImpl {
  QGuiApplication App;

  TImpl(int& argc, char** argv) : App(argc, argv) {}
};

TGuiApplication::TGuiApplication(int& argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(QuietMessages);
  FImpl = std::make_unique<TImpl>(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
}

TGuiApplication::~TGuiApplication() = default;
