// Exports of the lesson times and the code that carries them.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/certcode_new.h"
#include "enrolment/src/lesson_time.h"

using std::int32_t;

LEDGER_EXPORT int32_t cert_num_new(char* code_out, const char* student_code, const char* name,
                                   int32_t pcode, int32_t mcode, int32_t series) {
  return ledger::cert_num_new(code_out, student_code, name, pcode, mcode, series);
}

LEDGER_EXPORT int32_t GetInfoFromTFile(const char* code, int32_t pcode, int32_t mcode,
                                       int32_t* series, int32_t* practice, int32_t* lecture,
                                       int32_t* certification, int32_t* attempts) {
  return ledger::get_info_from_tfile(code, pcode, mcode, series, practice, lecture, certification,
                                     attempts);
}

LEDGER_EXPORT int32_t SetInfoWithParams(const char* code, int32_t pcode, int32_t mcode,
                                        int32_t series, int32_t practice, int32_t lecture,
                                        int32_t certification, int32_t attempts) {
  return ledger::set_info_with_params(code, pcode, mcode, series, practice, lecture, certification,
                                      attempts);
}

LEDGER_EXPORT int32_t InitInfoWithParams(const char* code, int32_t pcode, int32_t mcode,
                                         int32_t series, int32_t practice, int32_t lecture,
                                         int32_t certification, int32_t attempts) {
  return ledger::init_info_with_params(code, pcode, mcode, series, practice, lecture, certification,
                                       attempts);
}

LEDGER_EXPORT int32_t SetInfoWithCertCode(const char* code, const char* cert_code, int32_t pcode,
                                          int32_t mcode, int32_t series) {
  return ledger::set_info_with_cert_code(code, cert_code, pcode, mcode, series);
}

LEDGER_EXPORT int32_t DownloadTInfo(const char* code, const char* directory) {
  return ledger::download_tinfo(code, directory);
}

LEDGER_EXPORT int32_t UploadTInfo(const char* source_directory, const char* target_directory) {
  return ledger::upload_tinfo(source_directory, target_directory);
}
