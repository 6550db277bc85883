// What the two picture libraries share: a picture is a file beside the
// library, found by its name without regard to case.
#pragma once

#include <dirent.h>
#include <dlfcn.h>
#include <strings.h>

#include <cstring>
#include <string>

namespace outside {

// The folder of the library that holds `anchor`, with a trailing "/".
inline std::string libraryFolderOf(const void* anchor) {
  Dl_info info{};
  if (::dladdr(anchor, &info) == 0 || info.dli_fname == nullptr) return "./";
  std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Writes the native path of the file `name` of `folder` into `path` (`size`
// bytes, NUL included) and returns its length; 0 when there is no such file
// or the buffer is too small.
inline int findPicture(const std::string& folder, const char* name, char* path, int size) {
  if (name == nullptr || path == nullptr || size <= 0 || *name == '\0' ||
      std::strchr(name, '/') != nullptr)
    return 0;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name) == 0) {
      found = folder + entry->d_name;
      if (std::strcmp(entry->d_name, name) == 0) break;
    }
  }
  ::closedir(dir);
  if (found.empty() || found.size() + 1 > static_cast<std::size_t>(size)) return 0;
  std::memcpy(path, found.c_str(), found.size() + 1);
  return static_cast<int>(found.size());
}

}  // namespace outside
