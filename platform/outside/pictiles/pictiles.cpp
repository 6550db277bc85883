// pictiles: the bitmap library of the lesson programs' welcome box and
// buttons. Its pictures are files beside the library named like the
// resources with ".bmp" ("WEL_BMP.bmp", "LP2BUT_BMP_LARGE.bmp"); a picture is
// found by its resource name without regard to case.
#include <string>

#include "platform/outside/picture_folder.h"

namespace {
void anchor() {}
}  // namespace

// Writes the native path of the bitmap `name` into `path` (`size` bytes, NUL
// included) and returns its length; 0 when the library holds no such bitmap.
extern "C" __attribute__((visibility("default"))) int PicTilesFind(const char* name, char* path,
                                                                   int size) {
  if (name == nullptr) return 0;
  const std::string file = std::string(name) + ".bmp";
  return outside::findPicture(outside::libraryFolderOf(reinterpret_cast<const void*>(&anchor)),
                              file.c_str(), path, size);
}
