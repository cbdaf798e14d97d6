// The About box and the author box of the "&?" menu.
//
// The About box names the program and what it is for, its terms of use and
// its authors with two links (e-mail and web site), then the program's
// version, the system it runs on (the distribution's name and the kernel's
// release) and the free memory. The author box has two lines about the
// authors and the same links. Both are modal and fill their texts from the
// string table when they are made; the free memory is read again each time
// the About box is shown.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;
class TztURLLabel;

using TLinkOpener = std::function<void(const QUrl& address)>;

// The distribution's name: PRETTY_NAME of an os-release text ("Linux" when
// it has none).
QString OsPrettyName(const QString& osRelease);
// MemAvailable of a /proc/meminfo text in kilobytes, -1 when it has none.
long long MemAvailableKb(const QString& meminfo);

// "Версия" and the program's version ("unknown" when the build has none).
QString VersionLine();
// The distribution and the kernel: "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)".
QString SystemLine();
// "Свободная память" and the memory the kernel counts as available, in kilobytes.
QString FreeMemoryLine();

// The e-mail and site links of both boxes.
struct TAuthorLinks {
  TztURLLabel* Mail = nullptr;
  TztURLLabel* Site = nullptr;
};

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* ProductLabel = nullptr;
  QLabel* DescriptionLabel = nullptr;
  QLabel* TermsLabel = nullptr;
  QLabel* AuthorshipLabel = nullptr;
  TAuthorLinks Links;
  QLabel* VersionLabel = nullptr;
  QLabel* SystemLabel = nullptr;
  QLabel* MemoryLabel = nullptr;
  QPushButton* OkBtn = nullptr;

  // Replaces the desktop as the opener of the links (tests).
  void SetLinkOpener(TLinkOpener opener) { FOpener = std::move(opener); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TLinkOpener FOpener;
};

class TAuthorBox : public QDialog {
 public:
  explicit TAuthorBox(QWidget* parent = nullptr);

  QLabel* Line1 = nullptr;
  QLabel* Line2 = nullptr;
  TAuthorLinks Links;
  QPushButton* OkBtn = nullptr;

  void SetLinkOpener(TLinkOpener opener) { FOpener = std::move(opener); }

 private:
  TLinkOpener FOpener;
};
