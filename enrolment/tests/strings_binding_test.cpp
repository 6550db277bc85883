// The helpers the lesson programs bind by ordinal, called through the
// loaded library as a lesson program calls them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "enrolment/tests/filecovers_scratch.h"
#include "platform/base/library.h"

namespace strings_binding_test {

class LessonBinding : public scratch::Folder {
 protected:
  void SetUp() override {
    scratch::Folder::SetUp();
    std::string error;
    library = platform::Library::load("CLASSLEDGER.DLL", &error);
    // The message from load is shown on failure, and the test body is then skipped, so bind never
    // works on a null library.
    ASSERT_TRUE(library) << error;
  }
  // Nothing compares F with the real function behind the ordinal, so the signature written in the
  // test must match the export exactly. A null result is recorded as a failure but still returned;
  // the tests therefore assert their pointers before calling through them.
  template <class F>
  F bind(int ordinal) {
    auto f = library->function<F>(ordinal);
    EXPECT_NE(f, nullptr) << ordinal;
    return f;
  }
  std::unique_ptr<platform::Library> library;
};

TEST_F(LessonBinding, FormattersAndRounding) {
  auto catint = bind<char* (*)(char*, int32_t)>(55);
  auto catlong = bind<char* (*)(char*, int32_t)>(56);
  auto catdbl = bind<void (*)(char*, double, int32_t, int32_t)>(57);
  auto itoadd = bind<void (*)(int32_t, char*, int32_t)>(58);
  auto round = bind<double (*)(double, int32_t)>(51);
  auto trunc = bind<double (*)(double, int32_t)>(52);
  ASSERT_TRUE(catint && catlong && catdbl && itoadd && round && trunc);
  char text[64] = "Score: ";
  catint(text, -12);
  catlong(text, 7);
  catdbl(text, 12.5, 2, 1);
  itoadd(3, text, 3);
  // The four calls append one after another: "-12", "7", "12.5" with its trailing zero trimmed,
  // then 3 right-aligned in three columns.
  EXPECT_STREQ(text, "Score: -12712.5  3");
  EXPECT_DOUBLE_EQ(round(2.345, 2), 2.35);
  EXPECT_DOUBLE_EQ(trunc(-1.25, 1), -1.3);
}

TEST_F(LessonBinding, RandomDrawsAndCopies) {
  auto seed_random = bind<void (*)(const char*)>(8);
  auto seed_rand = bind<void (*)()>(48);
  auto get_randint = bind<int32_t (*)(int32_t, int32_t)>(50);
  auto farmemcpy = bind<void* (*)(void*, const void*, int32_t)>(32);
  auto farmemmove = bind<void* (*)(void*, const void*, int32_t)>(33);
  ASSERT_TRUE(seed_random && seed_rand && get_randint && farmemcpy && farmemmove);
  seed_random("Ann Lee");
  seed_rand();
  for (int i = 0; i < 200; ++i) {
    // The upper bound comes first, and both bounds are allowed results.
    int32_t v = get_randint(320, 240);
    EXPECT_GE(v, 240);
    EXPECT_LE(v, 320);
  }
  char a[8] = "abcdef";
  // The blocks overlap: "abcd" must arrive whole at a + 1, leaving the first "a" and the final "f"
  // in place.
  farmemmove(a + 1, a, 4);
  EXPECT_STREQ(a, "aabcdf");
  char b[8] = {};
  // Four bytes cover "xyz" and its terminator; the destination is returned.
  EXPECT_EQ(farmemcpy(b, "xyz", 4), b);
  EXPECT_STREQ(b, "xyz");
}

TEST_F(LessonBinding, DbugWithValues) {
  // This export is looked up by name, the others by ordinal.
  auto set_debug = library->function<void (*)(int32_t, const char*)>("SetDebug");
  auto dbug = bind<void (*)(const char*, ...)>(116);
  ASSERT_TRUE(set_debug && dbug);
  set_debug(1, "lesson.txt");
  dbug("node %d of %s\n", 3, "tree");
  set_debug(0, nullptr);
  // The line feed given to dbug arrives in the file as CR LF.
  EXPECT_EQ(scratch::read_file(root() / "lesson.txt"), "node 3 of tree\r\n");
}

}  // namespace strings_binding_test
