// cert_num_new: the certification code of the signed-in student.
#pragma once

#include <cstdint>

namespace ledger {

// Writes the code (room for 20 characters) and returns the number, or -1
// when the module is not in the catalogue (the code is then left as it was;
// the user is told). When the lesson times cannot be read the code is the
// digits alone, without time or check characters.
std::int32_t cert_num_new(char* code_out, const char* student_code, const char* name,
                          std::int32_t pcode, std::int32_t mcode, std::int32_t series);

}  // namespace ledger
