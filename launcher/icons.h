#pragma once
// The icons beside the module buttons: our own small drawings, 32 x 32 pixels
// (480 twips at 15 twips a pixel), drawn at build time into the program folder.

#include <string>

namespace launcher {

// The picture file of module button i (0..22) in the program folder.
std::string moduleIconFile(int i);

}  // namespace launcher
