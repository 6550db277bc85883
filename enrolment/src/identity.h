// Where the sign-in gets the student's identity: the library's sign-in
// dialog "Marlowick", asking for first name, last name and student code, or
// (with user IDs on) a user ID and password of a returning student.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace ledger {

inline constexpr std::size_t kIdentityNameMax = 38;
inline constexpr std::size_t kIdentityCodeMax = 34;

struct Identity {
  std::string name;  // first name first
  std::string code;
  std::string data_path;  // the current directory with a trailing backslash
  bool by_user_id = false;
};

// The message for entries that cannot be used, or empty when they can.
std::string check_identity_entries(std::string_view first, std::string_view last,
                                   std::string_view code);

// A name written first name first, turned into the records' form
// "Last, First"; the records keep every name so.
std::string name_as_enrolled(std::string_view first_name_first);
// A record's name ("Last, First") turned first name first, as the student
// is signed in.
std::string name_as_signed_in(std::string_view record_name);
// Whether a name typed first name first is the name a record holds, without
// regard to letter case or to runs of blanks.
bool is_enrolled_name(std::string_view typed, std::string_view record_name);

// Shows the sign-in dialog until the student gives a usable identity or
// cancels (false). user_ids: the sign-in by user ID is offered.
bool ask_identity(win32::HWND owner, bool user_ids, Identity* identity);

// The sign-in dialog's layout: without user IDs the user-ID part is hidden
// and the OK and Cancel buttons take its place, the dialog as much shorter.
void fit_identity_dialog(win32::HWND dialog, bool user_ids);

win32::INT_PTR IdentityCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

}  // namespace ledger
