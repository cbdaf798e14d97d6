// TztURLLabel: a label that opens its caption as an address when clicked.
//
// The label shows a hand cursor and a blue underlined font. A click on an
// enabled label opens the caption with the protocol's prefix ("mailto:",
// "http://", "ftp://" or "file:") put in front, unless the caption already
// starts with it. The address goes to the desktop (QDesktopServices) unless
// the owner gives an opener of its own.
#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

enum class TInternetProtocol { ipMail, ipWWW, ipFTP, ipFILE };

class TztURLLabel : public QLabel {
  Q_OBJECT

 public:
  using TOpener = std::function<void(const QUrl& address)>;

  explicit TztURLLabel(QWidget* parent = nullptr);

  TInternetProtocol Protocol() const { return FProtocol; }
  void SetProtocol(TInternetProtocol protocol) { FProtocol = protocol; }
  // Replaces the desktop's opener; an empty one restores it.
  void SetOpener(TOpener opener) { FOpener = std::move(opener); }

  // The address a click opens.
  QString Address() const { return AddressOf(text(), FProtocol); }
  // A caption with the protocol's prefix unless it already starts with it.
  static QString AddressOf(const QString& caption, TInternetProtocol protocol);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TInternetProtocol FProtocol = TInternetProtocol::ipWWW;
  TOpener FOpener;
};
