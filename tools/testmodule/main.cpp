// testmodule: a module program that only checks its start. It looks for the
// launch token on its command line and reads the signed-in student from the
// enrolment library (GetStudentDetails, bound by name), shows one small
// window, writes what it saw to the file named by MARLOWICK_TESTMODULE_OUT,
// stays MARLOWICK_TESTMODULE_STAY_MS milliseconds (default 0) and ends:
// exit code 0 when the start was accepted, 1 when it was refused.
//
// Lines of the output file (one "key=value" a line):
//   args=<the arguments joined with "|">
//   token=yes|no              the launch token occurs in the command line
//   details=<result>          GetStudentDetails' result, or "nolibrary"
//   name=, code=, path=, series=
//   shown_ns=<CLOCK_MONOTONIC of the first shown window, nanoseconds>
//   accepted=yes|no
//   ended=yes                 written last, as the program ends
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "platform/base/library.h"
#include "platform/base/text.h"
#include "platform/gui/application.h"

namespace {

std::int64_t monotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class Report {
 public:
  Report() {
    if (const char* out = std::getenv("MARLOWICK_TESTMODULE_OUT"); out && *out) path_ = out;
  }
  void line(const std::string& key, const std::string& value) {
    if (path_.empty()) return;
    std::ofstream(path_, std::ios::app) << key << '=' << value << '\n';
  }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  Report report;
  std::string commandLine;
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) {
      commandLine += ' ';
      joined += '|';
    }
    commandLine += argv[i];
    joined += argv[i];
  }
  report.line("args", joined);
  const bool token = commandLine.find("DADOR") != std::string::npos;
  report.line("token", token ? "yes" : "no");

  std::int32_t details = 0;
  char name[50] = {};
  char code[50] = {};
  char path[255] = {};
  std::int32_t series = -1;
  std::string error;
  std::unique_ptr<platform::Library> ledger = platform::Library::load("classledger", &error);
  using GetStudentDetailsFn = std::int32_t (*)(char*, char*, char*, std::int32_t*);
  auto getDetails = ledger ? ledger->function<GetStudentDetailsFn>("GetStudentDetails") : nullptr;
  if (getDetails) {
    details = getDetails(name, code, path, &series);
    report.line("details", std::to_string(details));
    report.line("name", std::string(platform::text::fromBuffer(name)));
    report.line("code", std::string(platform::text::fromBuffer(code)));
    report.line("path", std::string(platform::text::fromBuffer(path)));
    report.line("series", std::to_string(series));
  } else {
    report.line("details", "nolibrary");
  }
  const bool accepted = token && details != 0;

  auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("testmodule")});
  QLabel window(accepted ? QStringLiteral("Test module: started by the index program")
                         : QStringLiteral("Test module: start refused"));
  window.setWindowTitle(QStringLiteral("Test Module"));
  window.resize(320, 80);
  window.show();
  QApplication::processEvents();
  report.line("shown_ns", std::to_string(monotonicNanoseconds()));
  report.line("accepted", accepted ? "yes" : "no");

  int stay = 0;
  if (const char* ms = std::getenv("MARLOWICK_TESTMODULE_STAY_MS"); ms && *ms) stay = std::atoi(ms);
  QTimer::singleShot(stay, app.get(), [] { QApplication::quit(); });
  app->exec();
  report.line("ended", "yes");
  return accepted ? 0 : 1;
}
