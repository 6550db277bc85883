/*
 * Turns a suite library name into the path of a native shared object, opens it and looks up its
 * functions. load() gets the path from findLibrary(), which builds the file name and scans the
 * folders for it; the Library it returns owns the handle until it is destroyed. A lookup by
 * ordinal reads a name from the library's own table and then takes the same route as a lookup by
 * name.
 */
#include "platform/base/library.h"

#include <dirent.h>
#include <dlfcn.h>

#include "platform/base/ordinaltable.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace platform {

namespace {

// The entry of a folder whose name equals `fileName` without regard to case, or "".
std::string findInFolder(const std::string& folder, const std::string& fileName) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == fileName) {
      found = name;
      break;
    }
    // A case-blind match is only a fallback: the scan goes on, because an exact match later in the
    // folder wins.
    if (found.empty() && text::equalsIgnoreCase(name, fileName)) found = name;
  }
  ::closedir(dir);
  // Plain concatenation, so the folder passed in must end in '/'.
  return found.empty() ? std::string() : folder + found;
}

}  // namespace

std::string libraryFileName(std::string_view suiteName) {
  const auto separator = suiteName.find_last_of("\\/:");
  std::string_view name =
      separator == std::string_view::npos ? suiteName : suiteName.substr(separator + 1);
  const std::string lower = text::toLowerCp1252(name);
  std::string_view base = lower;
  // At most one ending goes, and only from a longer name: "a.dll.so" becomes "a.dll", while ".dll"
  // stays whole.
  for (std::string_view ending : {".dll", ".so", ".ocx", ".exe"}) {
    if (base.size() > ending.size() && base.substr(base.size() - ending.size()) == ending) {
      base.remove_suffix(ending.size());
      break;
    }
  }
  // Dropped here and put back below, so "libfoo.so" and "FOO.DLL" both give "libfoo.so".
  if (base.substr(0, 3) == "lib") base.remove_prefix(3);
  return "lib" + std::string(base) + ".so";
}

std::string findLibrary(std::string_view suiteName) {
  const std::string fileName = libraryFileName(suiteName);
  const auto separator = suiteName.find_last_of("\\/:");
  if (separator != std::string_view::npos) {
    std::string folder = paths::nativePath(suiteName.substr(0, separator + 1));
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return findInFolder(folder, fileName);
  }
  std::string found = findInFolder(paths::programFolder(), fileName);
  if (found.empty() && paths::suiteFolder() != paths::programFolder())
    found = findInFolder(paths::suiteFolder(), fileName);
  return found;
}

std::unique_ptr<Library> Library::load(std::string_view suiteName, std::string* error) {
  const std::string path = findLibrary(suiteName);
  if (path.empty()) {
    if (error) *error = libraryFileName(suiteName) + " not found";
    return nullptr;
  }
  // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
  // the library's symbols from serving libraries loaded later.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    if (error) {
      const char* reason = ::dlerror();
      *error = reason ? reason : ("cannot load " + path);
    }
    return nullptr;
  }
  return std::unique_ptr<Library>(new Library(handle, path));
}

Library::~Library() {
  if (handle_) ::dlclose(handle_);
}

void* Library::symbol(const char* name) const {
  if (name == nullptr || handle_ == nullptr) return nullptr;
  return ::dlsym(handle_, name);
}

const char* Library::nameOfOrdinal(int ordinal) const {
  auto table =
      reinterpret_cast<MarlowickOrdinalTableFunction>(symbol(MARLOWICK_ORDINAL_TABLE_SYMBOL));
  if (table == nullptr) return nullptr;
  for (const MarlowickOrdinal* entry = table(); entry && entry->name; ++entry)
    if (entry->ordinal == ordinal) return entry->name;
  return nullptr;
}

// An unknown ordinal gives a null name, which the lookup by name answers with nullptr.
void* Library::symbol(int ordinal) const { return symbol(nameOfOrdinal(ordinal)); }

}  // namespace platform
