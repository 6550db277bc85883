/*
 * Turns an instructor password into a fixed-length text entry, checks a typed password against
 * such an entry, and reads and writes entries at their places in the password file. Creating and
 * verifying both go through password_entry, so a check is a fresh derivation with the stored salt
 * followed by a comparison of texts. The reader and the writer share entry_offset and so agree on
 * where an instructor's entry lies. Nothing is kept between calls: the file is opened and closed
 * each time.
 */
#include "enrolment/src/password.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "enrolment/src/filecovers.h"
#include "platform/base/sharedfile.h"

namespace ledger {
namespace {

// 64 printable characters, none of them NUL or blank.
constexpr char kEntryAlphabet[] =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// sizeof counts the closing NUL too, so 65 means that a six-bit value, 0 to 63, indexes a real
// character.
static_assert(sizeof(kEntryAlphabet) == 65);

constexpr int kIterations = 10000;
constexpr std::size_t kKeyChars = kPasswordEntryText - kPasswordSaltChars;  // 16 characters
// 12 bytes are 96 bits, exactly 16 characters of six bits, so encode has no bits left over.
constexpr std::size_t kKeyBytes = kKeyChars * 6 / 8;                        // 12 bytes
// Kept apart from keys made for other purposes with the same password.
constexpr char kEntryContext[] = "classledger instructor password";

// Six bits a character, most significant first.
std::string encode(const QByteArray& bytes, std::size_t chars) {
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : bytes) {
    // The unsigned cast keeps a negative char from spreading its sign over the bits already
    // gathered. Used bits are not cleared, as the mask below cuts them off: a first byte 0xFF
    // gives index 63, 'z', and leaves two bits for the next character.
    acc = (acc << 8) | static_cast<unsigned char>(c);
    bits += 8;
    while (bits >= 6 && out.size() < chars) {
      bits -= 6;
      out += kEntryAlphabet[(acc >> bits) & 63u];
    }
  }
  return out;
}

// strchr also finds the closing NUL of the alphabet, so NUL has to be ruled out first.
bool in_alphabet(char c) { return c != '\0' && std::strchr(kEntryAlphabet, c) != nullptr; }

std::string counted(std::string_view password) {
  return std::string(password.substr(0, std::min(password.size(), kPasswordMax)));
}

// Gathers the differences of all characters instead of stopping at the first, so the work does not
// depend on where two texts of equal length differ.
bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

long entry_offset(std::int32_t instructor) {
  // For instructor 2 this is 150 + 171 * 2 = 492; numbering starts at 0.
  return static_cast<long>(kPasswordEntryOffset) +
         static_cast<long>(kPasswordRecordSize) * static_cast<long>(instructor);
}

std::int32_t write_entry(const char* file, const char* entry, std::int32_t instructor) {
  // A negative number must be refused here: instructor -1 would give the offset 150 - 171 = -21.
  if (file == nullptr || entry == nullptr || *file == '\0' || instructor < 0) return 0;
  // The password file lies in the shared class folder: a link planted under
  // its name is not followed.
  const int fd = platform::openRegularFile(native_path(file), O_RDWR);
  if (fd < 0) return 0;
  char bytes[kPasswordEntrySize] = {};
  // At most 20 characters are copied into the zeroed buffer, so its last byte stays NUL and a
  // shorter entry is padded.
  std::memcpy(bytes, entry, strnlen(entry, kPasswordEntryText));
  bool ok = ::pwrite(fd, bytes, kPasswordEntrySize, entry_offset(instructor)) ==
            static_cast<ssize_t>(kPasswordEntrySize);
  // close stands first in the expression so that it runs even after a failed write; its own
  // failure also makes the result 0.
  ok = ::close(fd) == 0 && ok;
  return ok ? 1 : 0;
}

}  // namespace

std::string default_instructor_password() {
  const char* set = std::getenv("MARLOWICK_DEFAULT_PASSWORD");
  return counted(set != nullptr && *set != '\0' ? std::string_view(set) : "marigold");
}

