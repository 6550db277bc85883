// The catalogue's operations as the library exports them: lookups with
// caller-owned output buffers, product detection by switch files, the
// version rule and the module-list check.
#pragma once

#include <cstdint>

namespace ledger {

// Room of the outputs: the title 100 bytes; module names 100 bytes; the
// saved-certificate file name 16 bytes; display names 100 bytes.
inline constexpr int kTitleRoom = 100;
inline constexpr int kModuleNameRoom = 100;
inline constexpr int kCertFileNameRoom = 16;

std::int32_t get_prod_name(std::int32_t pcode, char* title);
std::int32_t get_module_strings(std::int32_t pcode, std::int32_t mcode, char* name,
                                char* second_name, char* cert_file);
std::int32_t get_mod_disp_names(std::int32_t pcode, std::int32_t m, char* short_name,
                                char* long_name, std::int32_t by_code);
std::int32_t get_num_modules(std::int32_t pcode);
std::uint8_t get_mod_code(std::int32_t pcode, std::int32_t index);
std::int32_t get_mod_idx(std::int32_t pcode, std::int32_t mcode);
std::int32_t GetPcodeFromPname(std::int32_t* pcode, const char* text);
std::int32_t GetProductNew(std::int32_t* pcode, const char* text);
std::int32_t GetProduct(std::int32_t* pcode);
std::int32_t SetVerModules(const char* abbreviation, const char* directory);
std::int32_t GetNumVersions(const char* abbreviation);
std::int32_t PrintWholeModuleList(const char* path, std::int32_t pcode);

}  // namespace ledger
