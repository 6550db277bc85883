// Resource modules, string tables and resource look-ups.
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/win/constants.h"
#include "platform/win/menus.h"
#include "platform/win/src/resources_impl.h"

namespace win32::detail {
namespace {

struct Modules {
  std::map<std::string, std::unique_ptr<HINSTANCE__>> named;
  HINSTANCE__ program;
};

Modules& modules() {
  static auto* m = new Modules;  // kept for the whole run
  return *m;
}

}  // namespace

std::string resourceKey(LPCSTR name) {
  if (name == nullptr) return {};
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(RESOURCE_ID(name));
  return resourceKey(std::string(name));
}

std::string resourceKey(const std::string& name) {
  if (!name.empty() && name[0] == '#') return "#" + std::to_string(std::atoi(name.c_str() + 1));
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
    return "#" + std::to_string(std::atoi(name.c_str()));
  return platform::text::toUpperCp1252(name);
}

HINSTANCE moduleOrProgram(HINSTANCE instance) {
  if (instance != nullptr) return instance;
  HINSTANCE__& program = modules().program;
  if (program.name.empty()) program.name = "program";
  return &program;
}

void addPendingDialog(HINSTANCE module, const std::string& name, std::string_view text,
                      int firstLine) {
  const std::string key = resourceKey(name);
  module->dialogs.erase(key);
  module->pendingDialogs[key] = PendingDialog{text, firstLine};
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

HINSTANCE GetModuleHandle(LPCSTR moduleName) {
  if (moduleName == nullptr) return moduleOrProgram(nullptr);
  auto& named = modules().named;
  auto it = named.find(platform::text::toUpperCp1252(moduleName));
  return it == named.end() ? nullptr : it->second.get();
}

HINSTANCE GetResourceModule(LPCSTR moduleName) {
  if (moduleName == nullptr) return moduleOrProgram(nullptr);
  auto& named = modules().named;
  const std::string key = platform::text::toUpperCp1252(moduleName);
  auto& slot = named[key];
  if (!slot) {
    slot = std::make_unique<HINSTANCE__>();
    slot->name = moduleName;
  }
  return slot.get();
}

int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::string path = platform::paths::programFolderWindows();
  HINSTANCE m = moduleOrProgram(instance);
  path += (m == &modules().program) ? "program.exe" : m->name + ".dll";
  return static_cast<int>(
      platform::text::copyBounded(buffer, static_cast<std::size_t>(size), path));
}

void AddDialogResource(HINSTANCE instance, LPCSTR name, DialogTemplate tmpl) {
  HINSTANCE m = moduleOrProgram(instance);
  const std::string key = resourceKey(name);
  m->pendingDialogs.erase(key);
  m->dialogs[key] = std::move(tmpl);
}

void AddMenuResource(HINSTANCE instance, LPCSTR name, MenuTemplate tmpl) {
  moduleOrProgram(instance)->menus[resourceKey(name)] = std::move(tmpl);
}

void AddStringResource(HINSTANCE instance, UINT id, std::string text) {
  moduleOrProgram(instance)->strings[id] = std::move(text);
}

void AddAcceleratorResource(HINSTANCE instance, LPCSTR name, std::vector<ACCEL> table) {
  moduleOrProgram(instance)->accelerators[resourceKey(name)] = std::move(table);
}

const DialogTemplate* FindDialogResource(HINSTANCE instance, LPCSTR name) {
  HINSTANCE m = moduleOrProgram(instance);
  const std::string key = resourceKey(name);
  if (auto it = m->dialogs.find(key); it != m->dialogs.end()) return &it->second;
  const auto pending = m->pendingDialogs.find(key);
  if (pending == m->pendingDialogs.end()) return nullptr;
  const PendingDialog dialog = pending->second;
  m->pendingDialogs.erase(pending);
  std::string error;
  if (!readPendingDialog(m, dialog, error)) {
    std::fprintf(stderr, "%s: the dialog %s does not load: %s\n", m->name.c_str(), key.c_str(),
                 error.c_str());
    return nullptr;
  }
  auto it = m->dialogs.find(key);
  return it == m->dialogs.end() ? nullptr : &it->second;
}

const MenuTemplate* FindMenuResource(HINSTANCE instance, LPCSTR name) {
  HINSTANCE m = moduleOrProgram(instance);
  auto it = m->menus.find(resourceKey(name));
  return it == m->menus.end() ? nullptr : &it->second;
}

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
  HINSTANCE m = moduleOrProgram(instance);
  auto it = m->strings.find(id);
  if (buffer == nullptr || size <= 0) return 0;
  if (it == m->strings.end()) {
    buffer[0] = '\0';
    return 0;
  }
  return static_cast<int>(
      platform::text::copyBounded(buffer, static_cast<std::size_t>(size), it->second));
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
  HINSTANCE m = moduleOrProgram(instance);
  auto it = m->accelerators.find(resourceKey(name));
  if (it == m->accelerators.end()) return nullptr;
  return CreateAcceleratorTable(it->second.data(), static_cast<int>(it->second.size()));
}

}  // namespace win32
