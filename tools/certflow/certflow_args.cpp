/*
 * Turns the command line into Options in one pass from left to right. An option with a number also
 * consumes the argument after it, while a bare word appends a step, so steps keep their order and
 * may repeat. The first unusable argument ends the pass with a message and leaves in Options what
 * was read before it.
 */
#include "tools/certflow/certflow_args.h"

#include <charconv>

namespace certflow {
namespace {

// The whole text must be one decimal number: "12x", an empty text, a leading space or a plus sign
// fail, and so does a value too large for 32 bits. On failure *out keeps its old value.
bool number(const std::string& text, std::int32_t low, std::int32_t high, std::int32_t* out) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return false;
  *out = value;
  return true;
}

}  // namespace

std::string usage() {
  return "usage: certflow [--pcode N] [--mcode N] [--series 0..5] [--reprint-title] [STEP...]\n"
         "Calls the enrolment library's certificate flow as a module does, for the\n"
         "signed-in student. Steps, in the order given (default: show register):\n"
         "  sign-in   sign the student in first (GetNameNum)\n"
         "  show      show the code, offer to save and print it (show_cert_code)\n"
         "  register  record the certification in the gradebook (register_cert_code)\n"
         "  reprint   print a certificate from a saved file (PrintCertFromModule)\n"
         "  series    let the student choose another series (CertificationSeries)\n";
}

bool parse_arguments(const std::vector<std::string>& args, Options* options, std::string* message) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::int32_t low, std::int32_t high, std::int32_t* out) {
      if (i + 1 >= args.size() || !number(args[i + 1], low, high, out)) {
        *message =
            a + " needs a number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
      }
      // Steps over the number just read; otherwise the loop would meet it next and report it as an
      // unknown argument.
      ++i;
      return true;
    };
    if (a == "--pcode") {
      if (!value(0, 255, &options->pcode)) return false;
    } else if (a == "--mcode") {
      if (!value(0, 255, &options->mcode)) return false;
    } else if (a == "--series") {
      // The default of -1 cannot be typed here, so it keeps its meaning of no series asked for.
      if (!value(0, 5, &options->series)) return false;
    } else if (a == "--reprint-title") {
      options->first_time = false;
    } else if (a == "sign-in") {
      options->steps.push_back(Step::SignIn);
    } else if (a == "show") {
      options->steps.push_back(Step::Show);
    } else if (a == "register") {
      options->steps.push_back(Step::Register);
    } else if (a == "reprint") {
      options->steps.push_back(Step::Reprint);
    } else if (a == "series") {
      options->steps.push_back(Step::Series);
    } else {
      *message = "unknown argument: " + a;
      return false;
    }
  }
  if (options->steps.empty()) options->steps = {Step::Show, Step::Register};
  return true;
}

}  // namespace certflow
