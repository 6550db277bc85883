// The exported interface as programs see it: the library loaded at run time
// through the layer's binding, by ordinal and by name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "platform/base/library.h"
#include "platform/base/ordinaltable.h"

namespace exports_binding_test {

// A failed load is reported here but still returns null, because gtest's ASSERT macros cannot be
// used in a function that returns a value. Callers have to assert the result before they use it.
std::unique_ptr<platform::Library> load_ledger() {
  std::string error;
  auto library = platform::Library::load("CLASSLEDGER.DLL", &error);
  EXPECT_TRUE(library) << error;
  return library;
}

TEST(ExportsBinding, EveryListedOrdinalResolvesAndNoOther) {
  auto library = load_ledger();
  ASSERT_TRUE(library);
  auto table = library->function<MarlowickOrdinalTableFunction>(MARLOWICK_ORDINAL_TABLE_SYMBOL);
  ASSERT_NE(table, nullptr);
  std::set<int> listed;
  std::set<std::string> names;
  // The table ends at the entry whose name is null. The second of an insert is false for a repeat,
  // which is how a number or name listed twice shows up. Looking an entry up by number and by name
  // must give the same address.
  for (const MarlowickOrdinal* entry = table(); entry->name != nullptr; ++entry) {
    EXPECT_TRUE(listed.insert(entry->ordinal).second) << "ordinal twice: " << entry->ordinal;
    EXPECT_TRUE(names.insert(entry->name).second) << "name twice: " << entry->name;
    EXPECT_NE(library->symbol(entry->ordinal), nullptr) << entry->ordinal << " " << entry->name;
    EXPECT_EQ(library->symbol(entry->ordinal), library->symbol(entry->name)) << entry->name;
  }
  // Ordinals run from 1 to 206 with nine gaps, 123 to 126, 164, 173, 182, 191 and 201, which
  // leaves 206 - 9 = 197 entries. The gaps must resolve to nothing, and so must 0, 207, 1000 and
  // -1 outside the range.
  EXPECT_EQ(listed.size(), 197u);
  EXPECT_EQ(*listed.begin(), 1);
  EXPECT_EQ(*listed.rbegin(), 206);
  for (int unassigned : {0, 123, 124, 125, 126, 164, 173, 182, 191, 201, 207, 1000, -1}) {
    EXPECT_EQ(listed.count(unassigned), 0u);
    EXPECT_EQ(library->symbol(unassigned), nullptr) << unassigned;
  }
  EXPECT_STREQ(library->nameOfOrdinal(188), "GetStudentDetails");
  EXPECT_STREQ(library->nameOfOrdinal(51), "round");
}

TEST(ExportsBinding, SuiteRoundByBindingCLibraryRoundElsewhere) {
  auto library = load_ledger();
  ASSERT_TRUE(library);
  using Places = double (*)(double, std::int32_t);
  auto suite_round = library->function<Places>(51);
  auto suite_trunc = library->function<Places>("trunc");
  ASSERT_NE(suite_round, nullptr);
  ASSERT_NE(suite_trunc, nullptr);
  EXPECT_DOUBLE_EQ(suite_round(2.345, 2), 2.35);
  EXPECT_DOUBLE_EQ(suite_round(-2.5, 0), -2.0);  // half rounds toward plus infinity
  // To one place, -1.25 is -12.5 tenths and becomes -13, so this trunc goes toward minus infinity
  // and not toward zero.
  EXPECT_DOUBLE_EQ(suite_trunc(-1.25, 1), -1.3);
  // The program's own calls still reach the C library, with the library loaded.
  volatile double x = 2.345, half = -2.5, cut = -1.25;
  // The operands are volatile so that the compiler cannot work the results out in advance. Real
  // calls are made while a library that exports its own two-argument round and trunc is loaded.
  EXPECT_DOUBLE_EQ(std::round(x), 2.0);
  EXPECT_DOUBLE_EQ(::round(half), -3.0);  // half away from zero
  EXPECT_DOUBLE_EQ(::trunc(cut), -1.0);   // toward zero
}

TEST(ExportsBinding, StudentRecordThroughTheBinding) {
  auto library = load_ledger();
  ASSERT_TRUE(library);
  using Get = std::int32_t (*)(char*, char*, char*, std::int32_t*);
  using Set = std::int32_t (*)(const char*, const char*, const char*, std::int32_t);
  auto get = library->function<Get>(188);
  auto set = library->function<Set>("SetStudentName");
  ASSERT_NE(get, nullptr);
  ASSERT_NE(set, nullptr);
  // The setter was found by name and the getter by ordinal, yet both work on one record: what set
  // stores here, get hands back below.
  EXPECT_EQ(set("Bo Li", "B-77", "C:\\B\\", 4), 1);
  char name[50], code[50], path[255];
  std::int32_t series = 0;
  EXPECT_EQ(get(name, code, path, &series), 1);
  EXPECT_STREQ(name, "Bo Li");
  EXPECT_STREQ(code, "B-77");
  EXPECT_EQ(series, 4);
  EXPECT_EQ(get(name, code, path, nullptr), 0);  // a null series address
}

TEST(ExportsBinding, CatalogueAndCodesTakeTheLowByte) {
  auto library = load_ledger();
  ASSERT_TRUE(library);
  using CertNum = std::int32_t (*)(const char*, std::int32_t, std::int32_t, std::int32_t);
  using ModIdx = std::int32_t (*)(std::int32_t, std::int32_t);
  using Info = std::int32_t (*)(const char*, std::int32_t*, std::int32_t*, std::int32_t*,
                                std::int32_t*, std::int32_t*);
  using Positions = std::int32_t (*)(std::int32_t, char*);
  auto cert_num = library->function<CertNum>(102);
  auto get_mod_idx = library->function<ModIdx>(101);
  auto info = library->function<Info>("GetInfoFromCertCode");
  auto old = library->function<std::int32_t (*)(const char*, std::int32_t*)>(199);
  auto positions = library->function<Positions>(202);
  ASSERT_TRUE(cert_num && get_mod_idx && info && old && positions);
  // The added values touch only higher bytes: 29 + 0x100 is 0x11D, whose low byte 0x1D is 29
  // again, and 17 + 0x7700 is 0x7711, whose low byte 0x11 is 17.
  EXPECT_EQ(cert_num("Ada Lovelace", 29 + 0x100, 17 + 0x7700, 0),
            cert_num("Ada Lovelace", 29, 17, 0));
  EXPECT_EQ(get_mod_idx(29, 17), 11);
  std::int32_t number = 5, practice = -1, lecture = -1, certification = -1, attempts = -1;
  EXPECT_EQ(info("1D82C5HC13M", &number, &practice, &lecture, &certification, &attempts), 1);
  EXPECT_EQ(number, 182513);
  EXPECT_EQ(practice, 15);
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(info("1D82C5HC13N", &number, nullptr, nullptr, nullptr, nullptr), 0);
  // Starting from 5 shows that the refused call itself writes the -1. The text has twenty
  // characters, one more than a code may have.
  number = 5;
  EXPECT_EQ(old("12345678901234567890", &number), 0);
  EXPECT_EQ(number, -1);
  char text[32];
  EXPECT_EQ(positions(0, text), 1);
  EXPECT_STREQ(text, "|2|5|7|8|");
  EXPECT_EQ(positions(0, nullptr), 0);
}

}  // namespace exports_binding_test
