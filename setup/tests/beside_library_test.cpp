#include "setup/actions/beside_library.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

// A library beside the engine's is opened on the first call; one that is
// missing, or lacks the name asked for, gives null and a reason naming it.
TEST(BesideLibrary, FindsItsExportsOrSaysWhyNot) {
  struct Case {
    const char* file;
    const char* name;
    bool found;
    const char* reason;  // held in the error when not found
  };
  const Case cases[] = {
      {"kel.lib", "ExtractArchive", true, ""},
      {"kel.lib", "NoSuchCall", false, "kel.lib has no NoSuchCall"},
      {"no-such-module.lib", "Anything", false, "no-such-module.lib"},
  };
  for (const Case& c : cases) {
    BesideLibrary library(c.file);
    for (int call = 0; call < 2; ++call) {  // the second call answers as the first
      QString error;
      void* symbol = library.symbol(c.name, &error);
      EXPECT_EQ(symbol != nullptr, c.found) << c.file << " " << c.name;
      if (!c.found) {
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
      } else {
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace setup
