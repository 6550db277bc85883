#include "enrolment/src/nettime.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>

#include "enrolment/src/shared_record.h"
#include "enrolment/src/strings.h"
#include "enrolment/src/trace.h"
#include "platform/base/clock.h"
#include "platform/base/inifile.h"
#include "platform/base/library.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

constexpr const char* kSettingsFile = "TIMEHUB.INI";
constexpr const char* kSection = "Network";

template <std::size_t N>
std::string field(const char (&buffer)[N]) {
  return std::string(platform::text::fromBuffer(buffer));
}

// Reads a key of [Network] into a shared field, at most `width` characters.
template <std::size_t N>
void read_key(const char* key, const char* fallback, int width, char (&target)[N],
              const std::string& file) {
  char value[300] = {};
  platform::ini::getPrivateProfileString(kSection, key, fallback, value,
                                         static_cast<std::uint32_t>(width + 1), file);
  platform::text::copyInto(target, value);
}

bool is_type(const std::string& type, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (platform::text::equalsIgnoreCase(type, name)) return true;
  return false;
}

// Whole number of a text: the digits it starts with (after blanks), else 0.
int whole_number(const std::string& text) { return faratol(text.c_str()); }

int32_t all_digits_value(const std::string& text) {
  if (text.empty() || text.size() > 9) return 0;
  for (char c : text)
    if (c < '0' || c > '9') return 0;
  return faratoi(text.c_str());
}

bool valid_date(int32_t year, int32_t month, int32_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (day > kDays[month - 1]) return false;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return !(month == 2 && day == 29 && !leap);
}

void set_status(std::string* status, const char* text) {
  if (status != nullptr) *status = text;
}

struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

int remaining_ms(platform::Clock::Instant deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                    platform::clock().monotonic());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

int32_t local_date() { return platform::clock().local().dateNumber(); }

std::chrono::milliseconds daytime_timeout(const char* timeOutLimit) {
  int seconds = timeOutLimit == nullptr ? 0 : whole_number(timeOutLimit);
  if (seconds < kLeastTimeOutSeconds) seconds = kLeastTimeOutSeconds;
  return std::chrono::seconds(seconds);
}

int32_t GetNetworkDetails(int32_t reset, const char* folder) {
  SharedStudentData& shared = shared_student_data();
  if (reset != 0) {
    shared.gbServerType[0] = '\0';
    shared.gbServerIPAddress[0] = '\0';
    shared.gbOptionalPorts[0] = '\0';
    shared.gbTimeOutLimit[0] = '\0';
    shared.gbTimeZone[0] = '\0';
    shared.gbTimeZoneDLS[0] = '\0';
  }
  std::string windowsPath;
  if (folder == nullptr) {
    windowsPath = kSettingsFile;
  } else if (folder[0] != '\0') {
    windowsPath = folder;
    if (windowsPath.back() != '\\') windowsPath += '\\';
    windowsPath += kSettingsFile;
  }
  std::string file = windowsPath.empty() ? std::string() : platform::paths::nativePath(windowsPath);
  if (file.empty() || !platform::paths::exists(file)) {
    if (debug_on()) dbug("could not find %s file!\n", windowsPath.c_str());
    return kSettingsMissing;
  }
  char type[26] = {};
  read_key("ServerType", "", 23, type, file);
  std::string serverType = field(type);
  if (serverType.empty()) {
    if (debug_on()) dbug("no server entry found in the INI file!\n");
    return kNoServerEntry;
  }
  if (is_type(serverType, {"Windows NT", "WindowsNT"})) {
    char address[21] = {};
    read_key("ServerIPAddress", "", 18, address, file);
    if (address[0] == '\0') {
      if (debug_on()) dbug("no IP address found in the INI file\n");
      return kNoServerAddress;
    }
    platform::text::copyInto(shared.gbServerIPAddress, address);
    char ports[260] = {};
    read_key("OptionalPorts", "", 253, ports, file);  // read, but the daytime port is used
    platform::text::copyInto(shared.gbOptionalPorts, "13");
    read_key("TimeOutLimit", "", 3, shared.gbTimeOutLimit, file);
    platform::text::copyInto(shared.gbServerType, serverType);
    return kDaytimeServer;
  }
  if (is_type(serverType, {"Novell", "NetWare"})) {
    read_key("TimeZone", "5", 5, shared.gbTimeZone, file);
    read_key("TimeZoneDLS", "5", 5, shared.gbTimeZoneDLS, file);
    platform::text::copyInto(shared.gbServerType, serverType);
    return kNetWareServer;
  }
  return kUnknownServerType;
}

