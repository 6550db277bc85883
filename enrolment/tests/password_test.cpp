#include "enrolment/src/password.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "enrolment/tests/filecovers_scratch.h"

namespace password_test {

using namespace ledger;

TEST(PasswordEntry, Pbkdf2ReferenceVector) {
  // RFC 7914, section 11: PBKDF2-HMAC-SHA256, "passwd", "salt", 1 iteration, 64 bytes.
  EXPECT_EQ(pbkdf2_sha256("passwd", "salt", 1, 64).toHex(),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

TEST(PasswordEntry, RoundTripWithItsOwnSalt) {
  char entry[kPasswordEntrySize];
  ASSERT_EQ(create_pw("marigold", entry), entry);
  EXPECT_EQ(std::strlen(entry), kPasswordEntryText);
  for (std::size_t i = 0; i < kPasswordEntryText; ++i)
    EXPECT_GT(static_cast<unsigned char>(entry[i]), 32) << i;
  EXPECT_EQ(verify_pw("marigold", entry), 1);
  EXPECT_EQ(verify_pw("Marigold", entry), 0);  // letter case counts
  EXPECT_EQ(verify_pw("marigol", entry), 0);
  EXPECT_EQ(verify_pw("", entry), 0);
}

TEST(PasswordEntry, NewSaltEveryTimeAndOnlyEightCharactersCount) {
  char a[kPasswordEntrySize], b[kPasswordEntrySize];
  create_pw("secret12", a);
  create_pw("secret12", b);
  EXPECT_STRNE(a, b);  // different salts (the chance of equal random salts is negligible)
  EXPECT_EQ(verify_pw("secret12", b), 1);
  EXPECT_EQ(verify_pw("secret12-and-more", a), 1);
  EXPECT_EQ(password_entry("pw", "abcd"), password_entry("pw", "abcd"));
  EXPECT_NE(password_entry("pw", "abcd"), password_entry("pw", "abce"));
}

TEST(PasswordEntry, DamagedEntriesAreRefused) {
  char entry[kPasswordEntrySize];
  create_pw("marigold", entry);
  std::string changed(entry);
  changed[10] = changed[10] == 'A' ? 'B' : 'A';
  EXPECT_EQ(verify_pw("marigold", changed.c_str()), 0);
  EXPECT_EQ(verify_pw("marigold", "short"), 0);
  EXPECT_EQ(verify_pw(nullptr, entry), 0);
  EXPECT_EQ(verify_pw("marigold", nullptr), 0);
}

class PasswordFile : public scratch::Folder {};

TEST_F(PasswordFile, EntriesLieAtTheirInstructorsPlace) {
  // Two instructors: 2 x 171 bytes of path records and entries.
  scratch::write_file(root() / "pw.prd", std::string(2 * kPasswordRecordSize, 'x'));
  char first[kPasswordEntrySize], second[kPasswordEntrySize], read[kPasswordEntrySize];
  create_pw("alpha", first);
  create_pw("beta", second);
  EXPECT_EQ(init_pw("pw.prd", first, 0), 1);
  EXPECT_EQ(set_pw("pw.prd", second, 1), 1);
  const std::string bytes = scratch::read_file(root() / "pw.prd");
  ASSERT_EQ(bytes.size(), 2 * kPasswordRecordSize);
  EXPECT_EQ(bytes.substr(kPasswordEntryOffset, kPasswordEntryText), first);
  EXPECT_EQ(bytes[kPasswordEntryOffset + kPasswordEntryText], '\0');
  EXPECT_EQ(bytes.substr(kPasswordRecordSize + kPasswordEntryOffset, kPasswordEntryText), second);
  EXPECT_EQ(bytes.substr(0, kPasswordEntryOffset),
            std::string(kPasswordEntryOffset, 'x'));  // path record kept

  ASSERT_EQ(get_pw("pw.prd", read, 1), read);
  EXPECT_EQ(verify_pw("beta", read), 1);
  EXPECT_EQ(get_pw("pw.prd", read, 2), nullptr);  // beyond the end
  EXPECT_EQ(get_pw("missing.prd", read, 0), nullptr);
  EXPECT_EQ(set_pw("missing.prd", first, 0), 0);  // never created
  EXPECT_FALSE(std::filesystem::exists(root() / "missing.prd"));
}

TEST_F(PasswordFile, ResetStoresTheDefaultSetting) {
  scratch::write_file(root() / "pw.prd", std::string(kPasswordRecordSize, 'x'));
  char entry[kPasswordEntrySize];
  ::unsetenv("MARLOWICK_DEFAULT_PASSWORD");
  EXPECT_EQ(default_instructor_password(), "marigold");
  EXPECT_EQ(reset_pw_new("pw.prd", 0), 1);
  ASSERT_NE(get_pw("pw.prd", entry, 0), nullptr);
  EXPECT_EQ(verify_pw("marigold", entry), 1);

  ::setenv("MARLOWICK_DEFAULT_PASSWORD", "tulip", 1);
  EXPECT_EQ(reset_pw_new("pw.prd", 0), 1);
  ASSERT_NE(get_pw("pw.prd", entry, 0), nullptr);
  EXPECT_EQ(verify_pw("tulip", entry), 1);
  EXPECT_EQ(verify_pw("marigold", entry), 0);
  ::unsetenv("MARLOWICK_DEFAULT_PASSWORD");
}

}  // namespace password_test
