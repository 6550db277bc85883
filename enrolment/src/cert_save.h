// Saved certificate files ("<number>.sav") and the certificate file dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace ledger {

struct CertFileBlock;  // the certificate file dialog's block
using CertFileHandle = CertFileBlock*;

inline constexpr int kCertFilePathSize = 260;

// The bytes of a saved certificate file for a code (zeros already replaced
// by the zero letter), line ends as the file stores them.
std::string saved_cert_bytes(std::string_view code);
// The code of a saved certificate file's bytes, or nothing when they are
// too short.
std::optional<std::string> read_saved_cert_bytes(std::string_view bytes);

// Whether a saved code belongs to the number, as printing an old
// certificate checks it:
// a checked code with that number, or plain digits reading as it.
bool saved_code_matches(std::string_view code, std::int32_t number);

// GetCertFile: the save (save != 0) or open dialog for the certificate file;
// 1 and the chosen path in file (260 bytes), 0 when cancelled, -1 when the
// data path and the file name do not fit 260 characters (file then holds
// as much of the path as fits, for the caller's "Could not open" message).
std::int32_t GetCertFile(win32::HWND owner, CertFileHandle* block, std::int32_t pcode,
                         std::int32_t mcode, const char* data_path, char* file, std::int32_t save);
void free_cert_file_block(CertFileHandle* block);

// Whether a chosen path lies on a removable drive (judged from its drive
// letter: A: and B:, or the letters MARLOWICK_REMOVABLE_DRIVES lists).
bool is_removable_drive(std::string_view path);

// SaveCertificate: 1 saved, 0 cancelled or failed. Zeros of code become the
// zero letter (in the caller's text).
std::int32_t SaveCertificate(win32::HWND owner, std::int32_t pcode, std::int32_t mcode,
                             std::int32_t series, const char* data_path, const char* name,
                             std::int32_t n1, std::int32_t n2, char* code);

}  // namespace ledger
