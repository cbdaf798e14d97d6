// One copy of the workbench per user: the lock and the "come to front"
// request between two checks in this process, and between real processes of
// robot (in test mode, which writes its messages to standard error).
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Cp1251.h"
#include "workbench/MultiInst.h"
#include "workbench/StartupStrings.h"

namespace {

bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

std::string Utf8(TStartupText id) {
  return cp1251::ToUtf8(SText(id));
}

TEST(SingleInstance, SecondCheckFindsTheLockUntilTheFirstEnds) {
  auto first = std::make_unique<TSingleInstance>();
  ASSERT_EQ(first->Check(), TInstanceRole::First);
  TSingleInstance second;
  EXPECT_EQ(second.Check(), TInstanceRole::Second);
  EXPECT_TRUE(second.Error().empty());
  first.reset();
  TSingleInstance third;
  EXPECT_EQ(third.Check(), TInstanceRole::First);
}

TEST(SingleInstance, NamesArePerUserAndDifferForAnotherName) {
  TSingleInstance robots, other("Другая система");
  EXPECT_TRUE(robots.LockPath().contains(qEnvironmentVariable("XDG_RUNTIME_DIR")));
  EXPECT_TRUE(robots.LockPath().contains(QString::fromLocal8Bit(getpwuid(getuid())->pw_name)));
  EXPECT_NE(robots.LockPath(), other.LockPath());
  EXPECT_NE(robots.LockPath(), robots.SocketPath());
  ASSERT_EQ(robots.Check(), TInstanceRole::First);
  EXPECT_EQ(other.Check(), TInstanceRole::First);
}

TEST(SingleInstance, SecondCopyBringsTheFirstToTheFront) {
  TSingleInstance first;
  ASSERT_EQ(first.Check(), TInstanceRole::First);
  int requests = 0;
  first.OnComeToFront = [&requests] { ++requests; };
  ASSERT_TRUE(first.Listen());
  // The second copy waits for the answer in its own thread of control; here
  // the first copy's events run while it sends.
  TSingleInstance second;
  ASSERT_EQ(second.Check(), TInstanceRole::Second);
  EXPECT_TRUE(second.SendComeToFront());
  EXPECT_TRUE(WaitFor([&] { return requests == 1; }));
  EXPECT_TRUE(second.SendComeToFront());
  EXPECT_TRUE(WaitFor([&] { return requests == 2; }));
}

TEST(SingleInstance, SocketLeftByACrashedCopyIsTakenOver) {
  TSingleInstance probe;
  // A socket file that nobody listens on any more.
  QFile stale(probe.SocketPath());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  ASSERT_EQ(probe.Check(), TInstanceRole::First);
  EXPECT_TRUE(probe.Listen());
}

TEST(SingleInstance, NoCopyToAnswerIsReported) {
  TSingleInstance lonely("Никто не слушает");
  EXPECT_FALSE(lonely.SendComeToFront(200));
}

TEST(SingleInstance, LockThatCannotBeMadeIsReportedAndTheCopyGoesOn) {
  TSingleInstance blocked("Занято папкой");
  // A folder where the lock file should be: the file cannot be opened.
  ASSERT_TRUE(QDir().mkpath(blocked.LockPath()));
  EXPECT_EQ(blocked.Check(), TInstanceRole::Unlocked);
  EXPECT_EQ(cp1251::ToUtf8(blocked.Error()), "Не удалось создать мьютекс 'Занято папкой'");
  QDir().rmdir(blocked.LockPath());
}

// Real copies of robot, each with its output kept. They share this binary's
// runtime folder (their lock and socket), and every test gives them fresh
// settings, as on a machine where the program never ran.
class RobotProcesses : public testing::Test {
 protected:
  RobotProcesses() {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const QString folder = FHome.path() + "/" + name;
      QDir().mkpath(folder);
      FEnvironment.insert(name, folder);
    }
    FEnvironment.insert("ROBOT_TEST_MODE", "1");
    FEnvironment.insert("QT_QPA_PLATFORM", "offscreen");
    FEnvironment.insert("LANG", "ru_RU.UTF-8");
  }
  ~RobotProcesses() override {
    for (const auto& robot : FRobots) {
      robot->kill();
      robot->waitForFinished(5000);
    }
  }

  // Starts one more copy.
  QProcess& Start() {
    auto& robot = FRobots.emplace_back(std::make_unique<QProcess>());
    robot->setProcessEnvironment(FEnvironment);
    robot->start(QStringLiteral(ROBOT_EXECUTABLE), {});
    EXPECT_TRUE(robot->waitForStarted(5000));
    return *robot;
  }
  // What a copy wrote to standard error so far.
  std::string Errors(QProcess& robot) {
    return FSeen[&robot] += robot.readAllStandardError().toStdString();
  }
  // Waits until a copy has written the text to standard error.
  bool WaitForError(QProcess& robot, const std::string& text) {
    return WaitFor([&] { return Errors(robot).find(text) != std::string::npos; }, 15000);
  }
  // Whether a copy listens for "come to front".
  static bool Listening() {
    QLocalSocket socket;
    socket.connectToServer(TSingleInstance().SocketPath());
    const bool connected = socket.waitForConnected(100);
    socket.abort();
    return connected;
  }

 private:
  QTemporaryDir FHome{QStringLiteral("/tmp/rp-XXXXXX")};
  QProcessEnvironment FEnvironment = QProcessEnvironment::systemEnvironment();
  std::vector<std::unique_ptr<QProcess>> FRobots;
  std::map<QProcess*, std::string> FSeen;
};

TEST_F(RobotProcesses, SecondStartWarnsHandsOverAndEnds) {
  QProcess& first = Start();
  // The first start opens the readme and the licence, in that order.
  ASSERT_TRUE(WaitForError(first, "license.txt")) << Errors(first);
  const std::string opened = Errors(first);
  EXPECT_LT(opened.find("readme.txt"), opened.find("license.txt"));

  QProcess& second = Start();
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_NE(Errors(second).find(Utf8(stSecondCopy)), std::string::npos) << Errors(second);
  EXPECT_TRUE(WaitForError(first, "come to front")) << Errors(first);
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(RobotProcesses, KilledFirstCopyDoesNotBlockTheNextStart) {
  QProcess& first = Start();
  ASSERT_TRUE(WaitForError(first, "license.txt")) << Errors(first);
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(5000));

  // The third start is the first copy now: it takes the lock and keeps
  // running; the readme was shown already, so it opens nothing.
  QProcess& third = Start();
  ASSERT_TRUE(WaitFor([] { return Listening(); }, 15000)) << Errors(third);
  EXPECT_EQ(Errors(third).find(Utf8(stSecondCopy)), std::string::npos);
  // A fourth start is refused and brings the third to the front.
  QProcess& fourth = Start();
  ASSERT_TRUE(fourth.waitForFinished(15000));
  EXPECT_EQ(fourth.exitCode(), 0);
  EXPECT_NE(Errors(fourth).find(Utf8(stSecondCopy)), std::string::npos);
  EXPECT_TRUE(WaitForError(third, "come to front")) << Errors(third);
  EXPECT_EQ(Errors(third).find("readme.txt"), std::string::npos) << Errors(third);
}

}  // namespace
