// Conversions between the core's Windows-1251 text and Qt's QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/StrTable.h"

QString ToQString(std::string_view cp1251Text);
std::string FromQString(const QString& text);

// A string-table text for a widget.
QString LoadResQString(TStrId id);
