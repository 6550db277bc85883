/*
 * A typed line can go through two separate passes: a format test that accepts or refuses it, and a
 * parser that cuts it at the relation sign, walks the expression from sign to sign and fills one
 * slot per term. A term is diagnosed first, and its coefficient is read and added to its
 * variable's sum only if it has no error bits. Both passes share the character tests, where a
 * variable letter also counts as a number character. The parser clears its output on entry and
 * does not run the format test itself.
 */
#include "lessons/optimize/lib/answer_parser.h"

#include <cstdlib>
#include <cstring>

namespace formulation {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string trim(std::string_view s) {
  std::size_t a = 0;
  std::size_t b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return std::string(s.substr(a, b - a));
}

// The error bits of a term's variables and coefficients.
int diagnoseTerm(std::string_view term, int* variable, ParsedAnswer& parsed,
                 const TutorRules& rules) {
  // The bits build up over the loops, so one term can collect several. "3PQ" gets kTwoVariables
  // for its letters and kTwoCoefficients because Q, also a number character, follows the 3; "PQ"
  // gets kTwoVariables alone.
  int bits = 0;
  int letters = 0;
  int firstSlot = -1;
  std::size_t p = std::string_view::npos;
  for (std::size_t i = 0; i < term.size(); ++i) {
    const int slot = VariableSlot(term[i]);
    if (slot < 0) continue;
    ++letters;
    if (firstSlot < 0) {
      firstSlot = slot;
      p = i;
    } else if (slot != firstSlot || rules.anySecondLetterIsError) {
      bits |= kTwoVariables;
    }
  }
  *variable = firstSlot >= 0 && (bits & kTwoVariables) == 0 ? firstSlot : -1;
  if (letters == 0) {
    double value = 0;
    const bool number = ParseNumber(term, false, &value);
    // The value matters as well: where constant terms are allowed, "5" passes without bits but "0"
    // still comes back as kNoVariable.
    if (number && rules.constantTerms && value != 0) return 0;
    return number ? kNoVariable : (kNoVariable | kBadNumber);
  }
  bool numberBefore = false;
  for (std::size_t i = 0; i < p; ++i) {
    if (!IsNumberChar(term[i])) continue;
    // A second coefficient starts where the preceding character is neither digit nor point: "12P"
    // holds one number, "1 2P" two.
    if (numberBefore && i > 0 && !isDigit(term[i - 1]) && term[i - 1] != '.')
      bits |= kTwoCoefficients;
    numberBefore = true;
  }
  bool acceptedAfter = false;
  for (std::size_t i = p + 1; i < term.size(); ++i) {
    if (!IsNumberChar(term[i])) continue;
    // With a number already in front of the letter, a number character behind it is one too many,
    // as in "3P4". Without one, "P4" passes here and takeCoefficient reports it as
    // kCoefficientAfter.
    if (numberBefore) {
      bits |= kTwoCoefficients;
    } else if (!acceptedAfter) {
      acceptedAfter = true;
    } else if (!isDigit(term[i - 1]) && term[i - 1] != '.') {
      bits |= kTwoCoefficients;
    }
  }
  // Set before the coefficient is read, so ".P", which then fails as kBadNumber, still counts P as
  // used and BuildExplanation does not also call it omitted.
  if (bits == 0) parsed.variableUsed[static_cast<std::size_t>(firstSlot)] = 1;
  return bits;
}

// Reads the term's coefficient and adds it to its variable's slot.
int takeCoefficient(std::string_view term, bool negative, double* coefficient,
                    ParsedAnswer& parsed) {
  // Needs a term that diagnoseTerm passed with a variable; without a letter, p would reach the end
  // and term[p] would be out of range.
  std::size_t p = 0;
  while (p < term.size() && VariableSlot(term[p]) < 0) ++p;
  const auto v = static_cast<std::size_t>(VariableSlot(term[p]));
  auto add = [&](double x) {
    // The mark depends on the sum so far, not on an earlier term being present: "2P + 3P" sets it
    // and sums to 5, "0P + 3P" does not.
    if (parsed.answer.coef[v] != 0) parsed.variableRepeated[v] = 1;
    parsed.answer.coef[v] += x;
    *coefficient = x;
  };
  std::size_t first = 0;
  while (first < p && !IsNumberChar(term[first])) ++first;
  if (first < p) {
    double value = 0;
    if (!ParseNumber(term.substr(first), negative, &value)) return kBadNumber;
    add(value);
    return 0;
  }
  std::size_t after = p + 1;
  while (after < term.size() && !IsNumberChar(term[after])) ++after;
  if (after < term.size()) {
    double value = 0;
    if (!ParseNumber(term.substr(after), negative, &value)) return kBadNumber | kCoefficientAfter;
    add(value);
    return kCoefficientAfter;
  }
  add(negative ? -1.0 : 1.0);
  return 0;
}

// Finds the relation, reads the right-hand side and gives the part of the
// line that holds the terms.
std::string splitRelation(std::string_view text, ParsedAnswer& parsed, const TutorRules& rules) {
  std::size_t r = 0;
  while (r < text.size() && !IsRelationSign(text[r])) ++r;
  if (r == text.size()) return std::string(text);
  parsed.answer.relation = RelationCode(text[r]);
  const std::string_view before = text.substr(0, r);
  const std::string_view after = text.substr(r + 1);
  auto hasLetter = [](std::string_view s) {
    for (char c : s)
      if (VariableSlot(c) >= 0) return true;
    return false;
  };
  std::string expression;
  std::string rhsText;
  bool invalid = false;
  // A line with letters only on the right, such as "12 > 3P", is read the other way round: the
  // terms come from the right, 12 becomes the right-hand side and the relation is reversed to keep
  // the meaning.
  if (!hasLetter(before) && hasLetter(after)) {
    expression = std::string(after);
    parsed.answer.relation = ReverseRelation(static_cast<int>(parsed.answer.relation));
    std::size_t i = 0;
    while (i < before.size() && !IsNumberChar(before[i])) ++i;
    while (i < before.size() && IsNumberChar(before[i])) rhsText.push_back(before[i++]);
  } else {
    expression = std::string(before);
    std::size_t i = 0;
    while (i < after.size() && !IsNumberChar(after[i])) ++i;
    rhsText = std::string(after.substr(i));
    for (std::size_t k = 0; k < rhsText.size(); ++k) {
      const char c = rhsText[k];
      if (IsKeyLetter(c, rules) || IsRelationSign(c)) invalid = true;
      if (c == ' ')
        for (std::size_t m = k + 1; m < rhsText.size(); ++m)
          if (rhsText[m] != ' ') invalid = true;
    }
  }
  double value = 0;
  bool plain = true;
  // ParseNumber ignores what follows a number, so "12x" would pass as 12; this look at the whole
  // text refuses it.
  for (char c : rhsText)
    if (std::strchr("0123456789-. ", c) == nullptr) plain = false;
  if (!invalid && !rhsText.empty() && ParseNumber(rhsText, false, &value) && plain) {
    parsed.answer.rhs = value;
    parsed.rhsValid = 1;
    // Kept as typed for the answer line, should the check refuse the value.
    parsed.answerTerm[kRhsSlot].text = rhsText.substr(0, rhsText.find_last_not_of(' ') + 1);
  } else {
    AnswerTerm& slot = parsed.answerTerm[kRhsSlot];
    slot.text = rhsText.substr(0, 20);
    // An empty right side keeps status 0 and kNoRhs, so it is later explained as not entered
    // instead of as an invalid number.
    if (!rhsText.empty()) slot.status = kBadRhs << 8;
  }
  return expression;
}

}  // namespace

