// Lesson times: per student and module the practice, lecture and
// certification times (minutes), the certification attempts and their
// series, kept in a record file of TimeInfoRecords keyed by the student
// code: "TADDIN" beside the master file when the class records are
// installed ("enroll.sw" present), otherwise "DTADDIN" in the current
// directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ledger {

// The time file, or nothing when it cannot be found.
std::optional<std::string> time_file_path();

// GetInfoFromTFile: 1 and the stored values (all 0 for a student without a
// record), or 0 on failure. Every output may be null.
std::int32_t get_info_from_tfile(const char* code, std::int32_t pcode, std::int32_t mcode,
                                 std::int32_t* series, std::int32_t* practice,
                                 std::int32_t* lecture, std::int32_t* certification,
                                 std::int32_t* attempts);
// SetInfoWithParams: adds to what is stored; InitInfoWithParams replaces it.
// Both hold the values to their limits. 1 stored, 0 failure.
std::int32_t set_info_with_params(const char* code, std::int32_t pcode, std::int32_t mcode,
                                  std::int32_t series, std::int32_t practice, std::int32_t lecture,
                                  std::int32_t certification, std::int32_t attempts);
std::int32_t init_info_with_params(const char* code, std::int32_t pcode, std::int32_t mcode,
                                   std::int32_t series, std::int32_t practice, std::int32_t lecture,
                                   std::int32_t certification, std::int32_t attempts);
// SetInfoWithCertCode: adds the times a certification code carries.
std::int32_t set_info_with_cert_code(const char* code, const char* cert_code, std::int32_t pcode,
                                     std::int32_t mcode, std::int32_t series);
// DownloadTInfo: the student's record alone into "<dir>\DTADDIN".
std::int32_t download_tinfo(const char* code, const char* directory);
// UploadTInfo: merges the first record of "<source>\DTADDIN" into
// "<target>\DTADDIN".
std::int32_t upload_tinfo(const char* source_directory, const char* target_directory);

}  // namespace ledger
