/*
 * Builds a fontconfig configuration as XML text in memory and makes it the process's current one.
 * The folder list compiled into the program is split at its colons, checked against the disk and
 * written into the text, followed by family spellings and includes of the system's rule files. The
 * new configuration is loaded beside the current one and replaces it as the last step, so a
 * failure on the way leaves fontconfig as it was.
 */
#include "platform/gui/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform::gui {
namespace {

// The system's rule files that decide how the suite's fonts are drawn
// (hinting, antialiasing, the LCD filter, DejaVu's unhinted small sizes,
// synthetic bold and italic) and matched (the metric aliases, the generic
// families and their preferred fonts).
constexpr const char* kRuleFiles[] = {
    "10-hinting-slight.conf",
    "10-scale-bitmap-fonts.conf",
    "10-yes-antialias.conf",
    "11-lcdfilter-default.conf",
    "20-unhint-small-dejavu-sans.conf",
    "20-unhint-small-dejavu-sans-mono.conf",
    "20-unhint-small-dejavu-serif.conf",
    "30-metric-aliases.conf",
    "45-latin.conf",
    "49-sansserif.conf",
    "57-dejavu-sans.conf",
    "57-dejavu-sans-mono.conf",
    "57-dejavu-serif.conf",
    "60-latin.conf",
    "90-synthetic.conf",
};

// The system configuration's own spellings of the generic families.
constexpr std::pair<const char*, const char*> kFamilySpellings[] = {
    {"mono", "monospace"},
    {"sans serif", "sans-serif"},
    {"sans", "sans-serif"},
};

// Folder and file names become XML element text, so a bare & or < in one would break the parse.
// Working character by character keeps the added entities from being escaped again: "a&b" becomes
// "a&amp;b".
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string suiteFontConfiguration(const std::vector<std::string>& folders,
                                   std::string_view rulesFolder) {
  std::string xml =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n";
  for (const std::string& folder : folders) xml += "  <dir>" + escaped(folder) + "</dir>\n";
  xml +=
      "  <cachedir>/var/cache/fontconfig</cachedir>\n"
      "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n";
  // These rewrites stand before the includes because fontconfig applies rules in the order it
  // reads them: a request for "mono" is already "monospace" when the alias and preference rules
  // see it.
  for (const auto& [spelling, generic] : kFamilySpellings)
    xml += std::string("  <match target=\"pattern\"><test qual=\"any\" name=\"family\"><string>") +
           spelling +
           "</string></test><edit name=\"family\" mode=\"assign\" binding=\"same\"><string>" +
           generic + "</string></edit></match>\n";
  std::string rules(rulesFolder);
  if (!rules.empty() && rules.back() != '/') rules += '/';
  // A system that lacks one of these rule files still loads the others, since a missing include is
  // ignored.
  for (const char* file : kRuleFiles)
    xml += "  <include ignore_missing=\"yes\">" + escaped(rules + file) + "</include>\n";
  xml += "</fontconfig>\n";
  return xml;
}

std::vector<std::string> suiteFontFolders() {
  std::vector<std::string> folders;
#ifdef MARLOWICK_FONT_FOLDERS
  const std::string_view all = MARLOWICK_FONT_FOLDERS;
  std::size_t start = 0;
  // With "a::b" the ends are 1, 2 and 4: "a" is taken, the empty piece at 2 is skipped and "b" is
  // taken. The min turns "no colon found" into the text's end, after which start is 5 and the loop
  // stops.
  while (start <= all.size()) {
    const std::size_t end = std::min(all.find(':', start), all.size());
    if (end > start) folders.emplace_back(all.substr(start, end - start));
    start = end + 1;
  }
#endif
  return folders;
}

bool useSuiteFontConfiguration(const std::vector<std::string>& folders) {
  // A variable that is set but empty counts as not set.
  for (const char* chosen : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"})
    if (const char* value = std::getenv(chosen); value != nullptr && *value) return false;
  if (folders.empty()) return false;
  std::error_code error;
  // The overload with an error code reports an unreadable path as no directory instead of
  // throwing. One bad folder turns down the whole list.
  for (const std::string& folder : folders)
    if (!std::filesystem::is_directory(folder, error)) return false;
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return false;
  const std::string xml = suiteFontConfiguration(folders, "/etc/fonts/conf.d");
  bool usable = FcConfigParseAndLoadFromMemory(
                    config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) &&
                FcConfigBuildFonts(config);
  if (usable) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    // The font count is checked before the switch, so a configuration without fonts does not
    // become current.
    usable = fonts != nullptr && fonts->nfont > 0 && FcConfigSetCurrent(config);
  }
  // The current configuration holds its own reference.
  FcConfigDestroy(config);
  return usable;
}

}  // namespace platform::gui
