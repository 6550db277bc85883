// Network time: the settings file, the daytime answer and a local fake
// daytime server on 127.0.0.1.
#include "enrolment/src/nettime.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "enrolment/tests/filecovers_scratch.h"
#include "platform/base/clock.h"

namespace nettime_test {

using namespace ledger;
using namespace std::chrono_literals;

// A daytime server that accepts one connection, sends its answer and then
// closes, or keeps the connection open until the test ends.
class FakeDaytimeServer {
 public:
  FakeDaytimeServer(std::string answer, bool closeAfter, bool sendAnything = true) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener_, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, answer, closeAfter, sendAnything] {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      if (sendAnything) (void)!::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      if (!closeAfter)
        while (!stop_) std::this_thread::sleep_for(10ms);
      ::close(client);
    });
  }
  ~FakeDaytimeServer() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class NetTimeTest : public scratch::Folder {
 protected:
  void settings(const std::string& body) {
    scratch::write_file(root() / "TIMEHUB.INI", "[Network]\n" + body);
  }
};

TEST(DaytimeAnswer, Parsing) {
  struct Row {
    const char* answer;
    int32_t date;
  };
  for (Row row : {Row{"Thursday, April 16, 1998 10:51:29\r\n", 19980416},
                  Row{"Thursday, April 16, 1998 10:51:29", 19980416},
                  Row{"Monday, February 29, 2016 00:00:00\r\n", 20160229},
                  Row{"Thursday April 16 10:51:29 1998\r\n", -1},    // no ", "
                  Row{"Thursday, april 16, 1998 10:51:29\r\n", -1},  // month case counts
                  Row{"Thursday, Avril 16, 1998 10:51:29\r\n", -1},
                  Row{"Thursday, April 32, 1998 10:51:29\r\n", -1},  // no such day
                  Row{"Thursday, April 1x, 1998 10:51:29\r\n", -1},
                  Row{"Thursday, April 16, 19x8 10:51:29\r\n", -1},
                  Row{"Tuesday, February 29, 2022 10:00:00\r\n", -1},
                  Row{"Thursday, April, 1998", -1}, Row{"", -1}, Row{"Thursday, April 16", -1}})
    EXPECT_EQ(parse_daytime(row.answer), row.date) << row.answer;
}

TEST(DaytimeAnswer, TimeOut) {
  EXPECT_EQ(daytime_timeout(""), 10s);
  EXPECT_EQ(daytime_timeout("3"), 10s);
  EXPECT_EQ(daytime_timeout("30"), 30s);
  EXPECT_EQ(daytime_timeout(nullptr), 10s);
}

TEST(FakeServer, GoodAnswer) {
  FakeDaytimeServer server("Thursday, April 16, 1998 10:51:29\r\n", true);
  std::string status = "x";
  EXPECT_EQ(daytime_query("127.0.0.1", server.port(), 5s, &status), 19980416);
  EXPECT_EQ(status, "");
}

TEST(FakeServer, MalformedAnswer) {
  FakeDaytimeServer server("Thursday, Smarch 16, 1998 10:51:29\r\n", true);
  EXPECT_EQ(daytime_query("127.0.0.1", server.port(), 5s, nullptr), -1);
}

TEST(FakeServer, NeverClosingServerIsCutOffAtTheDeadline) {
  FakeDaytimeServer server("Thursday, April 16, 1998 10:51:29\r\n", false);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(daytime_query("127.0.0.1", server.port(), 700ms, nullptr), 19980416);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, 3s);
  EXPECT_GE(took, 600ms);
}

