// The configuration-record interface: fixed answers. The functions take
// their arguments and return a constant; Get_Strings writes three fixed texts.
#include <cstdint>
#include <cstring>

#include "enrolment/exports/exports_api.h"

LEDGER_EXPORT std::int32_t Get_NumCfg_Files(void*) { return 0; }
LEDGER_EXPORT std::int32_t Get_Config_Files(void*, void*, void*) { return 0; }
LEDGER_EXPORT std::uint8_t Generate_Config_Id(void*, void*, void*) { return 0; }
LEDGER_EXPORT std::uint8_t Get_Config_Id(void*) { return 0; }
LEDGER_EXPORT std::int32_t Write_Config_Rec(void*, void*) { return 0; }
LEDGER_EXPORT std::int32_t Read_Config_Rec(void*, void*, void*) { return 0; }
LEDGER_EXPORT std::int32_t Get_Config_Rec(void*, void*, void*, void*, void*, void*, void*, void*) {
  return 0;
}
LEDGER_EXPORT std::int32_t Search_Config_Rec(void*, void*) { return -1; }
LEDGER_EXPORT std::int32_t DownLoadCfgFiles(void*, void*, void*) { return 0; }

LEDGER_EXPORT std::int32_t Get_Strings(void*, char* buffer, void*, void*, std::int32_t stride) {
  if (buffer == nullptr) return 3;
  std::memcpy(buffer, "aaa", 4);
  std::memcpy(buffer + stride + 6, "bbb", 4);
  std::memcpy(buffer + 2 * static_cast<std::intptr_t>(stride) + 12, "ccc", 4);
  return 3;
}

LEDGER_EXPORT LedgerResult ConfigSelectCmd(LedgerHandle, std::uint32_t, LedgerWParam,
                                           LedgerLParam) {
  return 1;
}
