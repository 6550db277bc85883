#include "tutors/network/threepoint/engine/answer_checks.h"

#include <cmath>

#include "platform/forms/language/format.h"

namespace threepoint {

namespace {

float Rounded(double v, std::string_view pattern) { return forms::FormatToSingle(v, pattern); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool Allowed(char c) { return IsDigit(c) || c == '.' || c == '-'; }

// The answers are compared in double precision: a typed value and the
// correct one that differ by exactly the tolerance (0.23 against a Z of
// 0.22) are then right, as they would not be with the difference taken in
// single precision.
double ReadDouble(std::string_view text) { return forms::Val(text); }
double RoundedDouble(double v, std::string_view pattern) {
  return forms::Val(forms::Format(v, pattern));
}
// A value of at most `places` decimals in whole units of its last place.
long long Units(double v, int places) { return std::llround(v * std::pow(10.0, places)); }

// The tolerance of the standard deviation and the Z value.
constexpr double kHundredth = 0.0100000000001;
// What a typed value may stand above a path's three-decimal value in step 4,
// with room for the last bit of the two readings.
constexpr double kPathAbove = 0.005 + 1e-9;

}  // namespace

bool IsIllFormed(std::string_view text) {
  if (text == "-." || text == "." || text == "-") return true;
  const auto minus = text.find('-');
  return minus != std::string_view::npos && minus != 0;
}

bool IsBareForm(std::string_view text, int step) {
  if (text == "." || text == "-") return true;
  return step != 7 && (text == ".-" || text == "-.");
}

KeyVerdict FilterAnswerKey(int key, std::string_view text, std::string_view selected) {
  KeyVerdict v;
  if (key == 22) {
    v.keep = false;
    v.checkPaste = true;
    return v;
  }
  if (key == 32) {
    v.keep = false;
    return v;
  }
  if (!(key >= '0' && key <= '9') && key != '.' && key != '-' && key != 8 && key != 13) {
    v.keep = false;
    v.message =
        "Sorry!  Characters, other than a decimal point, minus sign and numeric characters, cannot "
        "be entered into the answer box.";
    v.title = "THREEPOINT";
    return v;
  }
  auto again = [&](char c, const char* what) {
    if (text.find(c) != std::string_view::npos && selected.find(c) == std::string_view::npos) {
      v.keep = false;
      v.message = std::string("Sorry!  Once a ") + what + " is entered, another " + what +
                  " cannot be entered.";
      v.title = "Improper Format";
    }
  };
  if (key == '.') again('.', "decimal point");
  if (key == '-') again('-', "minus sign");
  if (key == 13) {
    v.keep = false;
    v.submit = true;
  }
  return v;
}

std::string ClipboardRefusal(std::string_view clipboard) {
  const std::string text = forms::Trim(clipboard);
  for (char c : text)
    if (!Allowed(c))
      return "Sorry!  The text you wish to copy contains some characters that are not allowed.";
  return {};
}

std::string ChangeRefusal(std::string_view text) {
  bool point = false, minus = false;
  for (char c : text) {
    if (c == '.') {
      if (point)
        return "Sorry!  Once a decimal point is present, another decimal point cannot be entered.";
      point = true;
    } else if (c == '-') {
      if (minus)
        return "Sorry!  Once a minus sign is present, another minus sign cannot be entered.";
      minus = true;
    } else if (!IsDigit(c)) {
      return "Sorry!  Characters, other than a decimal point and minus sign and numbers, cannot be "
             "entered into the answer box.";
    }
  }
  return {};
}

float ReadAnswer(std::string_view text) { return static_cast<float>(forms::Val(text)); }

bool ActivityValueRight(std::string_view text, double correct) {
  // Both are of three decimals: compared in thousandths, 0.01 apart is right.
  const long long v = Units(RoundedDouble(ReadDouble(text), "#0.000"), 3);
  const long long c = Units(RoundedDouble(correct, "0.000"), 3);
  return std::llabs(v - c) <= 10;
}

bool PathValueRight(std::string_view text, double correct) {
  const double d = ReadDouble(text) - RoundedDouble(correct, "0.000");
  return !(d < -1e-9 || d > kPathAbove);
}

bool DeviationRight(std::string_view text, double correct) {
  const double d = RoundedDouble(ReadDouble(text), "#0.000") - RoundedDouble(correct, "0.000");
  return !(std::fabs(d) > kHundredth);
}

bool ZValueRight(std::string_view text, double correct) {
  const double d = ReadDouble(text) - RoundedDouble(correct, "0.00");
  return !(std::fabs(d) > kHundredth);
}

bool ProbabilityRight(std::string_view text, double correct) {
  // Both are of four decimals: compared in ten-thousandths, 0.0012 apart is right.
  const long long v = Units(RoundedDouble(ReadDouble(text), "#0.0000"), 4);
  const long long c = Units(RoundedDouble(correct, "0.0000"), 4);
  return std::llabs(v - c) <= 12;
}

bool CompletionBand(float v, float c) {
  const float b = 0.0012f, t = 0.9988f;
  if (b < c && c <= t) return std::fabs(v - c) <= b;
  if (t < c && c <= 1.0f) return c - v >= 0 && c - v <= b;
  if (0 <= c && c <= b) return v - c >= 0 && v - c <= b;
  return v == c;
}

bool CompletionRight(std::string_view text, float correct) {
  const float v = Rounded(ReadAnswer(text), "0.0000");
  if (v < 0 || v > 1) return false;
  return CompletionBand(v, correct);
}

bool ZNeedsReminder(std::string_view text) {
  const auto point = text.find('.');
  const std::size_t after = point == std::string_view::npos ? text.size() : text.size() - point - 1;
  return after > 2;
}

}  // namespace threepoint
