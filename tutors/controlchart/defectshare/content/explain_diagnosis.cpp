/*
 * Reads a typed answer as a single-precision number and works out what the wrong value tells.
 * MatchWrongValue tests it for exact equality with the problem's own numbers, while
 * ExplainTypeOneAnswer turns a probability back into the control limits it would imply. Nothing is
 * drawn or stored here: results go back by value, and the parsing comes first, since both of these
 * take numbers and not text.
 */
#include "tutors/controlchart/defectshare/content/explain_diagnosis.h"

namespace controlchart::pchart {

namespace {

// Leading digits (and one decimal point) of a text, the way the answer box's
// number is read.
std::string LeadingNumber(const std::string& text) {
  // A sign, an inner blank or a second point ends the number: "1.2.3" gives "1.2", and "-5" gives
  // empty text.
  std::string number;
  bool point = false;
  for (char ch : Trim(text)) {
    if (ch >= '0' && ch <= '9') {
      number += ch;
    } else if (ch == '.' && !point) {
      point = true;
      number += ch;
    } else {
      break;
    }
  }
  return number;
}

}  // namespace

Single TypedValue(const std::string& text) { return static_cast<Single>(Val(LeadingNumber(text))); }

Single TypedProbability(const std::string& text) {
  const std::size_t percent = text.find('%');
  if (percent == std::string::npos) return TypedValue(text);
  return static_cast<Single>(TypedValue(text.substr(0, percent)) / 100.0);
}

int TotalDefectives(const Problem& problem) {
  int total = 0;
  for (const auto& sample : problem.observations)
    if (!sample.empty()) total += static_cast<int>(sample.front());
  return total;
}

// The order of the tests decides ties: with n = k = 20, a typed 20 is reported as SampleSize.
ValueMatch MatchWrongValue(int step, Single v, const Problem& p) {
  const auto total = static_cast<Single>(TotalDefectives(p));
  const auto n = static_cast<Single>(p.sampleSize);
  const auto k = static_cast<Single>(p.sampleCount);
  auto common = [&]() {
    if (v == n) return ValueMatch::SampleSize;
    if (v == k) return ValueMatch::SampleCount;
    if (v == total) return ValueMatch::TotalDefectives;
    return ValueMatch::None;
  };
  if (step == 1) {
    if (v == 0) return ValueMatch::Zero;
    return common();
  }
  if (step != 2 && step != 3) return ValueMatch::None;
  if (v == p.centerLine) return ValueMatch::CenterLine;
  if (step == 3 && v == p.limits.upper) return ValueMatch::UpperLimit;
  const ValueMatch m = common();
  if (m != ValueMatch::None) return m;
  if (v == p.zValue || v == p.zHigh || v == p.zLow) return ValueMatch::ZValue;
  return ValueMatch::None;
}

TypeOneExplanation ExplainTypeOneAnswer(Single P, const Problem& p, Single cutoff) {
  TypeOneExplanation e;
  if (P > 1) {
    e.aboveOne = true;
    return e;
  }
  switch (p.limitKind) {
    case LimitKind::Sigma: {
      if (P == 0) {
        e.impliedSigma = "4";
        break;
      }
      // P covers both tails, so (1 - P) / 2 is the area between 0 and z: P = 0.0456 gives 0.4772,
      // the standard normal area for z = 2.
      const Single z = RoundToPlaces(LookupZValue((1 - P) / 2, cutoff), 4, 10);
      // Beyond the table's last row the lookup gives 0: the answer implies
      // limits beyond what the table shows.
      e.impliedSigma = z == 0 ? "more than 2.99" : Format(z, "0.####");
      if (e.impliedSigma.back() == '.') e.impliedSigma.pop_back();
      break;
    }
    case LimitKind::AlphaRisk:
      e.impliedPercent = Format(P * 100.0, "0.00");
      break;
    case LimitKind::Percentage:
      // P = 0.05 gives "95.0" and the ending " = 0.95 = 95.0%"; 0 and 1 get fixed texts without
      // decimals.
      if (P == 0) {
        e.shareWithin = "100";
        e.answer = "0";
        e.ending = " = 1 = 100%";
      } else if (P == 1) {
        e.shareWithin = "0";
        e.answer = "1";
        e.ending = " = 0%";
      } else {
        const double within = 1.0 - P;
        e.shareWithin = Format(within * 100, "0.0###");
        e.answer = Format(P, "0.######");
        e.ending =
            " = " + Format(within, "0.######") + " = " + Format(within * 100, "0.0###") + "%";
      }
      break;
  }
  return e;
}

}  // namespace controlchart::pchart
