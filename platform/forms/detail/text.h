#pragma once
// Texts of controls as their windows show them.

#include <QString>
#include <string>
#include <string_view>

#include "platform/forms/types.h"

namespace forms::detail {

// 8-bit text in a face's encoding (Windows-1252, or the Symbol table) as Unicode.
QString shown(const Font& font, std::string_view bytes);
// Unicode typed into a window as 8-bit text.
std::string typed(const QString& text);
// A caption with "&" access keys as it reads: "&&" is "&", "&x" is "x".
std::string withoutAccessKeys(std::string_view caption);

}  // namespace forms::detail
