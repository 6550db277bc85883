/*
 * Looks up, checks and writes the user ID and password fields of the master file's records.
 * Lookups walk the file through each_master_record, which unscrambles each record into one reused
 * buffer, so find_user_record copies the match out and find_user_id takes the code from that copy.
 * stored_user_password builds a salted key, and user_password_matches rebuilds it from the salt at
 * the front of the stored text.
 */
#include "enrolment/src/userid.h"

#include <cstring>
#include <vector>

#include "enrolment/src/datapaths.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/password.h"
#include "enrolment/src/record_access.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/textfile.h"
#include "platform/base/paths.h"

namespace ledger {
namespace {

constexpr std::size_t kSaltOfField = 2;

std::string_view field(const unsigned char* master, std::size_t offset, std::size_t width) {
  return record_text(std::span<const unsigned char>(master, kMasterRecordSize), offset, width);
}

// Calls visit for each MasterRecord of the master file in file order until
// it returns true; false when the file cannot be read. The file is opened as
// every record operation opens it, so a change a killed writer left half done
// is rolled back first and a file whose count disagrees with its length is
// refused rather than read.
template <class Visit>
bool each_master_record(Visit visit) {
  char master_path[kPathOutSize] = {};
  get_mfile_path(master_path);
  std::int32_t status = kRecFound;
  RecordAccess file(master_path, platform::ShareAccess::Read, kMasterRecordSize, &status);
  if (status != kRecFound) return false;
  unsigned char plain[kMasterRecordSize];
  return file.scan(0, [&](std::uint32_t, const unsigned char* scrambled) {
    decr_data(kRecordKeyPhrase, scrambled, plain, kMasterRecordSize);
    // The scan goes on while its callback returns true, the reverse of visit, hence the negation.
    return !visit(plain);
  });
}

}  // namespace

std::int32_t user_id_switch() {
  // Both switch files must exist; the content of userid.sw then chooses between 1 and 2.
  if (faraccess("enroll.sw", 0) != 0 || faraccess("userid.sw", 0) != 0) return kUserIdOff;
  TextFile* file = wfopen1("userid.sw", "r");
  if (file == nullptr) return kUserIdOff;
  char line[30] = {};
  const std::int32_t n = wfgets1(line, 29, file);
  wfclose1(file);
  // Only a first line starting with '0' gives 1; an empty file or any other text gives 2.
  return n > 0 && line[0] == '0' ? 1 : 2;
}

std::string stored_user_password(std::string_view password) {
  const std::string salt = new_password_salt().substr(0, kSaltOfField);
  // The password is cut to 8 characters here and again when a key is checked, so both sides must
  // use the same limit.
  return password_entry(password.substr(0, kUserPasswordMax), salt)
      .substr(0, kStoredPasswordLength);
}

bool user_password_matches(std::string_view stored, std::string_view password) {
  if (stored.empty()) return false;
  // The length tells the two forms apart: 10 characters are a key, up to 8 a plain password, and 9
  // match nothing. A typed "abcdefghij" matches the key of "abcdefgh", but not the plain text
  // "abcdefgh", which is compared whole.
  if (stored.size() == kStoredPasswordLength) {
    const std::string made =
        password_entry(password.substr(0, kUserPasswordMax), stored.substr(0, kSaltOfField))
            .substr(0, kStoredPasswordLength);
    // Differences are gathered over the whole key, without stopping at the first one.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < made.size(); ++i)
      diff |= static_cast<unsigned char>(made[i] ^ stored[i]);
    return diff == 0;
  }
  // A password the instructor's program wrote as it is.
  return stored.size() <= kUserPasswordMax && stored == password;
}

bool find_user_record(const char* user_id, const char* password, unsigned char* master) {
  if (user_id == nullptr) return false;
  const std::string_view wanted(user_id);
  bool found = false;
  each_master_record([&](const unsigned char* record) {
    // An empty ID is refused because a record without a user ID has an empty field and would match
    // it.
    if (field(record, kMasterUserIdOffset, kMasterUserIdSize) != wanted || wanted.empty())
      return false;
    found =
        password == nullptr ||
        user_password_matches(field(record, kMasterPasswordOffset, kMasterPasswordSize), password);
    if (found && master != nullptr) std::memcpy(master, record, kMasterRecordSize);
    return true;  // the first record with the user ID decides
  });
  return found;
}

std::int32_t find_user_id(char* code_out, const char* user_id, const char* password) {
  unsigned char master[kMasterRecordSize] = {};
  if (!find_user_record(user_id, password, master)) return 0;
  if (code_out != nullptr) {
    const std::string_view code = field(master, kCodeOffset, kCodeSize);
    // code_out needs room for kCodeSize + 1 bytes, as a code may fill its whole field.
    std::memcpy(code_out, code.data(), code.size());
    code_out[code.size()] = '\0';
  }
  return 1;
}

bool store_user_fields(const char* master_path, const unsigned char* master) {
  std::vector<unsigned char> record(master, master + kMasterRecordSize);
  const std::int32_t result =
      update_rec(record.data(), master_path, kMasterRecordSize, [&](unsigned char* bytes) {
        // One copy covers both fields, which relies on the password field directly following the
        // user ID.
        std::memcpy(bytes + kMasterUserIdOffset, master + kMasterUserIdOffset,
                    kMasterUserIdSize + kMasterPasswordSize);
        return true;
      });
  return result == kRecFound;
}

std::string make_user_id(std::string_view name) {
  // "Washington, George" gives "GWashi", 6 characters and so within kUserIdMax. Without a comma
  // the whole name counts as the last name: "Washington" gives "Washi".
  const auto comma = name.find(',');
  std::string_view last = name.substr(0, comma);
  std::string_view first;
  if (comma != std::string_view::npos) {
    first = name.substr(comma + 1);
    while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
  }
  std::string id;
  if (!first.empty()) id += first.front();
  id += last.substr(0, 5);
  return id;
}

}  // namespace ledger
