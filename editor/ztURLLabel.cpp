/*
 * Makes a label behave like a link. Nothing is prepared in advance: a left-button release inside
 * the label builds the address from the caption and protocol of that moment, so a change of either
 * counts from the next click.
 */
#include "editor/ztURLLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

TztURLLabel::TztURLLabel(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  setPalette(blue);
}

QString TztURLLabel::AddressOf(const QString& caption, TInternetProtocol protocol) {
  QString prefix;
  switch (protocol) {
    case TInternetProtocol::ipMail:
      prefix = QStringLiteral("mailto:");
      break;
    case TInternetProtocol::ipWWW:
      prefix = QStringLiteral("http://");
      break;
    case TInternetProtocol::ipFTP:
      prefix = QStringLiteral("ftp://");
      break;
    case TInternetProtocol::ipFILE:
      prefix = QStringLiteral("file:");
      break;
  }
  // A secure web address has its own prefix already.
  if (protocol == TInternetProtocol::ipWWW && caption.startsWith(QStringLiteral("https://")))
    return caption;
  return caption.startsWith(prefix) ? caption : prefix + caption;
}

void TztURLLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Qt sends the release to the widget that took the press even when the pointer has left it; the
  // rect test lets the user drag away to cancel.
  if (event->button() != Qt::LeftButton || !isEnabled() || !rect().contains(event->pos())) return;
  const QUrl address(Address(), QUrl::TolerantMode);
  if (FOpener)
    FOpener(address);
  else
    QDesktopServices::openUrl(address);
}
