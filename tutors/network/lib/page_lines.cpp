/*
 * Turns a page's runs into plain lines of text, ignoring columns and drawings.
 */
#include "tutors/network/lib/page_lines.h"

namespace network::pages {

std::vector<std::string> PageLines(const Page& page) {
  std::vector<std::string> lines;
  std::string current;
  bool open = false;
  for (const Line& l : page.lines) {
    for (const PlacedRun& r : l.runs)
      current += std::string(static_cast<std::size_t>(r.blanks), ' ') + r.text;
    open = !l.ends;
    if (open) continue;
    lines.push_back(current);
    current.clear();
    if (l.heading && l.blankAfter) lines.emplace_back();
  }
  // A last line that does not end is still returned.
  if (open) lines.push_back(current);
  return lines;
}

std::string PageText(const Page& page) {
  std::string text;
  for (const std::string& l : PageLines(page)) {
    // Leading empty lines are dropped: "", "a", "", "b" gives "a\n\nb".
    if (!text.empty() || !l.empty()) text += (text.empty() ? "" : "\n") + l;
  }
  return text;
}

}  // namespace network::pages
