// Registering a certification in the student's gradebook record.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace ledger {

// What a certificate slot allows.
enum class SlotAction {
  Register,    // 0, or bit 28 set: write today's date
  Barred,      // bit 29 set (also with bit 28)
  Registered,  // holds a date: registered before
};
SlotAction slot_action(std::uint32_t slot);
// The date a printed certificate shows from a slot: the slot's date, or -1
// for a slot that is 0 or has bit 28 or 29 set.
std::int32_t slot_print_date(std::uint32_t slot);

// Reads the student's certificate slot for a series and module, showing
// "Cannot access master record!" or "Cannot access gradebook record!" when a
// record cannot be read. True with the slot and the gradebook path.
bool read_cert_slot(win32::HWND owner, const char* student_code, std::int32_t series,
                    std::int32_t module_index, std::uint32_t* slot, char* gradebook_path);

// register_cert_code: with "ENROLL.SW" present, records today's date in the
// student's slot (read, change and write in one exclusive open of the
// gradebook) and shows the result.
void register_cert_code(win32::HWND owner, std::int32_t pcode, std::int32_t mcode,
                        std::int32_t series, const char* name, const char* student_code);
// cert_code_registered: 1 when the last register_cert_code of this process
// left the certification registered (now, before, or barred, or without
// enrolment nothing to register), 0 when it could not be recorded (the
// records were busy, could not be read or written): the caller may offer it
// again later.
std::int32_t cert_code_registered();
// SetEnroll_SWfile: writes the change marker beside a gradebook; 1 written.
std::int32_t SetEnroll_SWfile(const char* gradebook_path, const char* unused);

win32::INT_PTR RegCertResultCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                                win32::LPARAM lParam);

}  // namespace ledger
