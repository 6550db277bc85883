#pragma once
// The suite's own font configuration. Every text of the suite is drawn in the
// few families the font map stands in with (fonts.cpp: Liberation Sans, Serif
// and Mono, DejaVu Serif for the Symbol face), yet fontconfig's start reads the
// whole system's configuration and registers every installed font, which is a
// fifth of a program's start. So a program starts fontconfig on a configuration
// that names only the folders of those families (found when the suite is built)
// and the system's own rules for hinting, antialiasing, aliases and synthetic
// styles, so that the same fonts come out drawn the same way.

#include <string>
#include <string_view>
#include <vector>

namespace platform::gui {

// The configuration text for these font folders, with the rule files of the
// system's rules folder (e.g. /etc/fonts/conf.d) that shape how the fonts are
// drawn and matched.
std::string suiteFontConfiguration(const std::vector<std::string>& folders,
                                   std::string_view rulesFolder);

// The font folders the build found (empty when it found none of them).
std::vector<std::string> suiteFontFolders();

// Makes the suite's configuration fontconfig's current one, before the first
// font is looked up. It leaves the system's configuration in place (and says
// false) when the caller chose one (FONTCONFIG_FILE or FONTCONFIG_PATH set),
// when a folder is missing (the suite runs on a machine whose fonts lie
// elsewhere) or when the configuration yields no fonts.
bool useSuiteFontConfiguration(const std::vector<std::string>& folders = suiteFontFolders());

}  // namespace platform::gui