bool IsRelationSign(char c) { return RelationCode(c) != 0; }

int RelationCode(char c) {
  switch (c) {
    case '=':
      return kEqual;
    case '>':
      return kGreater;
    case '<':
      return kLess;
    case kAtLeastChar:
      return kAtLeast;
    case kAtMostChar:
      return kAtMost;
    case kThirdSignChar:
      return kThirdSign;
    default:
      return 0;
  }
}

int VariableSlot(char c) {
  static constexpr const char* kLetters = "PQRSTUVpqrstuv";
  // strchr also finds the terminator, at index 14, which would turn a null character into slot 0.
  if (c == '\0') return -1;
  const char* at = std::strchr(kLetters, c);
  // The two cases lie seven places apart, so the remainder folds them together: 's' is at 10 and
  // gives slot 3, like 'S'.
  return at == nullptr ? -1 : static_cast<int>(at - kLetters) % 7;
}

bool IsKeyLetter(char c, const TutorRules& rules) {
  const int slot = VariableSlot(c);
  return slot >= 0 && slot < rules.keyboardVariables;
}

bool IsNumberChar(char c) { return isDigit(c) || c == '-' || c == '.' || VariableSlot(c) >= 0; }

int ValidateAnswerFormat(std::string_view text, const TutorRules& rules) {
  std::string s;
  for (char c : text)
    if (c != ' ') s.push_back(c);
  const std::size_t n = s.size();
  if (n == 0) return 0;
  const char last = s[n - 1];
  if (IsRelationSign(last) || last == '+' || last == '-') return 0;
  // The left character of each pair decides what may follow. A digit allows anything, two key
  // letters may not touch, and "+++" is refused although "++" is not.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const char x = s[i];
    const char y = s[i + 1];
    if (isDigit(x)) continue;
    if (IsKeyLetter(x, rules)) {
      if (IsKeyLetter(y, rules)) return 0;
      continue;
    }
    if (x == '+') {
      if (i + 2 < n && s[i + 1] == '+' && s[i + 2] == '+') return 0;
      continue;
    }
    if ((x == '-' && y == '-') || (x == '.' && y == '.')) return 0;
    if (IsRelationSign(y)) return 0;
  }
  int signs = 0;
  std::size_t r = 0;
  for (std::size_t i = 0; i < n && signs < 2; ++i)
    if (IsRelationSign(s[i])) {
      if (signs == 0) r = i;
      ++signs;
    }
  if (signs == 0) return 1;
  if (signs >= 2) return 0;
  if (r == 0) return 0;
  if (s[r - 1] == '+' || s[r - 1] == '-') return 0;
  if (r + 1 < n && IsKeyLetter(s[r + 1], rules)) return 0;
  // Starting two places after the relation lets a sign stand directly behind it: "P>-5" passes,
  // "P>5-3" does not. It also holds a reversed line to one term, since "12>3P+2Q" has a sign too
  // many.
  for (std::size_t i = r + 2; i < n; ++i)
    if (IsRelationSign(s[i]) || s[i] == '+' || s[i] == '-') return 0;
  return 1;
}