void CopyNetworkDetails(char* serverType, char* ipAddress, char* ports, char* timeOut) {
  SharedStudentData& shared = shared_student_data();
  if (serverType != nullptr)
    platform::text::copyBounded(serverType, 26, field(shared.gbServerType));
  if (ipAddress != nullptr)
    platform::text::copyBounded(ipAddress, 21, field(shared.gbServerIPAddress));
  if (ports != nullptr) platform::text::copyBounded(ports, 260, field(shared.gbOptionalPorts));
  if (timeOut != nullptr) platform::text::copyBounded(timeOut, 6, field(shared.gbTimeOutLimit));
}

int32_t parse_daytime(const std::string& answer) {
  std::string text = answer.substr(0, 254);
  size_t comma = text.find(", ");
  if (comma == std::string::npos) return -1;
  std::string date = text.substr(comma + 2);
  size_t second = date.find(", ");
  if (second == std::string::npos) return -1;
  date = date.substr(0, second + 6);  // up to the end of the four-digit year
  size_t blank = date.find(' ');
  if (blank == std::string::npos) return -1;
  std::string monthName = date.substr(0, blank);
  size_t dayEnd = date.find(", ", blank + 1);
  if (dayEnd == std::string::npos) return -1;
  std::string day = date.substr(blank + 1, dayEnd - blank - 1);
  std::string year = date.substr(dayEnd + 2);
  if (monthName.empty() || day.empty() || year.empty()) return -1;
  static constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  int32_t month = 0;
  for (int i = 0; i < 12; ++i)
    if (monthName == kMonths[i]) month = i + 1;
  if (month == 0) return -1;
  int32_t dayNumber = all_digits_value(day);
  int32_t yearNumber = all_digits_value(year);
  // A malformed answer (no such day, month or year) gives no date, so the
  // caller falls back to the local clock.
  if (!valid_date(yearNumber, month, dayNumber)) return -1;
  return yearNumber * 10000 + month * 100 + dayNumber;
}

int32_t daytime_query(const std::string& address, int port, std::chrono::milliseconds timeout,
                      std::string* status) {
  if (status != nullptr) status->clear();
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<uint16_t>(port));
  Socket socket;
  socket.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket.fd < 0) {
    set_status(status, kSocketsFailedText);
    return -1;
  }
  int timeoutMs = static_cast<int>(timeout.count());
  bool connected = false;
  if (port > 0 && port < 65536 && ::inet_pton(AF_INET, address.c_str(), &server.sin_addr) == 1) {
    int rc = ::connect(socket.fd, reinterpret_cast<sockaddr*>(&server), sizeof server);
    if (rc == 0) {
      connected = true;
    } else if (errno == EINPROGRESS) {
      pollfd waiting{socket.fd, POLLOUT, 0};
      if (::poll(&waiting, 1, timeoutMs) == 1) {
        int error = 0;
        socklen_t length = sizeof error;
        connected =
            ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
      } else if (debug_on()) {
        dbug("'select' returned value = 0, time out!\n");
      }
    }
  }
  if (!connected) {
    set_status(status, kConnectFailedText);
    return -1;
  }
  // One deadline for waiting and reading: a server that never closes the
  // connection cannot hold the caller longer than the time-out.
  auto deadline = platform::clock().monotonic() + timeout;
  pollfd reading{socket.fd, POLLIN, 0};
  if (::poll(&reading, 1, remaining_ms(deadline)) != 1) {
    if (debug_on()) dbug("'select' returned value = 0, time out!\n");
    set_status(status, kNotReadyText);
    return -1;
  }
  std::string answer;
  while (static_cast<int>(answer.size()) <= kDaytimeAnswerMax) {
    char block[128];
    ssize_t got = ::recv(socket.fd, block, sizeof block, 0);
    if (got > 0) {
      answer.append(block, static_cast<size_t>(got));
      continue;
    }
    if (got == 0) break;  // the server closed the connection
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
    int left = remaining_ms(deadline);
    if (left == 0) break;
    pollfd more{socket.fd, POLLIN, 0};
    if (::poll(&more, 1, left) <= 0) break;
  }
  ::shutdown(socket.fd, SHUT_RD);
  if (debug_on()) dbug("daytime answer = |%s|\n", answer.substr(0, 200).c_str());
  return parse_daytime(answer);
}