std::string new_password_salt() {
  std::string salt;
  auto* random = QRandomGenerator::system();
  for (std::size_t i = 0; i < kPasswordSaltChars; ++i) salt += kEntryAlphabet[random->bounded(64)];
  return salt;
}

QByteArray pbkdf2_sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                         int length) {
  QByteArray key;
  QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password);
  for (quint32 block = 1; key.size() < length; ++block) {
    QByteArray counter(4, '\0');
    counter[0] = static_cast<char>(block >> 24);
    counter[1] = static_cast<char>(block >> 16);
    counter[2] = static_cast<char>(block >> 8);
    counter[3] = static_cast<char>(block);
    // Clears the message but keeps the password as the key, so one object serves each round.
    hmac.reset();
    hmac.addData(salt);
    hmac.addData(counter);
    QByteArray u = hmac.result();
    QByteArray t = u;
    // Starts at 1 because the first round is already in t; 10000 iterations make 9999 passes here.
    for (int i = 1; i < iterations; ++i) {
      hmac.reset();
      hmac.addData(u);
      u = hmac.result();
      for (qsizetype k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
    }
    key += t;
  }
  return key.left(length);
}

std::string password_entry(std::string_view password, std::string_view salt) {
  const std::string pw = counted(password);
  // The salt goes in as its printable characters, not decoded to bits, with the context text after
  // it.
  QByteArray salt_bytes(salt.data(), static_cast<qsizetype>(salt.size()));
  salt_bytes += kEntryContext;
  const QByteArray key = pbkdf2_sha256(QByteArray(pw.data(), static_cast<qsizetype>(pw.size())),
                                       salt_bytes, kIterations, static_cast<int>(kKeyBytes));
  return std::string(salt) + encode(key, kKeyChars);
}

char* create_pw(const char* password, char* entry) {
  if (entry == nullptr) return entry;
  const std::string made = password_entry(password ? password : "", new_password_salt());
  std::memcpy(entry, made.data(), kPasswordEntryText);
  entry[kPasswordEntryText] = '\0';
  return entry;
}

std::int32_t verify_pw(const char* password, const char* entry) {
  if (password == nullptr || entry == nullptr) return 0;
  // Looks at no more than 20 bytes, so entry need not end in a NUL. A zeroed record has length 0
  // and is refused.
  const std::string_view stored(entry, strnlen(entry, kPasswordEntryText));
  if (stored.size() != kPasswordEntryText) return 0;
  for (char c : stored.substr(0, kPasswordSaltChars))
    if (!in_alphabet(c)) return 0;
  const std::string made = password_entry(password, stored.substr(0, kPasswordSaltChars));
  return same_text(made, stored) ? 1 : 0;
}

std::int32_t init_pw(const char* file, const char* entry, std::int32_t instructor) {
  return write_entry(file, entry, instructor);
}

std::int32_t set_pw(const char* file, const char* entry, std::int32_t instructor) {
  return write_entry(file, entry, instructor);
}

char* get_pw(const char* file, char* entry, std::int32_t instructor) {
  if (file == nullptr || entry == nullptr || *file == '\0' || instructor < 0) return nullptr;
  FILE* f = std::fopen(native_path(file).c_str(), "rb");
  if (f == nullptr) return nullptr;
  char bytes[kPasswordEntrySize] = {};
  // A file that ends before the whole entry gives a short read and thus null, with the caller's
  // buffer untouched.
  const bool ok = std::fseek(f, entry_offset(instructor), SEEK_SET) == 0 &&
                  std::fread(bytes, 1, kPasswordEntrySize, f) == kPasswordEntrySize;
  std::fclose(f);
  if (!ok) return nullptr;
  std::memcpy(entry, bytes, kPasswordEntryText);
  entry[kPasswordEntryText] = '\0';
  return entry;
}

std::int32_t reset_pw_new(const char* file, std::int32_t instructor) {
  char entry[kPasswordEntrySize];
  // Each reset draws its own salt, so the stored text normally differs although the password is
  // the same.
  create_pw(default_instructor_password().c_str(), entry);
  return set_pw(file, entry, instructor);
}

}  // namespace ledger
