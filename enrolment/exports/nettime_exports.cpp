// Exports of the network time.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/nettime.h"

LEDGER_EXPORT std::int32_t get_time() { return ledger::get_time(); }
LEDGER_EXPORT std::int32_t get_time_controlw(const char* settingsFolder) {
  return ledger::get_time_controlw(settingsFolder);
}
LEDGER_EXPORT std::int32_t GetNetworkDetails(std::int32_t reset, const char* settingsFolder) {
  return ledger::GetNetworkDetails(reset, settingsFolder);
}
LEDGER_EXPORT void CopyNetworkDetails(char* serverType, char* ipAddress, char* ports,
                                      char* timeOut) {
  ledger::CopyNetworkDetails(serverType, ipAddress, ports, timeOut);
}
LEDGER_EXPORT std::int32_t TCPdaytime(char* status) { return ledger::TCPdaytime(status); }
