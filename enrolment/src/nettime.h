#pragma once
// Today's date from the school's time server or the local clock. Which server
// to ask is read once from TIMEHUB.INI, section [Network], into the shared
// student record (gbServerType ... gbTimeZoneDLS, gbNetworkState).
#include <chrono>
#include <cstdint>
#include <string>

namespace ledger {

// Result codes of GetNetworkDetails and values of gbNetworkState.
enum NetworkState : int32_t {
  kNoServerEntry = 1,
  kUnknownServerType = 2,
  kDaytimeServer = 3,
  kNetWareServer = 4,
  kSettingsNotRead = 5,
  kSettingsMissing = 6,
  kNoServerAddress = 7,
};

// Status texts of TCPdaytime (the caller's buffer holds at least 38 bytes).
inline constexpr const char* kNoHostText = "No host or service specified!";
inline constexpr const char* kSocketsFailedText = "winsock library initializtion failed!";
inline constexpr const char* kConnectFailedText = "connectTCP failed!";
inline constexpr const char* kNotReadyText = "not ready to receive!";
inline constexpr int kStatusSize = 38;

// The least time-out, in seconds, whatever TimeOutLimit says.
inline constexpr int kLeastTimeOutSeconds = 10;
// Longest daytime answer read.
inline constexpr int kDaytimeAnswerMax = 640;

// Today's date (YYYYMMDD) from the configured source, else the local clock.
int32_t get_time();
// The same, reading the settings from settingsFolder when they are read for
// the first time (null: the current directory).
int32_t get_time_controlw(const char* settingsFolder);
// Reads the settings into the shared record (gbNetworkState is not changed).
int32_t GetNetworkDetails(int32_t reset, const char* settingsFolder);
// Copies the cached daytime settings out (26, 21, 260 and 6 bytes; null skips).
void CopyNetworkDetails(char* serverType, char* ipAddress, char* ports, char* timeOut);
// Asks the cached daytime server; -1 and a status text on failure.
int32_t TCPdaytime(char* status);

// The date in a daytime answer ("Thursday, April 16, 1998 10:51:29"), or -1
// when it does not hold a valid date.
int32_t parse_daytime(const std::string& answer);

// Asks a daytime server at a dotted-decimal address: at most `timeout` to
// connect and one further `timeout` for the whole answer (a server that never
// closes the connection is cut off then, and what it sent is parsed).
int32_t daytime_query(const std::string& address, int port, std::chrono::milliseconds timeout,
                      std::string* status);

// The time-out that TimeOutLimit stands for.
std::chrono::milliseconds daytime_timeout(const char* timeOutLimit);

// The date of the NetWare server clock: -1 without the NetWare client
// libraries ("calwin32.dll", "clxwin32.dll", "netwin32.dll").
int32_t netware_date();

// The local date (YYYYMMDD) from the layer's clock.
int32_t local_date();

}  // namespace ledger
