#pragma once
// What one run of the interpreter keeps of the identity cache: whether it
// runs from the cache, the product it was built for, and what it recorded or
// removed (identity_commands.cpp).

#include <QString>

namespace setup::script {

struct CacheRunState {
  bool runsFromCache = false;  // "instance.dat" lies beside the setup
  QString sourceMarker;        // the product code before a new instance
  bool written = false;        // this run recorded an installation
  bool removed = false;        // this run removed the identity cache
};

}  // namespace setup::script
