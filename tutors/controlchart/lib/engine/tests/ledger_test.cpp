/*
 * Runs LedgerCertificates against a test library that logs the calls it gets to a text file, then
 * compares that log line by line. The fixture tells the library through environment variables
 * where to log and which name to write back, and fills one student for the calls. The second test
 * names a library that is not there and expects no log, an unchanged student and a series of -1.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/ledger_certificates.h"

namespace controlchart {
namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LedgerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = ::testing::TempDir() + "cc_ledger_log.txt";
    // The test with the working library leaves its log behind, and the other expects an empty one,
    // so the file has to go before each test.
    std::remove(log_.c_str());
    setenv("LEDGER_STANDIN_CALLS", log_.c_str(), 1);
    setenv("LEDGER_STANDIN_RENAME", "Seen", 1);
    std::strcpy(student_.name, "Ada Byron");
    std::strcpy(student_.code, "S-1001");
    std::strcpy(student_.dataPath, "C:\\DATA\\");
    student_.series = 3;
  }
  std::string Library() const {
    // LEDGER_STANDIN_DIR has to be set before the run: getenv gives null otherwise, and a
    // std::string cannot be built from null.
    return std::string(std::getenv("LEDGER_STANDIN_DIR")) + "/classledger.dll";
  }

  std::string log_;
  StudentDetails student_;
};

TEST_F(LedgerTest, CallsGoOverWithTheirArguments) {
  int window = 0;
  LedgerCertificates ledger(&window, Library());
  ledger.ShowCertCode(student_, 29, 17, 1);
  ledger.RegisterCertCode(student_, 29, 17);
  ledger.PrintCertFromModule(student_, 29, 17);
  unsetenv("LEDGER_STANDIN_SERIES");
  EXPECT_EQ(ledger.CertificationSeries(), -1);
  // The same object is asked again and now answers 4, so the earlier -1 was not kept.
  setenv("LEDGER_STANDIN_SERIES", "4", 1);
  EXPECT_EQ(ledger.CertificationSeries(), 4);
  char handle[32];
  std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(&window));
  const std::string h = handle;
  std::vector<std::string> lines = ReadLines(log_);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "show_cert_code " + h + "|Ada Byron|S-1001|C:\\DATA\\|29|17|3|0|0|1");
  // The name the library wrote came back into the student's buffer.
  EXPECT_EQ(lines[1], "register_cert_code " + h + "|29|17|3|Seen|S-1001");
  // The order of calls matters here: registering replaced the name, so the print call already
  // carries "Seen".
  EXPECT_EQ(lines[2], "PrintCertFromModule " + h + "|Seen|S-1001|C:\\DATA\\|29|17|3");
  EXPECT_EQ(lines[3], "CertificationSeries " + h);
}

TEST_F(LedgerTest, MissingLibraryDoesNothing) {
  LedgerCertificates ledger(nullptr,
                            std::string(std::getenv("LEDGER_STANDIN_DIR")) + "/nosuchledger.dll");
  ledger.ShowCertCode(student_, 29, 17, 1);
  ledger.RegisterCertCode(student_, 29, 17);
  ledger.PrintCertFromModule(student_, 29, 17);
  EXPECT_EQ(ledger.CertificationSeries(), -1);
  EXPECT_TRUE(ReadLines(log_).empty());
  EXPECT_STREQ(student_.name, "Ada Byron");
}

}  // namespace
}  // namespace controlchart
