// Windows of other processes: FindWindow finds them through the suite-wide
// window registry and gives a handle that can be shown, brought to the
// front, asked to close and read for its title.
#include "platform/win/src/foreign.h"

#include <map>

#include "platform/base/text.h"
#include "platform/gui/window_registry.h"

namespace win32::detail {
namespace {

// The map key is the handle value itself, so turning a handle into its registry entry is a single
// lookup.
struct Foreign {
  std::map<std::uintptr_t, platform::gui::WindowEntry> entries;
  // Values rise by 16 for each new window: the first is 0x40000000, the second 0x40000010. Nothing
  // here lowers the counter, so a value is not handed out again for another window.
  std::uintptr_t next = 0x40000000;
};

Foreign& foreign() {
  static auto* f = new Foreign;  // kept for the whole run
  return *f;
}

// The pointer stays valid after later insertions, because a std::map does not move its nodes and
// nothing here erases one.
const platform::gui::WindowEntry* entryOf(HWND hwnd) {
  auto& entries = foreign().entries;
  auto it = entries.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == entries.end() ? nullptr : &it->second;
}

}  // namespace

HWND findForeignWindow(LPCSTR className, LPCSTR title) {
  platform::gui::WindowQuery query;
  if (title != nullptr) query.title = platform::text::fromCp1252(title);
  // A class given as an integer atom is no readable string, so it is left out and the title alone
  // narrows the search.
  if (className != nullptr && !IS_INTRESOURCE(className))
    query.className = platform::text::fromCp1252(className);
  query.otherProcessesOnly = true;
  const std::optional<platform::gui::WindowEntry> entry = platform::gui::findWindow(query);
  if (!entry) return nullptr;
  auto& f = foreign();
  // A window found before, with the same process and id, gets its earlier handle back, so callers
  // can compare handles from repeated searches.
  for (const auto& [value, known] : f.entries)
    if (known.pid == entry->pid && known.id == entry->id) return reinterpret_cast<HWND>(value);
  const std::uintptr_t value = f.next;
  f.next += 16;
  f.entries.emplace(value, *entry);
  return reinterpret_cast<HWND>(value);
}

bool isForeign(HWND hwnd) { return entryOf(hwnd) != nullptr; }

bool foreignExists(HWND hwnd) {
  const platform::gui::WindowEntry* e = entryOf(hwnd);
  return e != nullptr && platform::gui::windowExists(*e);
}

bool foreignCommand(HWND hwnd, ForeignAction action) {
  const platform::gui::WindowEntry* e = entryOf(hwnd);
  if (e == nullptr) return false;
  using platform::gui::WindowCommand;
  switch (action) {
    case ForeignAction::Raise:
      return platform::gui::sendWindowCommand(*e, WindowCommand::Raise);
    case ForeignAction::Restore:
      return platform::gui::sendWindowCommand(*e, WindowCommand::Restore);
    case ForeignAction::Minimize:
      return platform::gui::sendWindowCommand(*e, WindowCommand::Minimize);
    case ForeignAction::Close:
      return platform::gui::sendWindowCommand(*e, WindowCommand::Close);
  }
  // Reached only by a value outside the four enumerators.
  return false;
}

std::string foreignTitle(HWND hwnd) {
  const platform::gui::WindowEntry* e = entryOf(hwnd);
  return e != nullptr ? platform::text::toCp1252(e->title) : std::string();
}

}  // namespace win32::detail
