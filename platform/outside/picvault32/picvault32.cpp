// picvault32: the suite's picture library. Its pictures are files named like
// resources ("Rovozav.bmp", "face01.ico", ...) that lie beside the library in
// the program folder; a picture is found by its name without regard to case.
#include <dirent.h>
#include <dlfcn.h>
#include <strings.h>

#include <cstring>
#include <string>

namespace {

std::string libraryFolder() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || info.dli_fname == nullptr)
    return "./";
  std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

}  // namespace

// Writes the native path of the picture `name` into `path` (`size` bytes, NUL
// included) and returns its length; 0 when the library holds no such picture
// or the buffer is too small.
extern "C" __attribute__((visibility("default"))) int PicVaultFind(const char* name, char* path,
                                                                   int size) {
  if (name == nullptr || path == nullptr || size <= 0 || *name == '\0' ||
      std::strchr(name, '/') != nullptr)
    return 0;
  const std::string folder = libraryFolder();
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
