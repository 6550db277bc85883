/*
 * Random draws are rounded to one or two decimals before use, so the correct values are computed
 * from the same figures the student is shown. A generator fills a ReliabilitySystem first; the
 * text, step and answer functions then only read it. PreviousCount and the GeneratorCounters carry
 * over between problems and steer which size or presentation comes next. CorrectValue passes its
 * result to AnswerIsCorrect with a flag that picks the precision of the comparison.
 */
#include "tutors/reliable/engine/system.h"

#include <cmath>

namespace reliable {

namespace {

// A draw that the random source could keep refusing (a size equal to the
// last one) is tried this often before the first acceptable size is taken,
// so that no source, however poor, can hold the generator in its loop.
constexpr int kDrawTries = 200;

Single Rounded(double value, const char* pattern) { return forms::FormatToSingle(value, pattern); }

// The word brings its own trailing space, which WordProblemText relies on when it appends
// "components" directly. Generated level-C sizes are 2 to 4, so the default case stands for 4.
const char* CountWord(int n) {
  switch (n) {
    case 2:
      return "two ";
    case 3:
      return "three ";
    default:
      return "four ";
  }
}

// Entry 0 is a placeholder that lets the 1-based subsystem index be used as it is; i must stay
// within 0 to 4.
const char* Ordinal(int i) {
  static const char* const kWords[] = {"", "first", "second", "third", "fourth"};
  return kWords[i];
}

// Words joined by ", " with " and " before the last.
std::string JoinedList(const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // One word stands alone, two give "first and third", three give "first, second and third"; an
    // empty list gives an empty string.
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

std::string Percent(Single value) {
  return forms::Format(std::round(static_cast<double>(value) * 100.0), "0");
}

bool SizeRefused(int size, const ReliabilitySystem& system, const GeneratorCounters& c,
                 int questionNumber, int questionsPerSession) {
  // The last two problems of a session may repeat a size, because the budget can force it: in a
  // session of five, sizes 3, 2, 3 leave only 4 and 4.
  if (size == system.PreviousCount && questionNumber < questionsPerSession - 1) return true;
  if (size == 2 && c.TwoSubsystemProblems >= 1) return true;
  if (size == 3 && c.ThreeSubsystemProblems >= 2) return true;
  if (size == 4 && c.FourSubsystemProblems >= 2) return true;
  return false;
}

}  // namespace

// The backup rescues the share (1 - r) only when switch and backup both work: 0.87 with 0.9 and
// 0.9 gives 0.87 + 0.13 x 0.81 = 0.9753.
Single RedundantReliability(Single component, Single switchReliability, Single backup) {
  return component + (1 - component) * switchReliability * backup;
}

void GenerateSeriesSystem(ReliabilitySystem& system, forms::RandomSource& random) {
  int size = 0;
  for (int tries = 0; tries < kDrawTries; ++tries) {
    size = static_cast<int>(forms::Int(4 * random.Rnd())) + 2;
    if (size != system.PreviousCount) break;
  }
  // Reached with a repeated size only when every try drew it; the next size up is taken, and 5
  // wraps round to 2.
  if (size == system.PreviousCount) size = size == 5 ? 2 : size + 1;
  system.PreviousCount = size;
  system.SubsystemCount = size;
  system.Components.fill(0);
  system.SystemReliability = 1;
  for (int i = 1; i <= size; ++i) {
    system.Components[static_cast<std::size_t>(i)] = Rounded(0.8 + 0.19 * random.Rnd(), ".0#");
    // The product takes the rounded component, not the raw draw, so it agrees with the figures on
    // display. It needs the reset to 1 above.
    system.SystemReliability *= system.Components[static_cast<std::size_t>(i)];
  }
}

void GenerateRedundantSystem(ReliabilitySystem& system, GeneratorCounters& counters,
                             int questionNumber, int questionsPerSession,
                             forms::RandomSource& random) {
  // HasBackup tests for a nonzero BackupReliability, so a value left from the previous problem
  // would show up as a backup that was never drawn.
  system.Subsystems.fill({});
  int size = 0;
  bool refused = true;
  for (int tries = 0; tries < kDrawTries && refused; ++tries) {
    size = static_cast<int>(forms::Int(3 * random.Rnd())) + 2;
    refused = SizeRefused(size, system, counters, questionNumber, questionsPerSession);
  }
  // A session run past its size budget (counters not cleared) takes any size
  // other than the last one rather than loop.
  for (int s = 2; refused && s <= 4; ++s)
    if (!SizeRefused(s, system, counters, questionNumber, questionsPerSession))
      size = s, refused = false;
  // Every size is refused here, so the budget is given up and only a repeat is avoided: 3 after a
  // 2, otherwise 2.
  if (refused) size = system.PreviousCount == 2 ? 3 : 2;
  system.PreviousCount = size;
  system.SubsystemCount = size;
  if (size == 2) ++counters.TwoSubsystemProblems;
  if (size == 3) ++counters.ThreeSubsystemProblems;
  if (size == 4) ++counters.FourSubsystemProblems;

  int backups = 0;
  for (int i = 1; i <= size; ++i) {
    ReliabilitySubsystem& sub = system.Subsystems[static_cast<std::size_t>(i)];
    sub.ComponentReliability = Rounded(0.8 + 0.19 * random.Rnd(), ".0#");
    int backup = static_cast<int>(forms::Int(random.Rnd() * 2));
    // These two lines keep the mix of subsystems. The last one must take a backup if none has so
    // far, and a backup that would leave every subsystem with one is dropped. With size 2, a
    // backup on the first rules out one on the second, and none on the first forces it.
    if (backup == 0 && i == size && backups == 0) backup = 1;
    if (backup == 1 && backups + 1 == size) backup = 0;
    if (backup == 1) {
      ++backups;
      sub.SwitchReliability =
          Rounded(0.8 + 0.1 * (static_cast<int>(forms::Int(2 * random.Rnd())) + 1), ".0#");
      // One decimal is kept, so a draw of 0.96 becomes 1.0, while the component above keeps two.
      sub.BackupReliability = Rounded(0.8 + 0.19 * random.Rnd(), ".0");
      sub.SubsystemReliability = RedundantReliability(sub.ComponentReliability,
                                                      sub.SwitchReliability, sub.BackupReliability);
    } else {
      sub.SubsystemReliability = sub.ComponentReliability;
    }
  }
  // This must follow the loop, since it reads the reliability of each subsystem.
  system.SystemReliability = SystemFromRoundedSubsystems(system);
}

// With subsystems of 0.9753 and 0.9 the factors are 0.975 and 0.9, giving 0.8775 instead of
// 0.87777. The product itself is not rounded.
double SystemFromRoundedSubsystems(const ReliabilitySystem& system) {
  double product = 1;
  for (int i = 1; i <= system.SubsystemCount; ++i)
    product *= Rounded(system.Subsystems[static_cast<std::size_t>(i)].SubsystemReliability, ".###");
  return product;
}

bool DrawTableProblem(GeneratorCounters& counters, int questionNumber, int questionsPerSession,
                      forms::RandomSource& random) {
  const int left = questionsPerSession - questionNumber;
  const int tables = counters.TableProblems;
  int d = static_cast<int>(std::lround(static_cast<double>(random.Rnd()) * 2));
  // A draw of 0 would mean a word problem, but it is raised to 1 once three less the tables so far
  // reaches the questions still to come. At question 2 of 5 with no table yet, left is 3, so a
  // table is certain.
  if (d == 0 && 3 - tables >= left) d = 1;
  // Tables so far must be fewer than the questions left after this one, so the last question, with
  // left at 0, is never a table.
  if (d >= 1 && tables < left) {
    ++counters.TableProblems;
    return true;
  }
  return false;
}

std::string WordProblemText(const ReliabilitySystem& system) {
  const int n = system.SubsystemCount;
  // The three lists are filled in step, in subsystem order, which is what makes "respectively"
  // true in the text.
  std::vector<std::string> ordinals, backups, switches;
  for (int i = 1; i <= n; ++i) {
    const ReliabilitySubsystem& sub = system.Subsystems[static_cast<std::size_t>(i)];
    if (!sub.HasBackup()) continue;
    ordinals.push_back(Ordinal(i));
    backups.push_back(Percent(sub.BackupReliability) + "%");
    switches.push_back(Percent(sub.SwitchReliability) + "%");
  }
  const bool one = ordinals.size() == 1;
  std::string t = std::string("A system is composed of ") + CountWord(n);
  t += one ? "components.  In order for the system to function properly, all of the individual "
             "components must function.  To improve the reliability of the system, a backup has "
             "been added to the "
           : "components.  In order for the system to function properly, all of the individual "
             "components must function.  To improve the reliability of the system, backups have "
             "been added to the ";
  t += JoinedList(ordinals);
  t += one ? " component.  The components are " : " components.  The components are ";
  // The last component is added after the loop because it also closes the sentence; three read as
  // "85%, 90% and 95%".
  for (int i = 1; i < n; ++i) {
    t += Percent(system.Subsystems[static_cast<std::size_t>(i)].ComponentReliability) + "%";
    t += i == n - 1 ? " and " : ", ";
  }
  t += Percent(system.Subsystems[static_cast<std::size_t>(n)].ComponentReliability) +
       "% reliable, respectively.  ";
  t += one ? "The backup is " : "The backups are ";
  t += JoinedList(backups);
  t += " reliable, respectively and the ";
  t += one ? "switch for the backup is " : "switches for each of the backups are ";
  t += JoinedList(switches);
  t += " reliable, respectively.";
  return t;
}

std::string TableProblemText(const ReliabilitySystem& system) {
  return std::string("A system has ") + CountWord(system.SubsystemCount) +
         " components.  To make the system more reliable, backup units have been added to some "
         "of the components.  The components, backups, switches for backups, their "
         "reliabilities and placements are given in the table below:";
}

std::vector<std::vector<std::string>> TableProblemRows(const ReliabilitySystem& system) {
  std::vector<std::vector<std::string>> rows{
      {"Sub system", "Component Reliability", "Switch Reliability", "Backup Reliability"}};
  for (int i = 1; i <= system.SubsystemCount; ++i) {
    const ReliabilitySubsystem& sub = system.Subsystems[static_cast<std::size_t>(i)];
    rows.push_back({std::to_string(i), PlainText(sub.ComponentReliability),
                    sub.HasBackup() ? PlainText(sub.SwitchReliability) : "---",
                    sub.HasBackup() ? PlainText(sub.BackupReliability) : "---"});
  }
  return rows;
}

std::string PlainText(Single value) { return forms::ShortestText(value); }

std::string FormattedNumberText(Single value, const char* format) {
  if (static_cast<double>(value) == forms::Int(value)) return forms::ShortestText(value);
  // Going through the shortest text formats the decimal 0.87 itself, not the slightly different
  // value that a Single widened to double would carry.
  return forms::Format(forms::Val(forms::ShortestText(value)), format);
}

int LevelAOffset(int components) {
  // The 400 is the gap that follows no last component, and 900 is the distance from E to the first
  // one. For n = 2 the result is 1200: the row spans 2100 to 3300, with 2100 units free on both
  // sides.
  return static_cast<int>(std::lround((5400.0 - 800.0 * components + 400.0) / 2.0 - 900.0));
}

StepValue CorrectValue(const ReliabilitySystem& system, int level, int step) {
  const int n = system.SubsystemCount;
  if (level == 1) return {system.SystemReliability, true};
  // Level 3 spends step 1 on the drawing, so its subsystems come one step later. With three
  // subsystems, steps 2 to 4 give them and step 5 the system; step 1 also falls through to the
  // system's value.
  const int sub = level == 2 ? step : step - 1;
  if (sub > n || sub < 1) return {system.SystemReliability, true};
  return {system.Subsystems[static_cast<std::size_t>(sub)].SubsystemReliability, false};
}

int StepsOfProblem(const ReliabilitySystem& system, int level) {
  if (level == 1) return 1;
  return system.SubsystemCount + (level == 2 ? 1 : 2);
}

bool IsNumericText(const std::string& text) {
  const std::string t = forms::Trim(text);
  int digits = 0, points = 0;
  for (char c : t) {
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.')
      ++points;
    else
      return false;
  }
  // ".95" and "1." pass, while a lone point, a sign, a percent sign or an empty text does not.
  return digits > 0 && points <= 1;
}

bool AnswerIsCorrect(const std::string& text, const StepValue& correct) {
  if (!IsNumericText(text)) return false;
  const Single answer = static_cast<Single>(forms::Val(text));
  double difference;
  if (correct.system)
    difference = static_cast<double>(answer) - correct.value;
  else
    difference = static_cast<double>(answer - static_cast<Single>(correct.value));
  // Rounding comes before the limit, so a difference of 0.00114 counts as 0.0011 and passes, while
  // 0.00116 becomes 0.0012 and fails. Against 0.9753, an answer of .976 is accepted and .974 is
  // not.
  return std::fabs(forms::Val(forms::Format(difference, ".0###"))) <= 0.0011;
}

}  // namespace reliable
