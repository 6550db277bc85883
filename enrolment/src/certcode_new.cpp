// The certification code of a student: the number with the student's lesson
// times for the module and the check character.
#include "enrolment/src/certcode_new.h"

#include <cstring>

#include "enrolment/src/certcode.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/lesson_time.h"
#include "enrolment/src/trace_notice.h"
#include "platform/base/text.h"

namespace ledger {

std::int32_t cert_num_new(char* code_out, const char* student_code, const char* name,
                          std::int32_t pcode, std::int32_t mcode, std::int32_t series) {
  const std::int32_t number = cert_num(name, static_cast<std::uint8_t>(pcode & 0xFF),
                                       static_cast<std::uint8_t>(mcode & 0xFF), series);
  if (number == -1) {
    show_notice("cert_num failed!", "Error", NoticeIcon::Exclamation);
    return -1;
  }
  std::int32_t practice = 0, lecture = 0, certification = 0, attempts = 0;
  std::string code;
  if (get_info_from_tfile(student_code, pcode, mcode, nullptr, &practice, &lecture, &certification,
                          &attempts) != 1) {
    show_notice("Can't read the time information!", "warning", NoticeIcon::Exclamation);
    code = cert_digits(number);
  } else {
    code = make_cert_code(number, {practice, lecture, certification, attempts});
  }
  if (code_out != nullptr)
    platform::text::copyBounded(code_out, static_cast<std::size_t>(kCertCodeBufferSize), code);
  return number;
}

}  // namespace ledger