int32_t TCPdaytime(char* status) {
  SharedStudentData& shared = shared_student_data();
  std::string address = field(shared.gbServerIPAddress);
  std::string ports = field(shared.gbOptionalPorts);
  std::string text;
  int32_t date = -1;
  if (address.empty() || ports.empty()) {
    text = kNoHostText;
  } else {
    date =
        daytime_query(address, whole_number(ports), daytime_timeout(shared.gbTimeOutLimit), &text);
  }
  if (status != nullptr) platform::text::copyBounded(status, kStatusSize, text);
  if (date == -1 && debug_on()) dbug("TCPdaytime failed: %s\n", text.c_str());
  return date;
}

int32_t netware_date() {
  using Init = int (*)(void*, void*);
  using Term = int (*)(void*);
  using GetRef = int (*)(uint32_t*);
  using OpenByRef = int (*)(uint32_t, uint32_t, uint32_t, uint32_t*);
  using ServerTime = int (*)(uint32_t, uint32_t*);
  using Close = int (*)(uint32_t);
  std::unique_ptr<platform::Library> libraries[3];
  const char* names[3] = {"calwin32.dll", "clxwin32.dll", "netwin32.dll"};
  for (int i = 0; i < 3; ++i) {
    libraries[i] = platform::Library::load(names[i]);
    if (!libraries[i]) {
      if (debug_on()) dbug("%s could not be loaded.\n", names[i]);
      return -1;
    }
  }
  auto& calls = *libraries[0];
  auto& client = *libraries[1];
  auto& net = *libraries[2];
  int32_t date = -1;
  auto init = calls.function<Init>("NWCallsInit");
  auto failed = [](const char* name) {
    if (debug_on()) dbug("error in function %s.\n", name);
    return -1;
  };
  [&] {
    if (init == nullptr || init(nullptr, nullptr) != 0) return failed("NWCallsInit");
    uint32_t reference = 0;
    auto getRef = client.function<GetRef>("NWCCGetPrimConnRef");
    if (getRef == nullptr || getRef(&reference) != 0) return failed("NWCCGetPrimConnRef");
    uint32_t connection = 0;
    auto open = client.function<OpenByRef>("NWCCOpenConnByRef");
    if (open == nullptr || open(reference, 1, 0, &connection) != 0)
      return failed("NWCCOpenConnByRef");
    uint32_t seconds = 0;
    auto serverTime = net.function<ServerTime>("NWGetFileServerUTCTime");
    if (serverTime == nullptr || serverTime(connection, &seconds) != 0)
      return failed("NWGetFileServerUTCTime");
    auto close = client.function<Close>("NWCCCloseConn");
    if (close == nullptr || close(connection) != 0) return failed("NWCCCloseConn");
    std::time_t when =
        static_cast<std::time_t>(seconds) +
        static_cast<std::time_t>(whole_number(field(shared_student_data().gbTimeZone))) * 3600;
    std::tm utc{};
    if (::gmtime_r(&when, &utc) == nullptr) return -1;
    date = (utc.tm_year + 1900) * 10000 + (utc.tm_mon + 1) * 100 + utc.tm_mday;
    return 0;
  }();
  if (init != nullptr) {
    if (auto term = calls.function<Term>("NWCallsTerm")) term(nullptr);
  }
  return date;
}

int32_t get_time_controlw(const char* settingsFolder) {
  SharedStudentData& shared = shared_student_data();
  if (shared.gbNetworkState == kSettingsNotRead)
    shared.gbNetworkState = GetNetworkDetails(1, settingsFolder);
  int32_t date = -1;
  if (shared.gbNetworkState == kDaytimeServer) {
    date = TCPdaytime(nullptr);
  } else if (shared.gbNetworkState == kNetWareServer) {
    date = netware_date();
  }
  if (date == -1) date = local_date();
  return date;
}

int32_t get_time() { return get_time_controlw(nullptr); }

}  // namespace ledger
