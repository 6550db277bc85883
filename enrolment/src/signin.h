// The sign-in of the suite: the student's identity, enrolment with a
// professor and class section when the class records are installed, the
// optional user ID, and the series of the student's section.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/types.h"

namespace ledger {

// Results of enroll.
inline constexpr std::int32_t kEnrolled = 0;
inline constexpr std::int32_t kEnrollWriteFailed = 1;
inline constexpr std::int32_t kAlreadyEnrolled = 4;
inline constexpr std::int32_t kEnrollNoneOfTheAbove = 5;

// enroll: enrols a new student (gradebook record, then master record; the
// gradebook record is removed again when the master record cannot be
// written). An existing record is never overwritten.
std::int32_t enroll(const char* name, const char* code, const char* professor, const char* section,
                    const char* master_path, const char* gradebook_path, char* professor_out,
                    char* section_out);

// GetNameNum: -1 refused, 0 without "ENROLL.SW", else the series 0 to 5.
std::int32_t GetNameNum(win32::HWND owner, char* name, char* code, char* data_path,
                        std::int32_t pcode);

}  // namespace ledger
