// The one QApplication of the start's tests, on the offscreen platform, with
// the folders the program may write to (its lock and socket, its settings)
// pointed at a temporary folder of this binary. The folder is short: a local
// socket's path has room for about a hundred bytes only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home(QStringLiteral("/tmp/rs-XXXXXX"));
  for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    const QString folder = home.path() + "/" + name;
    QDir().mkpath(folder);
    qputenv(name, folder.toUtf8());
  }
  QFile::setPermissions(home.path() + "/XDG_RUNTIME_DIR",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
