/*
 * Judges a parsed answer against the rows of the problem and turns the outcome into sentences and
 * a marked-up line. CheckAnswer looks for the row that fits and updates the lesson state;
 * EntryCorrect reads its result together with that state. BuildExplanation writes its findings
 * into the status fields of the parsed answer, and AnnotateAnswer places its arrows by those
 * fields, so it has to run afterwards on the same object. AlignMarkers then fits a marker row to
 * measured text widths. In the explanation functions a negative row means the objective function.
 */
#include "lessons/optimize/lib/entry_check.h"

#include <algorithm>
#include <cmath>

namespace formulation {

namespace {

// An absolute tolerance, whatever the size of the values: 0.333 is near one third, but 1000.01 is
// not near 1000.
bool near(double a, double b) { return std::fabs(a - b) <= 0.001; }

const LpRow& modelRow(const LpProblem& problem, int row) {
  return row < 0 ? problem.objective : problem.constraint[static_cast<std::size_t>(row)];
}

std::string num(double v) { return Dbl(v, 5, true); }

std::string upper(int slot) { return std::string(1, static_cast<char>('P' + slot)); }
std::string lower(int slot) { return std::string(1, VariableLetter(slot)); }

// Compares the rows as they stand, without scaling: "2P + 2Q < 4" does not match "P + Q < 2",
// though it means the same.
bool matches(const LpRow& model, const LpRow& answer, const TutorRules& rules) {
  for (std::size_t k = 0; k < 7; ++k) {
    if (rules.constraintTolerance < 0.005) {
      // For small tolerances the configured value only selects this branch; the limit applied is
      // then one thousandth per coefficient.
      if (std::fabs(1000 * model.coef[k] - 1000 * answer.coef[k]) > 1) return false;
    } else if (std::fabs(model.coef[k] - answer.coef[k]) > rules.constraintTolerance) {
      return false;
    }
  }
  if (static_cast<int>(model.relation) != static_cast<int>(answer.relation)) return false;
  if (rules.exactRhs) return model.rhs == answer.rhs;
  return std::fabs(model.rhs - answer.rhs) <= 0.0001;
}

}  // namespace

CheckResult CheckAnswer(const LpProblem& problem, FormulationState& state,
                        const ParsedAnswer& parsed, bool certification, const TutorRules& rules) {
  CheckResult r;
  // The first entry is the objective function. Here the result is a count of deviating
  // coefficients, plus one for a wrong relation, so 0 means correct. The right-hand side is not
  // compared, and the state is left unchanged.
  if (state.entryCount == 1) {
    for (std::size_t k = 0; k < 8; ++k)
      if (std::fabs(parsed.answer.coef[k] - problem.objective.coef[k]) >= 0.11) ++r.result;
    if (std::fabs(parsed.answer.relation - problem.objective.relation) >= 0.11) ++r.result;
    r.found = -1;
    return r;
  }
  int match = -1;
  for (int c = 0; c < problem.constraintCount; ++c) {
    // In certification, constraints already entered are passed over, so giving one again ends as
    // no match and not as a repeat.
    if (certification && state.entered[static_cast<std::size_t>(c)] != 0) continue;
    if (matches(problem.constraint[static_cast<std::size_t>(c)], parsed.answer, rules)) {
      match = c;
      break;
    }
  }
  // Outside certification a match with any constraint counts, in whatever order they are entered;
  // in certification it must be the one asked for.
  const bool counted = match >= 0 && (!certification || match == state.askedConstraint);
  if (counted && state.entered[static_cast<std::size_t>(match)] == 0) {
    r.result = 0;
    r.found = match;
    // The constraint is marked here, so a second call with the same answer no longer gives the
    // same result: outside certification it is then reported as a repeat.
    state.entered[static_cast<std::size_t>(match)] = 1;
    return r;
  }
  if (counted) {
    r.result = -1;
    // The offset of one keeps constraint 0 negative: repeating constraint 0 gives -1 and
    // constraint 2 gives -3. As -1 also stands for no match, result has to be read along with
    // found.
    r.found = -(match + 1);
    // A repeat takes one off the entry count, so that it does not use up an entry.
    --state.entryCount;
    return r;
  }
  if (match >= 0) {
    // A correct form of another open constraint in certification: wrong all the same.
    r.result = 0;
    // The row stays unmarked in the state, and EntryCorrect turns the entry down because found
    // differs from the asked constraint.
    r.found = match;
    return r;
  }
  r.result = 1;
  r.found = -1;
  return r;
}

bool EntryCorrect(const CheckResult& check, int parseErrors, bool certification,
                  const FormulationState& state) {
  // A repeat is accepted whatever the parse errors; a fresh match also needs a parse without
  // errors.
  const bool plain = (parseErrors == 0 && check.result == 0) || check.result == -1;
  if (!plain) return false;
  if (certification && state.entryCount > 1 && check.found != state.askedConstraint) return false;
  return true;
}

// Gives one code for the likeliest cause, and the order of the tests sets the priority. The sum
// over repeated terms is what is compared, except that a term right by itself also passes. The
// results are 0xF0 correct, 0x10 wrong sign, 0xFF a zero sum, 0x80 or 0x90 plus a variable, 0xC0
// plus a parameter, and 0x40 plus the slot when nothing fits.
int DiagnoseCoefficient(const LpProblem& problem, const ParsedAnswer& parsed, int slot,
                        const LpRow& model) {
  const AnswerTerm& term = parsed.answerTerm[static_cast<std::size_t>(slot)];
  const auto v = static_cast<std::size_t>(term.variable < 0 ? 0 : term.variable);
  const double t = term.coefficient;
  const double a = parsed.answer.coef[v];
  const double m = model.coef[v];
  if (near(t, m) || near(a, m)) return 0xF0;
  if (near(std::fabs(a), std::fabs(m))) return 0x10;
  if (near(a, 0) && !near(m, 0)) return 0xFF;
  // Another variable is blamed only if its own coefficient is wrong too. With the model 3P + 5Q,
  // the answer 5P + 2Q gives 0x81 for P; in 5P + 5Q the Q is right, so the 5 on P is looked up
  // among the parameters instead.
  for (std::size_t p = 0; p < 8; ++p)
    if (near(a, model.coef[p]) && !near(std::fabs(parsed.answer.coef[p]), std::fabs(model.coef[p])))
      return 0x80 + static_cast<int>(p);
  // The same search by size alone comes second, so a coefficient that fits with its sign is
  // preferred.
  for (std::size_t p = 0; p < 8; ++p)
    if (near(std::fabs(a), std::fabs(model.coef[p])) &&
        !near(std::fabs(parsed.answer.coef[p]), std::fabs(model.coef[p])))
      return 0x90 + static_cast<int>(p);
  for (int q = 0; q < problem.parameterCount; ++q)
    if (near(std::fabs(a), std::fabs(problem.parameterValue[static_cast<std::size_t>(q)])))
      return 0xC0 + q;
  return 0x40 + slot;
}

namespace {

std::string rowTitle(const LpProblem& problem, int row, const TutorRules& rules) {
  if (row < 0) return "objective function";
  return NamePhrase(problem, row, rules) + " constraint";
}

std::string explainTerm(const LpProblem& problem, const ParsedAnswer& parsed, int slot, int row,
                        const LpRow& model, int repeatedMark, const TutorRules& rules) {
  const AnswerTerm& term = parsed.answerTerm[static_cast<std::size_t>(slot)];
  const int bits = term.errorBits();
  const std::string& text = term.text;
  // The cases are whole combinations of bits, not single flags: 6 is two variables with two
  // coefficients, 17 is no variable with a bad number, 24 is a bad number behind the letter.
  // Values 0 and 8 go on to the diagnosis.
  switch (bits) {
    case 1:
      return "No variable was found in the term " + text + ".";
    case 2:
      return "More than one variable was found in the term " + text + ".";
    case 4:
      return "More than one coefficient was found in the term " + text + ".";
    case 6:
      return "More than one variable and more than one coefficient were found in the term " + text +
             ".";
    case 16:
      return "The coefficient was not a valid number in the term " + text + ".";
    case 17:
      return "The coefficient was not a valid number in the term " + text +
             ".  Also, no variable was found in the term.";
    case 24:
      return "The coefficient was not a valid number in the term " + text +
             ".  Also, the convention is to place the coefficient before the variable.";
    default:
      break;
  }
  const int d = term.diagnosis();
  const int v = term.variable < 0 ? 0 : term.variable;
  const double m = model.coef[static_cast<std::size_t>(v)];
  const std::string meaning = ValueMeaning(problem, m);
  std::string out;
  // The codes are tested from the top down, because the later branches check lower bounds: 0xFF
  // would otherwise pass as parameter 63. This branch returns at once, as its text already has the
  // remark about order that is added at the end for the others.
  if (d == 0xF0) {
    return text + " is correct." +
           "  However, the convention is to place the coefficient before the variable.";
  } else if (d == 0xFF && row >= 0 && rules.firstLessonTexts) {
    out = "You have entered a constant without specifying a variable.";
  } else if (d == 0xFF) {
    out = "You have entered a wrong coefficient.  The correct coefficient for the variable " +
          upper(v) + " is " + num(m) + ", which corresponds to the " + meaning + ".";
  } else if (d >= 0xC0) {
    const int q = d - 0xC0;
    out = rules.firstLessonTexts ? "The value " + num(term.coefficient)
          : repeatedMark == 0
              ? "The value " + num(problem.parameterValue[static_cast<std::size_t>(q)])
              : std::string("The coefficient in the term");
    out += std::string(" refers to the ") + problem.parameterText[static_cast<std::size_t>(q)] +
           ".  The " + rowTitle(problem, row, rules) + " requires the  coefficient " + num(m) +
           " on the variable " + lower(v) + ", which refers to the " + meaning + ".";
  } else if (d >= 0x80) {
    // The low four bits hold the variable in both the 0x80 and 0x90 groups, so 0x81 and 0x91 both
    // name slot 1.
    const int p = d & 0x0F;
    out = "The coefficient is on the wrong variable.  " + num(term.coefficient) +
          " is the coefficient for the variable " + upper(p) + ", which corresponds to the " +
          problem.variableText[static_cast<std::size_t>(p < 7 ? p : 6)] +
          ".  The correct coefficient for the variable " + upper(v) + " is " + num(m) +
          ", which corresponds to the " + meaning + ".";
  } else if (d == 0x10) {
    // The sign advice uses the sum, the value that was diagnosed: a total of -3 where 3 is needed
    // "should be positive".
    const double total = parsed.answer.coef[static_cast<std::size_t>(v)];
    out = "The value " + num(total) + " in " + text +
          (total >= 0 ? " should be negative." : " should be positive.");
  } else {
    out = "The value " + num(term.coefficient) + " in " + text +
          " is not a parameter of this problem.  The correct coefficient for the variable " +
          upper(v) + " is " + num(m) + ", which corresponds to the " + meaning + ".";
  }
  if (bits == kCoefficientAfter)
    out += "  The convention is to place the coefficient before the variable.";
  return out;
}

std::string explainRelationOrRhs(const LpProblem& problem, ParsedAnswer& parsed, int slot, int row,
                                 const TutorRules& rules) {
  const LpRow& m = modelRow(problem, row);
  AnswerTerm& term = parsed.answerTerm[static_cast<std::size_t>(slot)];
  std::string out;
  if (slot == kRelationSlot) {
    if (static_cast<int>(parsed.answer.relation) == static_cast<int>(m.relation)) {
      // An empty return means this part is right. The mark put in the status keeps AnnotateAnswer
      // from drawing an arrow under it.
      term.status = kCorrectMark;
      return "";
    }
    out = parsed.answer.relation == 0 ? "You have not entered the relation."
                                      : "The relation is incorrect.";
  } else {
    const double rhs = parsed.answer.rhs;
    // Tested first, because an unreadable right-hand side also leaves kNoRhs in place and would
    // otherwise count as not entered, or as correct for the objective.
    if (term.errorBits() == kBadRhs) {
      out = std::string(rules.firstLessonTexts ? "The format of your answer is wrong.  " : "") +
            "The right hand side of your formulation did not contain a valid number.";
    } else if ((row >= 0 && near(rhs, m.rhs)) || (row < 0 && rhs == kNoRhs)) {
      term.status = kCorrectMark;
      return "";
    } else if (rhs == kNoRhs) {
      out = "You have not entered the RHS value.";
    } else if (rhs == 0 || std::fabs(rhs) > 9e15) {
      // Beyond 9e15 a real no longer holds every whole number, so the value
      // could not be written as typed: a negative one is refused as a
      // positive one is.
      out = "The RHS value is incorrect.";
      // With the flag cleared, AnnotateAnswer prints the text as typed instead of the formatted
      // value.
      parsed.rhsValid = 0;
    } else {
      out = "The value " + num(rhs);
      int k = -1;
      // A right-hand side from another constraint takes precedence and must agree in sign.
      // Parameters are searched only if none is found, and by size alone, so -40 can be traced to
      // a parameter of 40.
      for (int c = 0; c < problem.constraintCount && k < 0; ++c)
        if (near(problem.constraint[static_cast<std::size_t>(c)].rhs, rhs)) k = c;
      int q = -1;
      for (int i = 0; i < problem.parameterCount && q < 0 && k < 0; ++i)
        if (near(std::fabs(problem.parameterValue[static_cast<std::size_t>(i)]), std::fabs(rhs)))
          q = i;
      if (k >= 0)
        out += " is the right hand side of the " + NamePhrase(problem, k, rules) + " constraint.";
      else if (q >= 0)
        out += std::string(" corresponds to the ") +
               problem.parameterText[static_cast<std::size_t>(q)] +
               " and is not a right hand side value in this problem.";
      else
        out += " is not a parameter of this problem.";
    }
  }
  // The reason is followed by what the row needs: nothing at this place for the objective, the
  // relation and value for a constraint.
  if (row < 0) {
    out += rules.firstLessonTexts
               ? "  The objective function does not have a right hand side. So the correct "
                 "formulation contains no "
               : "  The objective function does not have a right hand side so the correct "
                 "formulation contains no ";
    out += slot == kRelationSlot ? "relation." : "right hand side value.";
  } else {
    const std::string phrase = NamePhrase(problem, row, rules);
    out += "  The " + phrase + " constraint requires that " +
           (problem.constraintKind[static_cast<std::size_t>(row)] == 1 ? " the " : "") + phrase +
           " be " + RelationSymbol(static_cast<int>(m.relation)) + Dbl(m.rhs, 5, true) + ".";
  }
  return out;
}

}  // namespace

Explanation BuildExplanation(const LpProblem& problem, ParsedAnswer& parsed, int row,
                             const TutorRules& rules) {
  Explanation e;
  e.explainedRow = row;
  const LpRow& model = modelRow(problem, row);
  // Missing means not typed, which differs from a zero coefficient: "0P" counts P as used and gets
  // the 0xFF diagnosis on its own term.
  for (std::size_t v = 0; v < 7; ++v)
    e.variableMissing[v] = parsed.variableUsed[v] == 0 && model.coef[v] != 0 ? 1 : 0;
  // Collected over all terms before a sentence is written, since one repeated variable changes the
  // wording for parameters in each of them.
  for (int t = 0; t < parsed.termCount; ++t) {
    AnswerTerm& term = parsed.answerTerm[static_cast<std::size_t>(t)];
    if (term.variable >= 0 && parsed.variableRepeated[static_cast<std::size_t>(term.variable)])
      e.repeatedMark = 1;
  }
  for (int t = 0; t < parsed.termCount; ++t) {
    AnswerTerm& term = parsed.answerTerm[static_cast<std::size_t>(t)];
    const int bits = term.errorBits();
    // Terms with other parse errors keep their low byte as it is, because their coefficient was
    // not read or does not belong to one variable. Keeping the bits in the high byte preserves the
    // remark about order.
    if ((bits == 0 || bits == kCoefficientAfter) && term.variable >= 0)
      term.status = (bits << 8) | DiagnoseCoefficient(problem, parsed, t, model);
  }
  for (int t = 0; t < parsed.termCount; ++t) {
    const AnswerTerm& term = parsed.answerTerm[static_cast<std::size_t>(t)];
    // Correct terms and accepted constants get no paragraph; a correct term with its coefficient
    // behind the letter still does.
    if (term.errorBits() == 0 && (term.diagnosis() == kCorrectMark || term.variable < 0)) continue;
    e.paragraphs.push_back(explainTerm(problem, parsed, t, row, model, e.repeatedMark, rules));
  }
  for (int v = 0; v < 7; ++v) {
    if (!e.variableMissing[static_cast<std::size_t>(v)]) continue;
    const double m = model.coef[static_cast<std::size_t>(v)];
    e.paragraphs.push_back("By omitting the variable " + lower(v) +
                           " from your formulation, you have implied that it has a coefficient "
                           "of 0.  The " +
                           rowTitle(problem, row, rules) + " requires the variable " + lower(v) +
                           " to have the coefficient " + num(m) + ", which refers to the " +
                           ValueMeaning(problem, m) + ".");
  }
  // Terms, missing variables, relation, right-hand side: AnnotateAnswer goes through the parts in
  // the same order when it hands out letters, so the two must be changed together.
  for (int slot : {kRelationSlot, kRhsSlot}) {
    std::string p = explainRelationOrRhs(problem, parsed, slot, row, rules);
    if (!p.empty()) e.paragraphs.push_back(std::move(p));
  }
  std::string formatted;
  FormatRow(problem, row, formatted, row < 0);
  e.closing = {"",
               row < 0 ? "The correct objective function is as follows:"
                       : "The correct constraint is as follows:",
               "", formatted};
  return e;
}

AnnotatedAnswer AnnotateAnswer(const ParsedAnswer& parsed, const Explanation& explanation,
                               bool constraint) {
  AnnotatedAnswer out;
  std::size_t total = 0;
  int missing = 0;
  for (int t = 0; t < parsed.termCount; ++t)
    total += parsed.answerTerm[static_cast<std::size_t>(t)].text.size();
  for (int v : explanation.variableMissing) missing += v;
  total += 4 * static_cast<std::size_t>(missing);
  // A missing variable counts four characters, its "?" and a spaced plus. Six terms of ten
  // characters make 60 + 15 = 75 and stay spaced; one missing variable more makes 79, and the
  // blanks around the signs are dropped.
  const bool compact = static_cast<int>(total) + 3 * (parsed.termCount - 1) > 75;
  std::string& line = out.line;
  for (int t = 0; t < parsed.termCount; ++t) {
    const std::string& text = parsed.answerTerm[static_cast<std::size_t>(t)].text;
    if (!text.empty() && text[0] == '-') {
      if (t > 0 || compact)
        line += compact ? "-" : " - ";
      else
        line += " - ";
      line += text.substr(1);
    } else {
      if (t > 0) line += compact ? "+" : " + ";
      line += text;
    }
  }
  for (int v = 0; v < missing; ++v) {
    if (!line.empty()) line += compact ? "+" : " + ";
    line += "?";
  }
  if (!compact) line += "  ";
  const int relation = static_cast<int>(parsed.answer.relation);
  if (relation != 0)
    line += RelationSymbol(relation);
  else if (constraint)
    line += "?";
  if (!compact) line += "   ";
  const AnswerTerm& rhs = parsed.answerTerm[kRhsSlot];
  if (parsed.rhsValid)
    line += Dbl(parsed.answer.rhs, 5, true);
  else if (!rhs.text.empty())
    line += rhs.text;
  else if (constraint)
    line += " ?";

  // The markers: an arrow under each faulty part, with its letter.
  const int step = compact ? 1 : 3;
  // c follows the column where the current part starts and j the number of markers placed. Both
  // rest on the widths used to build the line above, so a change of spacing there has to be
  // repeated here.
  int c = 0;
  int j = 0;
  auto place = [&](int offset) {
    // Clamped at zero because an empty first part gives -1, which would become a huge width as an
    // unsigned number.
    const auto width = static_cast<std::size_t>(c - 1 + offset > 0 ? c - 1 + offset : 0);
    for (std::string& m : out.markers)
      if (m.size() < width) m.append(width - m.size(), ' ');
    out.markers[0].push_back(static_cast<char>(0xD6));
    const char letter = static_cast<char>('A' + j);
    // Letters alternate between the second and third rows, so that those of neighbouring faults
    // have room side by side. B gets an extra stroke in the second row to reach its letter in the
    // third.
    if (j % 2 == 0) {
      out.markers[1] += {static_cast<char>(0xD8), static_cast<char>(0xD9), letter};
    } else {
      out.markers[1].push_back(static_cast<char>(0xD7));
      out.markers[2] += {static_cast<char>(0xD8), static_cast<char>(0xD9), letter};
    }
    ++j;
  };
  // Rounds up to the middle character: in "3P + 2Q" the second term starts at column 5 and has
  // length 2, so its arrow stands at 5 - 1 + 1 = 5.
  auto half = [](std::size_t length) { return static_cast<int>((length + 1) / 2); };
  for (int t = 0; t < parsed.termCount; ++t) {
    const AnswerTerm& term = parsed.answerTerm[static_cast<std::size_t>(t)];
    std::string text = term.text;
    if (!text.empty() && text[0] == '-') text = text.substr(1);
    const bool plain = term.errorBits() == 0 && term.diagnosis() == kCorrectMark;
    if (!plain) place(half(text.size()));
    c += static_cast<int>(text.size()) + step;
  }
  for (int v = 0; v < missing; ++v) {
    place(1);
    c += 1 + step;
  }
  const AnswerTerm& rel = parsed.answerTerm[kRelationSlot];
  // The whole status is compared, as explainRelationOrRhs overwrites it completely. Without that
  // earlier call even a correct relation would get an arrow.
  if (rel.status != kCorrectMark) place(1);
  c += relation != 0 ? step : 5;
  if (rhs.status != kCorrectMark) {
    // Measures what was printed above: the formatted value, the typed text, or one place for the
    // "?".
    const std::size_t length = parsed.rhsValid ? Dbl(parsed.answer.rhs, 5, true).size()
                                               : (rhs.text.empty() ? 1 : rhs.text.size());
    place(half(length));
  }
  return out;
}

// Column positions hold only where all characters are equally wide, so each group of marks is
// moved to the measured width of the answer text before it. Blanks after the last group are
// dropped.
std::string AlignMarkers(const std::string& line, const std::string& marker,
                         const std::function<int(const std::string&)>& width) {
  std::string out;
  std::size_t i = 0;
  while (i < marker.size()) {
    if (marker[i] == ' ') {
      ++i;
      continue;
    }
    // Where column i starts in the answer line.
    int target = width(line.substr(0, std::min(i, line.size())));
    // Marks beyond the end of the line are placed as if the line went on in blanks.
    if (i > line.size()) target += width(std::string(i - line.size(), ' '));
    // Blanks up to the place, ending at the nearer of the two widths around it.
    for (int now = width(out);;) {
      const int next = width(out + ' ');
      // The first test ends the loop if a blank adds no width. The second stops when one more
      // blank would land no closer: with blanks 4 wide and a target of 10 it stops at 8, since 12
      // is just as far off. A target already passed adds none.
      if (next <= now || next - target >= target - now) break;
      out += ' ';
      now = next;
    }
    // A group is copied whole, so an arrow and its letter stay together and only the start of the
    // group is aligned.
    for (; i < marker.size() && marker[i] != ' '; ++i) out += marker[i];
  }
  return out;
}

}  // namespace formulation
