// Printing a certificate, fresh or from a saved file.
#pragma once

#include <cstdint>

#include "enrolment/src/cert_save.h"
#include "enrolment/src/print_helpers.h"
#include "platform/win/types.h"

namespace ledger {

// PrintCertificate: 1 printed, 0 failed (a job that ends early is aborted).
// The name loses its trailing blanks in the caller's text.
std::int32_t PrintCertificate(win32::HWND owner, PrintHandle* print, std::int32_t pcode,
                              std::int32_t mcode, std::int32_t series, char* name,
                              const char* student_code, std::int32_t n1, std::int32_t n2,
                              char* code);
// PrintOldCertificate: PrintCertificate's result for a valid saved code, else 0.
std::int32_t PrintOldCertificate(win32::HWND owner, CertFileHandle* file_block, PrintHandle* print,
                                 std::int32_t pcode, std::int32_t mcode, std::int32_t series,
                                 const char* data_path, char* name, const char* student_code);

}  // namespace ledger
