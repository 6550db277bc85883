// The string hash table: load factors, growth, case rules, the guard against
// changes while enumerating, assignment and the stream form.
#include "setup/core/hash_table.h"

#include <gtest/gtest.h>

namespace hash_table_test {

using setup::TStringHashTable;

TEST(StringHashTable, LoadFactorLimitsAndThresholds) {
  // The limits 0.1 and 7 are themselves accepted; the constructor throws for a factor outside
  // them.
  EXPECT_THROW(TStringHashTable(false, 0, 0.05), std::out_of_range);
  EXPECT_THROW(TStringHashTable(false, 0, 7.5), std::out_of_range);
  EXPECT_NO_THROW(TStringHashTable(false, 0, 0.1));
  EXPECT_NO_THROW(TStringHashTable(false, 0, 7));
  EXPECT_EQ(TStringHashTable(false, 10, 0.25).GrowThreshold(), 2u);  // 2.5 rounds to even
  EXPECT_EQ(TStringHashTable(false, 14, 0.25).GrowThreshold(), 4u);  // 3.5 rounds to even
}

TEST(StringHashTable, GrowsBeforeTheEntryPastTheThreshold) {
  TStringHashTable t(false, 0, 2.0);
  EXPECT_EQ(t.TableLength(), 0u);
  // With a factor of 2.0, 32 slots hold 64 entries before the table must grow, so the 65th doubles
  // it to 64.
  for (int i = 0; i < 64; ++i) t.Add(QString::number(i), "v");
  EXPECT_EQ(t.TableLength(), 32u);
  t.Add("64", "v");
  EXPECT_EQ(t.TableLength(), 64u);
  EXPECT_EQ(t.Count(), 65);
  // Growth changes the slot count that places each key, so every earlier key is looked up again.
  for (int i = 0; i < 65; ++i) EXPECT_TRUE(t.Contains(QString::number(i))) << i;
}

TEST(StringHashTable, CaseRulesAndEmptyTexts) {
  TStringHashTable blind(false, 0, 2.0);
  blind.Add("Key", "first");
  // A key that differs only in case replaces the value and adds no entry; an empty key is dropped
  // without an error.
  blind.Add("KEY", "second");
  blind.Add("", "ignored");
  EXPECT_EQ(blind.Count(), 1);
  EXPECT_EQ(blind.GetItem("key"), "second");
  EXPECT_TRUE(blind.ContainsValue("SECOND"));
  EXPECT_FALSE(blind.ContainsValue(""));
  blind.Remove("kEy");
  EXPECT_TRUE(blind.Empty());

  TStringHashTable exact(true, 0, 2.0);
  exact.Add("Key", "a");
  exact.Add("KEY", "b");
  EXPECT_EQ(exact.Count(), 2);
  EXPECT_FALSE(exact.ContainsValue("A"));
  // Each step shifts the hash by four bits and adds the character: 0x61 * 16 + 0x62 = 0x672.
  EXPECT_EQ(setup::ElfHash("ab"), 0x672u);
}

TEST(StringHashTable, RefusesChangesWhileEnumerated) {
  TStringHashTable t(false, 0, 2.0);
  t.Add("a", "1");
  t.Add("b", "2");
  {
    // The block matters: the table refuses changes for as long as the enumerator lives, and Add
    // works again once it is destroyed.
    auto e = t.GetEnumerator();
    EXPECT_THROW(t.Add("c", "3"), std::logic_error);
    EXPECT_THROW(t.Remove("a"), std::logic_error);
    EXPECT_THROW(t.Clear(), std::logic_error);
    int seen = 0;
    while (e.MoveNext()) ++seen;
    EXPECT_EQ(seen, 2);
  }
  t.Add("c", "3");
  EXPECT_EQ(t.Count(), 3);
}

TEST(StringHashTable, AssignFixedSizeAndStreamForm) {
  TStringHashTable t(false, 0, 2.0);
  try {
    t.Assign(nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a nil to a TStringHashTable");
  }
  // A table with no slots cannot be fixed, as it could never take an entry; the first Add below
  // gives it some.
  EXPECT_THROW(t.SetFixedSize(true), std::invalid_argument);
  t.Add("ab", "");
  t.SetFixedSize(true);
  const QByteArray stream = t.SaveToStream();
  // A text is its length in characters as four little-endian bytes, then UTF-16: 4 + 4 bytes for
  // "ab" and 4 for the empty value. The size 12 is given because the literal holds zero bytes.
  EXPECT_EQ(stream, QByteArray("\x02\0\0\0a\0b\0\0\0\0\0", 12));

  TStringHashTable copy(false, 0, 2.0);
  copy.Add("old", "x");
  copy.LoadFromStream(stream);
  EXPECT_EQ(copy.Count(), 1);
  EXPECT_TRUE(copy.Contains("AB"));
  // Seven bytes end in the middle of the "b".
  EXPECT_THROW(copy.LoadFromStream(stream.left(7)), std::runtime_error);

  TStringHashTable fixed(false, 1, 0.5);
  fixed.SetFixedSize(true);
  // A fixed table ignores its threshold, so all ten entries share the single slot.
  for (int i = 0; i < 10; ++i) fixed.Add(QString::number(i), "v");
  EXPECT_EQ(fixed.TableLength(), 1u);
  EXPECT_EQ(fixed.Count(), 10);

  TStringHashTable other(false, 0, 2.0);
  other.Assign(&fixed);
  EXPECT_EQ(other.Count(), 10);
}

}  // namespace hash_table_test