// Reads the number at the start and ignores the rest, except that a second point fails: "3P" gives
// 3, "1.2.3" is refused. Digits may be missing on one side of the point but not on both. On
// failure *value is left untouched.
bool ParseNumber(std::string_view text, bool negate, double* value) {
  std::size_t i = 0;
  bool digit = false;
  if (i < text.size() && text[i] == '-') ++i;
  while (i < text.size() && isDigit(text[i])) {
    ++i;
    digit = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      digit = true;
    }
  }
  if (i < text.size() && text[i] == '.') return false;
  if (!digit) return false;
  std::string number = negate ? "-" : "";
  number.append(text.substr(0, i));
  // "--3" cannot come from a term (its sign is split off before); keep one sign.
  if (number.size() > 1 && number[0] == '-' && number[1] == '-') number = number.substr(2);
  *value = std::strtod(number.c_str(), nullptr);
  return true;
}

int ParseAnswer(std::string_view text, ParsedAnswer& parsed, const TutorRules& rules,
                const ParserBoxes& boxes) {
  parsed = ParsedAnswer{};
  parsed.answer.rhs = kNoRhs;
  std::size_t lead = 0;
  while (lead < text.size() && text[lead] == ' ') ++lead;
  const std::string_view line = text.substr(lead);
  if (line.empty()) return -1;
  const std::string e = splitRelation(line, parsed, rules);
  const std::size_t n = e.size();
  std::size_t pos = 0;
  int errors = 0;
  int k = 0;
  auto restIsBlank = [&](std::size_t from) {
    for (std::size_t i = from; i < n; ++i)
      if (e[i] != ' ') return false;
    return true;
  };
  while (pos < n && k < kTermSlots && !restIsBlank(pos)) {
    bool negative = false;
    if (e[pos] == '-') {
      negative = true;
      ++pos;
    }
    std::size_t start = pos;
    bool found = false;
    // Skips the signs in front of a term. One minus among them makes the term negative and more
    // change nothing, so "+-3P" and "--3P" both give -3.
    while (true) {
      std::size_t i = start;
      while (i < n && e[i] != '+' && e[i] != '-' && !IsNumberChar(e[i])) ++i;
      if (i == n) break;
      if (e[i] != '+' && e[i] != '-') {
        found = true;
        break;
      }
      if (e[i] == '-' && !negative) negative = true;
      start = i + 1;
    }
    if (!found) break;  // only signs and blanks were left
    std::size_t end = start;
    while (end < n && e[end] != '+' && e[end] != '-') ++end;
    std::string term = trim(std::string_view(e).substr(start, end - start));
    pos = end;
    // A minus is left in place for the next round, which takes it as the sign of the following
    // term.
    if (pos < n && e[pos] == '+') ++pos;
    if (term.size() > 20) {
      char letter = 0;
      for (char c : term)
        if (VariableSlot(c) >= 0) {
          letter = c;
          break;
        }
      if (boxes.sectionTooLong) boxes.sectionTooLong(letter);
      term.resize(20);
    }
    AnswerTerm& slot = parsed.answerTerm[static_cast<std::size_t>(k)];
    slot.text = ((negative ? "-" : "") + term).substr(0, 20);
    int bits = diagnoseTerm(term, &slot.variable, parsed, rules);
    if (bits == 0 && slot.variable >= 0)
      bits = takeCoefficient(term, negative, &slot.coefficient, parsed);
    else if (bits == 0) {
      // A constant term (optimize1): no variable, no error; it adds nothing.
      ParseNumber(term, negative, &slot.coefficient);
    }
    // The shift keeps the low byte free for the code from DiagnoseCoefficient. A coefficient
    // behind its variable is noted but not counted as an error.
    slot.status = bits << 8;
    if (bits != 0 && bits != kCoefficientAfter) ++errors;
    ++k;
  }
  if (k == kTermSlots && !restIsBlank(pos)) {
    unsigned kept = 0;
    for (int i = 0; i < kTermSlots; ++i)
      kept += static_cast<unsigned>(parsed.answerTerm[static_cast<std::size_t>(i)].text.size());
    std::size_t at = kept;
    while (at < line.size() && line[at] != '+' && line[at] != '-') ++at;
    if (boxes.answerTooLong) boxes.answerTooLong(static_cast<unsigned>(at));
  }
  parsed.termCount = k;
  return errors;
}

}  // namespace formulation
