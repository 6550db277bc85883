#pragma once
// Truth values travel as the texts "TRUE" and "FALSE".

#include <QString>

namespace setup {

// True for "TRUE" in any case or exactly "-1".
inline bool TextToBool(const QString& text) {
  return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 || text == u"-1";
}
inline QString BoolToText(bool value) {
  return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

}  // namespace setup
