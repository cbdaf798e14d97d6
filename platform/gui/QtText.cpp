/*
 * Converts text between Windows-1251 bytes and QString by way of the cp1251 functions.
 */
#include "platform/gui/QtText.h"

#include "platform/Cp1251.h"

QString ToQString(std::string_view cp1251Text) {
  // Can start uninitialized because the loop below writes every element, one QChar for each input
  // byte.
  QString out(static_cast<qsizetype>(cp1251Text.size()), Qt::Uninitialized);
  QChar* dst = out.data();
  for (char c : cp1251Text) *dst++ = QChar(cp1251::ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string FromQString(const QString& text) {
  return cp1251::FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<size_t>(text.size())));
}

QString LoadResQString(TStrId id) {
  return ToQString(LoadResString(id));
}
