#include "workbench/MultiInst.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cerrno>

#include "platform/Format.h"
#include "platform/NamedLock.h"
#include "platform/gui/QtText.h"
#include "workbench/StartupStrings.h"

namespace {

// The one request a second copy sends.
constexpr char kComeToFront[] = "come to front\n";
// How long the window system gets to activate the window before the window
// asks for attention instead.
constexpr int kActivationCheckMs = 300;
constexpr int kConnectRetryMs = 50;

// The name of the user this copy runs for.
QString UserName() {
  if (const passwd* user = getpwuid(getuid()); user && user->pw_name && user->pw_name[0])
    return QString::fromLocal8Bit(user->pw_name);
  return QString::number(getuid());
}

}  // namespace

TSingleInstance::TSingleInstance(QString name) : FName(std::move(name)) {}

TSingleInstance::~TSingleInstance() {
  delete FServer;
  if (FLockHandle >= 0) close(FLockHandle);  // closing releases the lock
}

QString TSingleInstance::LockPath() const {
  const std::string file = TNamedLock::FileNameOf((FName + "-" + UserName()).toStdString());
  return QString::fromStdString((TNamedLock::Folder() / file).string());
}

QString TSingleInstance::SocketPath() const {
  QString path = LockPath();
  path.chop(static_cast<int>(sizeof ".lock") - 1);
  return path + ".socket";
}

TInstanceRole TSingleInstance::Check() {
  if (FLockHandle >= 0) return TInstanceRole::First;
  const std::string name = FromQString(FName);
  QString path;
  try {
    path = LockPath();
  } catch (const ENamedLockError&) {
    FError = Format(SText(stCannotCreateLock), name);
    return TInstanceRole::Unlocked;
  }
  const int handle =
      open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (handle < 0) {
    FError = Format(SText(stCannotCreateLock), name);
    return TInstanceRole::Unlocked;
  }
  int result;
  do {
    result = flock(handle, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    FLockHandle = handle;
    return TInstanceRole::First;
  }
  const int error = errno;
  close(handle);
  if (error == EWOULDBLOCK) return TInstanceRole::Second;
  FError = Format(SText(stLockError), error, name);
  return TInstanceRole::Unlocked;
}

bool TSingleInstance::Listen() {
  if (FServer) return FServer->isListening();
  QString path;
  try {
    path = SocketPath();
  } catch (const ENamedLockError&) {
    return false;
  }
  FServer = new QLocalServer;
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a copy that ended without closing it: the lock says
  // that no copy listens on it any more.
  if (FLockHandle >= 0) QLocalServer::removeServer(path);
  QObject::connect(FServer, &QLocalServer::newConnection, this, [this] { ServerNewConnection(); });
  return FServer->listen(path);
}

void TSingleInstance::ServerNewConnection() {
  while (QLocalSocket* socket = FServer->nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine())
        if (socket->readLine() == kComeToFront && OnComeToFront) OnComeToFront();
    });
  }
}

bool TSingleInstance::SendComeToFront(int timeoutMs) {
  QString path;
  try {
    path = SocketPath();
  } catch (const ENamedLockError&) {
    return false;
  }
  // The first copy may hold the lock a moment before it listens.
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(path);
    if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(kConnectRetryMs);
  }
  socket.write(kComeToFront);
  const bool sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()) + 100);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(100);
  return sent;
}

void BringToFront(QWidget& window) {
  if (window.isActiveWindow() && !window.isMinimized()) return;
  // Restored as it was before it was minimised (a maximised window stays
  // maximised).
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  QTimer::singleShot(kActivationCheckMs, &window, [shown = QPointer<QWidget>(&window)] {
    if (shown && !shown->isActiveWindow()) QApplication::alert(shown);
  });
}
