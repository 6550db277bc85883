#include "shell/pages/check_mark.h"

#include <cstddef>

#include "platform/gui/fonts.h"

namespace shell {

void RegisterCheckMarkFace() {
  static const bool done = [] {
    platform::gui::GlyphTable table{};
    for (std::size_t i = 32; i < 127; ++i) table[i] = static_cast<char32_t>(i);
    table[252] = U'\u2714';
    platform::gui::registerPrivateFont("Wingdings", table, "DejaVu Sans");
    return true;
  }();
  (void)done;
}

}  // namespace shell
