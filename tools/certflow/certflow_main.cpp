// certflow: the certificate flow of a module, tried without a tutor. It
// loads the enrolment library by name, as every program does, reads the
// signed-in student and runs the steps asked for.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/library.h"
#include "platform/gui/application.h"
#include "tools/certflow/certflow_args.h"

namespace {

using GetStudentDetailsFn = std::int32_t (*)(char*, char*, char*, std::int32_t*);
using GetNameNumFn = std::int32_t (*)(void*, char*, char*, char*, std::int32_t);
using ShowCertCodeFn = std::int32_t (*)(void*, const char*, const char*, const char*, std::int32_t,
                                        std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                        std::int32_t);
using RegisterCertCodeFn = void (*)(void*, std::int32_t, std::int32_t, std::int32_t, const char*,
                                    const char*);
using PrintCertFromModuleFn = std::int32_t (*)(void*, const char*, const char*, const char*,
                                               std::int32_t, std::int32_t, std::int32_t);
using CertificationSeriesFn = std::int32_t (*)(void*);

// The library's exports, looked up by name. Such a lookup checks no signatures, so each pointer
// type must match its export by hand. The pointers are usable only while the library stays loaded.
struct Ledger {
  GetStudentDetailsFn details = nullptr;
  GetNameNumFn sign_in = nullptr;
  ShowCertCodeFn show = nullptr;
  RegisterCertCodeFn register_code = nullptr;
  PrintCertFromModuleFn reprint = nullptr;
  CertificationSeriesFn choose_series = nullptr;
  // All six are required, even when the steps asked for use fewer, so a run cannot break off
  // halfway over a missing export.
  bool complete() const {
    return details && sign_in && show && register_code && reprint && choose_series;
  }
};

}  // namespace

// Exit codes: 2 for unusable arguments, 3 for a library that does not load or lacks an export, 1
// for a failed sign-in or no student, otherwise 0. What show, register, reprint and series return
// does not change the code.
int main(int argc, char** argv) {
  certflow::Options options;
  std::string message;
  if (!certflow::parse_arguments(std::vector<std::string>(argv + 1, argv + argc), &options,
                                 &message)) {
    std::fprintf(stderr, "certflow: %s\n%s", message.c_str(), certflow::usage().c_str());
    return 2;
  }
  platform::gui::AppOptions app_options;
  app_options.applicationName = QStringLiteral("certflow");
  // Declared before the library, so it is destroyed after it and is there for every call below.
  auto app = platform::gui::startApplication(argc, argv, app_options);

  std::string error;
  const std::unique_ptr<platform::Library> library =
      platform::Library::load("CLASSLEDGER.DLL", &error);
  if (!library) {
    std::fprintf(stderr, "certflow: the enrolment library cannot be loaded: %s\n", error.c_str());
    return 3;
  }
  Ledger ledger;
  ledger.details = library->function<GetStudentDetailsFn>("GetStudentDetails");
  ledger.sign_in = library->function<GetNameNumFn>("GetNameNum");
  ledger.show = library->function<ShowCertCodeFn>("show_cert_code");
  ledger.register_code = library->function<RegisterCertCodeFn>("register_cert_code");
  ledger.reprint = library->function<PrintCertFromModuleFn>("PrintCertFromModule");
  ledger.choose_series = library->function<CertificationSeriesFn>("CertificationSeries");
  if (!ledger.complete()) {
    std::fprintf(stderr,
                 "certflow: the enrolment library lacks an export of the certificate flow\n");
    return 3;
  }

  // The calls pass no buffer lengths, so these sizes must cover the longest texts the library
  // writes.
  char name[50] = {}, code[50] = {}, path[255] = {};
  std::int32_t series = 0;
  for (const certflow::Step step : options.steps) {
    // Sign-in comes before the student check because it provides the student whom that check asks
    // for.
    if (step == certflow::Step::SignIn) {
      const std::int32_t result = ledger.sign_in(nullptr, name, code, path, options.pcode);
      std::printf("sign-in: %d\n", static_cast<int>(result));
      if (result < 0) return 1;
      continue;
    }
    // The details are read anew for each step, so a step sees what an earlier one changed. This
    // also overwrites series.
    if (ledger.details(name, code, path, &series) == 0) {
      std::fprintf(stderr, "certflow: no student is signed in\n");
      return 1;
    }
    // Must follow the read above, which would undo it. A negative value keeps the student's own
    // series.
    if (options.series >= 0) series = options.series;
    switch (step) {
      case certflow::Step::Show:
        ledger.show(nullptr, name, code, path, options.pcode, options.mcode, series, 0, 0,
                    options.first_time ? 1 : 0);
        // Series count from 0 inside and from 1 in this line: index 2 prints as series 3.
        std::printf("show: %s, series %d\n", name, static_cast<int>(series) + 1);
        break;
      case certflow::Step::Register:
        ledger.register_code(nullptr, options.pcode, options.mcode, series, name, code);
        std::printf("register: done\n");
        break;
      case certflow::Step::Reprint:
        std::printf("reprint: %d\n",
                    static_cast<int>(ledger.reprint(nullptr, name, code, path, options.pcode,
                                                    options.mcode, series)));
        break;
      case certflow::Step::Series: {
        const std::int32_t chosen = ledger.choose_series(nullptr);
        // Kept in options because the next step reads series anew: after a choice of 3, a
        // following show uses 3. A negative result leaves the earlier setting and the run goes on.
        if (chosen >= 0) options.series = chosen;
        std::printf("series: %d\n", static_cast<int>(chosen));
        break;
      }
      // Handled above with continue; the case is here so that the switch names each step.
      case certflow::Step::SignIn:
        break;
    }
    // Output to a pipe is buffered, so without this a reader would not see a step's result while
    // the next one waits on a box.
    std::fflush(stdout);
  }
  return 0;
}
