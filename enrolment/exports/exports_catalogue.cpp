// Exports of the product and module catalogue.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/catalogue_ops.h"

LEDGER_EXPORT std::int32_t get_prod_name(std::int32_t pcode, char* title) {
  return ledger::get_prod_name(pcode, title);
}
LEDGER_EXPORT std::int32_t get_module_strings(std::int32_t pcode, std::int32_t mcode, char* name,
                                              char* second_name, char* cert_file) {
  return ledger::get_module_strings(pcode, mcode, name, second_name, cert_file);
}
LEDGER_EXPORT std::int32_t get_mod_disp_names(std::int32_t pcode, std::int32_t m, char* short_name,
                                              char* long_name, std::int32_t by_code) {
  return ledger::get_mod_disp_names(pcode, m, short_name, long_name, by_code);
}
LEDGER_EXPORT std::int32_t get_num_modules(std::int32_t pcode) {
  return ledger::get_num_modules(pcode);
}
LEDGER_EXPORT std::uint8_t get_mod_code(std::int32_t pcode, std::int32_t index) {
  return ledger::get_mod_code(pcode, index);
}
LEDGER_EXPORT std::int32_t get_mod_idx(std::int32_t pcode, std::int32_t mcode) {
  return ledger::get_mod_idx(pcode, mcode);
}
LEDGER_EXPORT std::int32_t GetPcodeFromPname(std::int32_t* pcode, const char* text) {
  return ledger::GetPcodeFromPname(pcode, text);
}
LEDGER_EXPORT std::int32_t GetProductNew(std::int32_t* pcode, const char* text) {
  return ledger::GetProductNew(pcode, text);
}
LEDGER_EXPORT std::int32_t GetProduct(std::int32_t* pcode) { return ledger::GetProduct(pcode); }
LEDGER_EXPORT std::int32_t SetVerModules(const char* abbreviation, const char* directory) {
  return ledger::SetVerModules(abbreviation, directory);
}
LEDGER_EXPORT std::int32_t GetNumVersions(const char* abbreviation) {
  return ledger::GetNumVersions(abbreviation);
}
LEDGER_EXPORT std::int32_t PrintWholeModuleList(const char* path, std::int32_t pcode) {
  return ledger::PrintWholeModuleList(path, pcode);
}
