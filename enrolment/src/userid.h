// The student's optional user ID (up to 6 characters) and password (up to 8),
// kept in the MasterRecord. User IDs are unique in the master file. The
// password is kept as a salted key of 10 printable characters; a field of 8
// characters or fewer is a password the instructor's program wrote as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace ledger {

inline constexpr std::size_t kUserIdMax = 6;
inline constexpr std::size_t kUserPasswordMax = 8;
inline constexpr std::size_t kStoredPasswordLength = 10;

// The user-ID switch: 1 or 2 on, 3 off.
inline constexpr std::int32_t kUserIdOff = 3;
std::int32_t user_id_switch();
inline bool user_ids_on() { return user_id_switch() != kUserIdOff; }

// The password field's text for a password (a new salt each time).
std::string stored_user_password(std::string_view password);
// Whether a password matches a stored field (an empty field matches nothing).
bool user_password_matches(std::string_view stored, std::string_view password);

// Find by user ID (exact): 1 found (code copied when code_out is not null),
// 0 not found or the master file unreadable. A given password must match
// the found record; a null user ID gives 0.
std::int32_t find_user_id(char* code_out, const char* user_id, const char* password);

// The MasterRecord (156 bytes) of a user ID whose password matches; false
// when there is none or the master file cannot be read.
bool find_user_record(const char* user_id, const char* password, unsigned char* master);

// Writes the user ID and password fields of the student's MasterRecord
// (one exclusive open; the rest of the record is kept as the file has it).
bool store_user_fields(const char* master_path, const unsigned char* master);

// The user ID made from "Last, First": first letter of the first name and
// up to five letters of the last name.
std::string make_user_id(std::string_view last_first_name);

// Offer a user ID: -1 declined, 0 entry cancelled, 1 new unique user ID and
// password in the record (not saved).
std::int32_t offer_user_id(win32::HWND owner, unsigned char* master, std::int32_t pcode);
// Asks for the password of the student's record until it is given right (1)
// or the student cancels (0).
std::int32_t ask_user_password(win32::HWND owner, const unsigned char* master);
// Change the user ID of a student whose password the sign-in has checked:
// 0 cancelled or a save failed (old values back in record and file), 1 new
// values in the record (the caller saves it).
std::int32_t change_user_id(win32::HWND owner, unsigned char* master, const char* master_path,
                            std::int32_t pcode);
// "IDD_CHANGE_IDPW": 1 Continue, 0 Cancel, 2 change.
std::int32_t ask_continue_or_change(win32::HWND owner, const unsigned char* master,
                                    std::int32_t pcode);

win32::INT_PTR PromptForIDPWCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR PromptChangeIDPWCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::INT_PTR ChangeIDPWCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::LRESULT IDPWNewEditProc(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

}  // namespace ledger
