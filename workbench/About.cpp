/*
 * Builds two fixed-size dialogs from shared helpers: a constructor stacks its labels in a column,
 * AddLinks appends the two links, and LayOutBox sets the column beside the picture with the OK
 * button below. System facts come from Linux text files and uname; the parsers take a file's text,
 * not its path, so they work on any text given to them. The opener of a box has to be in place
 * before its links are made, because they refer to it.
 */
#include "workbench/About.h"

#include <sys/utsname.h>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "editor/ztURLLabel.h"
#include "workbench/Glyphs.h"
#include "workbench/HelpStrings.h"
#include "workbench/WorkbenchStrings.h"

namespace {

constexpr int kPictureRatio = 3;  // the Robot's picture at three times its toolbar size
constexpr int kProductPointSize = 20;
// A fixed box with a title and a close button only.
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                      Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                      Qt::CustomizeWindowHint;

// A file that can't be opened gives the same empty string as an empty file, so callers test for
// empty text. Reading to the end also suits /proc files, which report a size of 0.
QString ReadTextFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The release of the running kernel ("6.1.0-18-amd64").
QString KernelRelease() {
  // When uname fails the release is empty, and SystemLine still shows the distribution's name.
  utsname name{};
  return uname(&name) == 0 ? QString::fromUtf8(name.release) : QString();
}

// The product's name, large and bold over a soft shadow.
QLabel* ProductNameLabel() {
  auto* label = new QLabel(HQText(htProductName));
  QFont font = label->font();
  font.setPointSize(kProductPointSize);
  font.setBold(true);
  label->setFont(font);
  QPalette navy = label->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
  label->setPalette(navy);
  auto* shadow = new QGraphicsDropShadowEffect(label);
  shadow->setBlurRadius(6);
  shadow->setOffset(2, 2);
  shadow->setColor(QColor(0, 0, 0, 110));
  label->setGraphicsEffect(shadow);
  return label;
}

// A link label: the caption shown, the hint, and the address it leads to,
// opened by the box's opener.
TztURLLabel* LinkLabel(THelpText caption, THelpText hint, THelpText address,
                       const TLinkOpener& opener) {
  auto* label = new TztURLLabel;
  label->setText(HQText(caption));
  label->setToolTip(HQText(hint));
  label->setStatusTip(HQText(hint));
  // The address is copied into the handler, but the opener is held by reference: it has to outlive
  // the label, and replacing it later also changes where existing links go. The address the label
  // passes in is ignored.
  label->SetOpener([&opener, target = QUrl(HQText(address))](const QUrl&) { opener(target); });
  return label;
}

// Pass the box's own FOpener here, not a temporary, since the labels keep a reference to it.
TAuthorLinks AddLinks(QVBoxLayout* layout, const TLinkOpener& opener) {
  TAuthorLinks links;
  links.Mail = LinkLabel(htMailCaption, htMailHint, htMailAddress, opener);
  links.Site = LinkLabel(htSiteCaption, htSiteHint, htSiteAddress, opener);
  layout->addWidget(links.Mail);
  layout->addWidget(links.Site);
  return links;
}

QPushButton* AddOkButton(QDialog* box, QVBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(WQText(wtOkButton), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
  layout->addWidget(buttons);
  return ok;
}

// The Robot's picture beside the texts.
QLabel* PictureLabel() {
  QPixmap picture = GlyphPixmap(glRobot, kPictureRatio);
  // At ratio 1 a pixel of the picture takes one layout unit; a pixmap left at ratio 3 would be
  // laid out at a third of its pixel width.
  picture.setDevicePixelRatio(1);
  auto* label = new QLabel;
  label->setPixmap(picture);
  label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return label;
}

// A box's parts: the Robot's picture, the texts beside it, OK below; the
// box keeps the size of its texts. Answers the OK button.
QPushButton* LayOutBox(QDialog* box, QVBoxLayout* texts) {
  auto* columns = new QHBoxLayout;
  columns->addWidget(PictureLabel());
  columns->addSpacing(12);
  columns->addLayout(texts, 1);
  // Constructing the layout with the box installs it there. Adding the columns then makes the box
  // the parent of the labels gathered in texts, which had none until now.
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->addLayout(columns);
  QPushButton* ok = AddOkButton(box, layout);
  // The box follows its size hint and can't be resized by hand, so it adapts when a label's text
  // changes length.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return ok;
}

QFrame* Rule() {
  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  return rule;
}

TLinkOpener DesktopOpener() {
  return [](const QUrl& address) { QDesktopServices::openUrl(address); };
}

}  // namespace

QString OsPrettyName(const QString& osRelease) {
  // MultilineOption lets ^ and $ match at line ends, so the key is found on any line and the
  // capture stops at the end of that line.
  static const QRegularExpression pretty(QStringLiteral("^PRETTY_NAME=(.*)$"),
                                         QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = pretty.match(osRelease);
  if (!match.hasMatch()) return QStringLiteral("Linux");
  QString name = match.captured(1).trimmed();
  // PRETTY_NAME="Debian GNU/Linux 12" loses its matching pair of quotes. The size test keeps a
  // lone quote character from counting as both the opening and the closing one.
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
      name.back() == name.front())
    name = name.mid(1, name.size() - 2);
  // An empty value, as in PRETTY_NAME="", ends up here and gets the same fallback as a missing
  // key.
  return name.isEmpty() ? QStringLiteral("Linux") : name;
}

long long MemAvailableKb(const QString& meminfo) {
  // For "MemAvailable:    8123456 kB" the result is 8123456; -1 keeps a missing entry apart from a
  // real 0.
  static const QRegularExpression available(QStringLiteral("^MemAvailable:\\s*(\\d+)\\s*kB"),
                                            QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = available.match(meminfo);
  return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QString VersionLine() {
  // QStringLiteral needs ROBOT_VERSION to be a string literal at compile time; an empty one
  // selects the word for an unknown version.
  const QString version = QStringLiteral(ROBOT_VERSION);
  return HQText(htVersionWord) + " " + (version.isEmpty() ? HQText(htUnknownVersion) : version);
}

QString SystemLine() {
  QString osRelease = ReadTextFile(QStringLiteral("/etc/os-release"));
  // The second path is tried when the first file is missing, unreadable or empty.
  if (osRelease.isEmpty()) osRelease = ReadTextFile(QStringLiteral("/usr/lib/os-release"));
  // Passing both values to one arg call fills the places in a single pass, so a percent sign in
  // the distribution's name is not taken for a place marker.
  return HQText(htSystemLine).arg(OsPrettyName(osRelease), KernelRelease());
}

QString FreeMemoryLine() {
  const long long available = MemAvailableKb(ReadTextFile(QStringLiteral("/proc/meminfo")));
  // The -1 of a missing entry is shown as 0.
  return HQText(htFreeMemoryWord) + " " + QString::number(std::max(0LL, available)) + " " +
         HQText(htKilobytes);
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), FOpener(DesktopOpener()) {
  setObjectName("AboutBox");
  setWindowTitle(HQText(htAboutTitle));
  // Replaces the whole set of flags and has to come before the box is shown, because changing the
  // flags hides a visible window.
  setWindowFlags(kBoxFlags);

  auto* texts = new QVBoxLayout;
  ProductLabel = ProductNameLabel();
  DescriptionLabel = new QLabel(HQText(htDescription));
  QFont bold = DescriptionLabel->font();
  bold.setBold(true);
  DescriptionLabel->setFont(bold);
  TermsLabel = new QLabel(HQText(htTermsOfUse));
  AuthorshipLabel = new QLabel(HQText(htAuthorship));
  texts->addWidget(ProductLabel);
  texts->addWidget(DescriptionLabel);
  texts->addSpacing(8);
  texts->addWidget(TermsLabel);
  texts->addSpacing(8);
  texts->addWidget(AuthorshipLabel);
  Links = AddLinks(texts, FOpener);
  texts->addSpacing(8);
  texts->addWidget(Rule());
  VersionLabel = new QLabel(VersionLine());
  SystemLabel = new QLabel(SystemLine());
  MemoryLabel = new QLabel(FreeMemoryLine());
  for (QLabel* label : {VersionLabel, SystemLabel, MemoryLabel}) texts->addWidget(label);

  OkBtn = LayOutBox(this, texts);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Set before the base class handles the event; the version and system lines keep the text they
  // got in the constructor.
  MemoryLabel->setText(FreeMemoryLine());
  QDialog::showEvent(event);
}

TAuthorBox::TAuthorBox(QWidget* parent) : QDialog(parent), FOpener(DesktopOpener()) {
  setObjectName("AuthorBox");
  setWindowTitle(HQText(htAuthorTitle));
  setWindowFlags(kBoxFlags);
  auto* texts = new QVBoxLayout;
  Line1 = new QLabel(HQText(htAuthorLine1));
  Line2 = new QLabel(HQText(htAuthorLine2));
  texts->addWidget(Line1);
  texts->addWidget(Line2);
  texts->addSpacing(8);
  Links = AddLinks(texts, FOpener);

  OkBtn = LayOutBox(this, texts);
}
