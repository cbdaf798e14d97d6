// TSingleInstance: one copy of the workbench per user.
//
// The first copy holds a lock (flock on a file in the user's runtime folder,
// which the system releases however the copy ends, so a crashed copy never
// blocks a start) and listens on a local socket beside it. A second start
// finds the lock held, tells the user, asks the first copy over the socket
// to come to the front and ends. Both names are made of the single-instance
// name and the user's name.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;
class QWidget;

// The name that stands for the running workbench.
inline constexpr char kSingleInstanceName[] = "RobotSystem{EF32300B-2454-4D4F-B713-33A16F793DC8}";

// What the check found.
enum class TInstanceRole {
  First,     // this copy holds the lock
  Second,    // another copy holds it
  Unlocked,  // no lock could be taken; this copy goes on as the first
};

class TSingleInstance : public QObject {
 public:
  // The check of the copies that share the name; nothing is taken yet.
  explicit TSingleInstance(QString name = kSingleInstanceName);
  ~TSingleInstance() override;

  // Takes the lock. When it cannot be made at all, Error() holds the message
  // (Windows-1251) that the user is shown, and the copy counts as the first.
  TInstanceRole Check();
  const std::string& Error() const { return FError; }

  // The first copy: listens for "come to front" and calls OnComeToFront for
  // each request. False when the socket cannot be listened on.
  bool Listen();
  std::function<void()> OnComeToFront;

  // The second copy: asks the first to come to the front; waits at most
  // timeoutMs for the first copy's socket. False when no copy answered.
  bool SendComeToFront(int timeoutMs = 2000);

  // The lock file and the socket (in the user's runtime folder).
  QString LockPath() const;
  QString SocketPath() const;

 private:
  void ServerNewConnection();

  QString FName;
  int FLockHandle = -1;  // the open lock file while this copy holds it
  std::string FError;
  QLocalServer* FServer = nullptr;
};

// Brings the window to the front: restored when minimised, raised and
// activated; when the window system refuses the activation, the window asks
// for attention instead.
void BringToFront(QWidget& window);