TEST(FakeServer, SilentServerIsNotReady) {
  FakeDaytimeServer server("", false, false);
  std::string status;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(daytime_query("127.0.0.1", server.port(), 500ms, &status), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_EQ(status, kNotReadyText);
}

TEST(FakeServer, NoServerOrHostNameFailsToConnect) {
  int port;
  {
    FakeDaytimeServer server("", true);
    port = server.port();
  }
  std::string status;
  EXPECT_EQ(daytime_query("127.0.0.1", port, 1s, &status), -1);
  EXPECT_EQ(status, kConnectFailedText);
  EXPECT_EQ(daytime_query("localhost", 13, 1s, &status), -1);
  EXPECT_EQ(status, kConnectFailedText);
}

TEST_F(NetTimeTest, MissingSettingsUseTheLocalClockAndAreNotReadAgain) {
  platform::FakeClock clock;
  clock.setLocal({2001, 2, 3, 4, 5, 6});
  platform::ScopedClock use(clock);
  EXPECT_EQ(shared_student_data().gbNetworkState, kSettingsNotRead);
  EXPECT_EQ(get_time(), 20010203);
  EXPECT_EQ(shared_student_data().gbNetworkState, kSettingsMissing);
  settings("ServerType=Unix\n");
  EXPECT_EQ(get_time(), 20010203);
  EXPECT_EQ(shared_student_data().gbNetworkState, kSettingsMissing);
}

TEST_F(NetTimeTest, SettingsCodes) {
  struct Row {
    const char* body;
    int32_t code;
  };
  for (Row row :
       {Row{"ServerType=windows nt\nServerIPAddress=10.0.0.1\n", kDaytimeServer},
        Row{"ServerType=WindowsNT\nServerIPAddress=10.0.0.1\n", kDaytimeServer},
        Row{"ServerType=Unix\n", kUnknownServerType}, Row{"TimeZone=3\n", kNoServerEntry},
        Row{"ServerType=Windows NT\n", kNoServerAddress},
        Row{"ServerType=netware\n", kNetWareServer}, Row{"ServerType=Novell\n", kNetWareServer}}) {
    settings(row.body);
    EXPECT_EQ(GetNetworkDetails(1, nullptr), row.code) << row.body;
  }
  EXPECT_EQ(GetNetworkDetails(1, ""), kSettingsMissing);
  EXPECT_EQ(shared_student_data().gbNetworkState, kSettingsNotRead) << "the state is not changed";
}

TEST_F(NetTimeTest, DaytimeSettingsAreCachedAndCopiedOut) {
  std::filesystem::create_directory(root() / "Cfg");
  scratch::write_file(root() / "Cfg" / "timehub.ini",
                      "[network]\nServerType=Windows NT\nServerIPAddress=192.168.100.200\n"
                      "OptionalPorts=9999\nTimeOutLimit=12345\n");
  EXPECT_EQ(GetNetworkDetails(1, "cfg"), kDaytimeServer);
  char type[26], address[21], ports[260], timeOut[6];
  CopyNetworkDetails(type, address, ports, timeOut);
  EXPECT_STREQ(type, "Windows NT");
  EXPECT_STREQ(address, "192.168.100.200");
  EXPECT_STREQ(ports, "13") << "always the daytime port";
  EXPECT_STREQ(timeOut, "123") << "at most three characters";
  CopyNetworkDetails(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(NetTimeTest, NetWareDefaultsAndFallback) {
  settings("ServerType=NetWare\n");
  EXPECT_EQ(GetNetworkDetails(1, nullptr), kNetWareServer);
  EXPECT_STREQ(shared_student_data().gbTimeZone, "5");
  EXPECT_STREQ(shared_student_data().gbTimeZoneDLS, "5");
  platform::FakeClock clock;
  clock.setLocal({1999, 12, 31, 23, 0, 0});
  platform::ScopedClock use(clock);
  EXPECT_EQ(get_time(), 19991231) << "no NetWare client: the local date";
}

TEST_F(NetTimeTest, TcpDaytimeWithoutHost) {
  char status[kStatusSize] = "x";
  EXPECT_EQ(TCPdaytime(status), -1);
  EXPECT_STREQ(status, kNoHostText);
}

TEST_F(NetTimeTest, GetTimeFallsBackOnMalformedAnswer) {
  settings("ServerType=Windows NT\nServerIPAddress=127.0.0.1\n");
  ASSERT_EQ(GetNetworkDetails(1, nullptr), kDaytimeServer);
  shared_student_data().gbNetworkState = kDaytimeServer;
  platform::FakeClock clock;
  clock.setLocal({2024, 5, 6, 7, 8, 9});
  platform::ScopedClock use(clock);
  {
    FakeDaytimeServer server("Thursday, April 16, 1998 10:51:29\r\n", true);
    std::snprintf(shared_student_data().gbOptionalPorts, 260, "%d", server.port());
    EXPECT_EQ(get_time(), 19980416);
  }
  {
    FakeDaytimeServer server("Thursday, April 99, 1998 10:51:29\r\n", true);
    std::snprintf(shared_student_data().gbOptionalPorts, 260, "%d", server.port());
    char status[kStatusSize];
    EXPECT_EQ(TCPdaytime(status), -1);
  }
  {
    FakeDaytimeServer server("Thursday, April 99, 1998 10:51:29\r\n", true);
    std::snprintf(shared_student_data().gbOptionalPorts, 260, "%d", server.port());
    EXPECT_EQ(get_time(), 20240506);
  }
}

}  // namespace nettime_test
