/*
 * Builds the QFont for a canvas font's settings and keeps it until one of them changes. SetName,
 * SetSize and SetStyle drop the cached QFont, and the next ToQFont call makes a new one. Its face
 * comes from InstalledFontFamily, which tries the requested name, then a substitute, then the sans
 * faces, and last the system font.
 */
#include "platform/gui/Font.h"

#include <QFontDatabase>
#include <algorithm>
#include <cstdlib>

#include "platform/gui/QtText.h"

namespace {

// Glyphs beyond this height are drawn at this height.
constexpr int kMaxPixelSize = 4096;

// Installed faces that stand in for common Windows faces of the same metrics.
struct TFaceSubstitute {
  const char* Windows;
  const char* Installed;
};

constexpr TFaceSubstitute kFaceSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

constexpr const char* kSansFaces[] = {"DejaVu Sans", "Liberation Sans"};

}  // namespace

void TFont::SetName(std::string name) {
  FName = std::move(name);
  FQFont.reset();
}

void TFont::SetSize(int points) {
  FSize = points;
  FQFont.reset();
}

void TFont::SetStyle(int bits) {
  FStyle = bits & (Bold | Italic | Underline | StrikeOut);
  FQFont.reset();
}

int TFont::PixelSize() const {
  // Widened before llabs, because the magnitude of the lowest int does not fit in an int.
  const long long points = FSize == 0 ? 10 : std::llabs(static_cast<long long>(FSize));
  // Adding 36, half of 72, rounds to the nearest pixel: 10 points give 996 / 72 = 13, 8 points
  // give 804 / 72 = 11.
  const long long pixels = (points * 96 + 36) / 72;
  return static_cast<int>(std::clamp(pixels, 1LL, static_cast<long long>(kMaxPixelSize)));
}

const QFont& TFont::ToQFont() const {
  if (!FQFont) {
    QFont font(InstalledFontFamily(ToQString(FName)));
    font.setPixelSize(PixelSize());
    font.setBold((FStyle & Bold) != 0);
    font.setItalic((FStyle & Italic) != 0);
    font.setUnderline((FStyle & Underline) != 0);
    font.setStrikeOut((FStyle & StrikeOut) != 0);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoAntialias);
    FQFont = font;
  }
  // The reference points into the cache, so it is valid only until the next SetName, SetSize or
  // SetStyle.
  return *FQFont;
}

QString InstalledFontFamily(const QString& requested) {
  if (!requested.isEmpty() && QFontDatabase::hasFamily(requested)) return requested;
  for (const TFaceSubstitute& face : kFaceSubstitutes) {
    if (requested.compare(QLatin1String(face.Windows), Qt::CaseInsensitive) == 0 &&
        QFontDatabase::hasFamily(QLatin1String(face.Installed)))
      return QLatin1String(face.Installed);
  }
  for (const char* face : kSansFaces) {
    if (QFontDatabase::hasFamily(QLatin1String(face))) return QLatin1String(face);
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
