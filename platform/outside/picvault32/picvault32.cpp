// picvault32: the suite's picture library. Its pictures are files named like
// resources ("Rovozav.bmp", "face01.ico", ...) that lie beside the library in
// the program folder; a picture is found by its name without regard to case.
#include "platform/outside/picture_folder.h"

namespace {
void anchor() {}
}  // namespace

// Writes the native path of the picture `name` into `path` (`size` bytes, NUL
// included) and returns its length; 0 when the library holds no such picture
// or the buffer is too small.
extern "C" __attribute__((visibility("default"))) int PicVaultFind(const char* name, char* path,
                                                                   int size) {
  return outside::findPicture(outside::libraryFolderOf(reinterpret_cast<const void*>(&anchor)),
                              name, path, size);
}
