// Instructor password entries and the password file.
//
// An entry is 21 bytes: 20 printable characters and a NUL. The first four
// characters carry a random salt; the other sixteen are a PBKDF2-HMAC-SHA256 key
// of the password and that salt, both written in a 64-character printable
// alphabet. An entry never holds a NUL before its last byte, so entries
// compare as texts. The password file holds one 171-byte record per
// instructor: the 150-byte path record, then the 21-byte entry.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace ledger {

inline constexpr std::size_t kPasswordEntrySize = 21;
inline constexpr std::size_t kPasswordEntryText = 20;
inline constexpr std::size_t kPasswordSaltChars = 4;
inline constexpr std::size_t kPasswordMax = 8;  // characters that count
inline constexpr std::size_t kPasswordRecordSize = 171;
inline constexpr std::size_t kPasswordEntryOffset = 150;

// The default instructor password: MARLOWICK_DEFAULT_PASSWORD when set,
// otherwise "marigold" (first 8 characters count).
std::string default_instructor_password();

// The entry of a password with a given salt (kPasswordSaltChars printable
// characters of the entry alphabet); the same password and salt give the
// same entry.
std::string password_entry(std::string_view password, std::string_view salt);
// PBKDF2 with HMAC-SHA256 (RFC 8018).
QByteArray pbkdf2_sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                         int length);
// A new random salt.
std::string new_password_salt();

// create_pw: a new entry (new salt) for the password, written into entry
// (21 bytes). Returns entry.
char* create_pw(const char* password, char* entry);
// verify_pw: 1 when the password gives the stored entry with its salt.
std::int32_t verify_pw(const char* password, const char* entry);
// init_pw / set_pw: write an entry at the instructor's place of an existing
// password file; 1 written, 0 not.
std::int32_t init_pw(const char* file, const char* entry, std::int32_t instructor);
std::int32_t set_pw(const char* file, const char* entry, std::int32_t instructor);
// get_pw: reads the entry (21 bytes) into entry; entry, or null.
char* get_pw(const char* file, char* entry, std::int32_t instructor);
// reset_pw_new: stores an entry of the default password; 1 stored, 0 not.
std::int32_t reset_pw_new(const char* file, std::int32_t instructor);

// The two password dialogs. enter_pw_new: 1 right password, 2 cancelled.
// change_pw_new: 1 changed, 2 cancelled, 3 no password file given.
std::int32_t enter_pw_new(win32::HWND owner, const char* file, std::int32_t unused,
                          std::int32_t instructor);
std::int32_t change_pw_new(win32::HWND owner, const char* file, std::int32_t instructor);
win32::INT_PTR pwDlgProc(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                         win32::LPARAM lParam);
win32::INT_PTR ChangepwDlgProc(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                               win32::LPARAM lParam);

}  // namespace ledger
