// invent as a whole: started by the index program from a private program
// folder in the short test mode, a new student signed in, every box and
// dialog answered from MARLOWICK_ANSWERS. A first run reads the problems
// from the transcript's "shown" records (the numbers their statements give);
// later runs with the same seed answer them: one practice problem worked to
// its end, then a certification of two problems that is registered.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "lessons/invent/engine/problem.h"
#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace invent_program_test {

namespace {

using namespace launcher::kit;
using namespace inventory;

const TutorStart kLesson{15, "invent", "MARLOWICK_SEED=19801", 40000};

double HalfUp(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::floor(v * scale + 0.5 + 1e-7) / scale;
}

LedgerMath Numbers() {
  LedgerMath m;
  m.round = [](double v, std::int32_t d) { return HalfUp(v, d); };
  return m;
}

std::string Four(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

// The problem as its shown record's data table gives it.
ProblemContext ProblemOf(const QJsonObject& shown) {
  ProblemContext c;
  InventoryProblem& p = c.problem;
  int prices = 0, breaks = 0;
  for (const QJsonValue& rowValue : shown.value("tables").toObject().value("data").toArray()) {
    const QJsonArray row = rowValue.toArray();
    const QString name = row[0].toString();
    const double v = row[1].toString().toDouble();
    if (name == "model") p.model = row[1].toString() == "eoq" ? kEoqModel : kDiscountModel;
    if (name == "D") p.demand = v;
    if (name == "S") p.orderCost = v;
    if (name == "H") p.holdingCost = v;
    if (name == "I") {
      p.holdingCost = v;
      p.holdingType = kPriceHolding;
    }
    if (name == "W") p.workDays = v;
    if (name == "L") p.leadTime = v;
    if (name == "P") p.price[prices++] = v;
    if (name == "B") p.breakQty[breaks++] = v;
  }
  if (p.model == kDiscountModel && p.holdingType == 0) p.holdingType = kConstantHolding;
  if (p.model == kEoqModel) {
    p.eoq[0] = HalfUp(std::sqrt(2 * p.demand * p.orderCost / p.holdingCost), 0);
  } else {
    for (int i = 0; i < prices; ++i) {
      const double h = p.holdingType == kPriceHolding ? p.holdingCost * p.price[i] : p.holdingCost;
      p.eoq[i] = std::sqrt(2 * p.demand * p.orderCost / h);
    }
  }
  return c;
}

void Answer(std::vector<std::string>& out, const std::string& value) {
  out.insert(out.end(), {"text:" + value, "OK", "# correct", "OK"});
}

// A wrong number in certification: its box, then the worked solution's
// box; the box with the EOQ to go on with follows right answers only.
void Miss(std::vector<std::string>& out) {
  out.insert(out.end(), {"text:1", "OK", "# incorrect", "OK", "# the solution", "OK"});
}

enum class Slip { kNone, kChoices, kFirstNumber, kTwoNumbers };

// A choice dialog answered: right, or wrong with the box that says so.
void Choose(std::vector<std::string>& out, const char* right, const char* wrong, bool slip) {
  if (slip) {
    out.insert(out.end(), {std::string("field:") + wrong + "=1", "OK", "# incorrect", "OK"});
  } else {
    out.insert(out.end(), {std::string("field:") + right + "=1", "OK", "# correct", "OK"});
  }
}

// Every dialog of a problem answered, with the boxes that follow: all
// right, the model and holding choices wrong, the first number wrong, or
// the first two numbers wrong (the strike limit of the short test mode,
// which ends the certification).
std::vector<std::string> Solve(const QJsonObject& shown, Slip slip = Slip::kNone) {
  ProblemContext c = ProblemOf(shown);
  const InventoryProblem& p = c.problem;
  const LedgerMath m = Numbers();
  std::vector<std::string> a;
  const bool missFirst = slip == Slip::kFirstNumber;
  const std::vector<std::string> failed = {"# too many errors", "OK"};
  if (p.model == kEoqModel) {
    Choose(a, "1651", "1652", slip == Slip::kChoices);
    if (slip == Slip::kTwoNumbers) {
      Miss(a);
      Miss(a);
      a.insert(a.end(), failed.begin(), failed.end());
      return a;
    }
    if (missFirst) {
      Miss(a);
    } else {
      Answer(a, Four(EoqStepValue(p, m, 1)));
      a.insert(a.end(), {"# the EOQ to use", "1"});
    }
    for (int step = 2; step <= 4; ++step) Answer(a, Four(EoqStepValue(p, m, step)));
    Answer(a, Four(HalfUp(EoqStepValue(p, m, 5), 0)));
    return a;
  }
  const bool rate = p.holdingType == kPriceHolding;
  Choose(a, "1652", "1651", slip == Slip::kChoices);
  Choose(a, rate ? "2011" : "2010", rate ? "2010" : "2011", slip == Slip::kChoices);
  if (slip == Slip::kTwoNumbers) {
    Miss(a);
    Miss(a);
    a.insert(a.end(), failed.begin(), failed.end());
    return a;
  }
  if (missFirst) {
    Miss(a);
  } else {
    Answer(a, Four(DiscountStepValue(c, m, 2)));
    if (!rate) a.insert(a.end(), {"# the EOQ to use", "1"});
  }
  if (rate) {
    Answer(a, Four(DiscountStepValue(c, m, 3)));
    a.insert(a.end(), {"# the EOQ to use", "1"});
  }
  const int f = FeasibleInterval(p);
  for (int j = f; j < PriceCount(p); ++j) {
    c.currentInterval = j;
    Answer(a, Four(DiscountStepValue(c, m, 4)));
  }
  Answer(a, Four(HalfUp(DiscountStepValue(c, m, 5), 0)));
  return a;
}

const std::vector<std::string> kLeave = {"# leave the session", "Cancel", "# exit?", "Yes"};

std::vector<QJsonObject> ShownOf(const Records& records) {
  std::vector<QJsonObject> out;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("program").toString().startsWith("invent") &&
        o.value("mode").toString() != "welcome")
      out.push_back(o);
  return out;
}

// One run of the lesson: practice solves the first problem when it is known
// (and leaves the second), then certification solves the known problems
// and leaves at the first unknown one.
struct LessonRun {
  Records records;
  std::vector<QJsonObject> shown;
  bool finished = false;
  int exitCode = -1;
  std::string output;
};

enum class Run { kRight, kSlips, kFail };

LessonRun RunWith(const std::vector<QJsonObject>& known, Run kind = Run::kRight) {
  const bool slips = kind == Run::kSlips;
  InstalledSuite suite;
  installShortLesson(suite, kLesson.program);
  std::vector<std::string> answers = newStudentSignIn();
  if (!known.empty()) {
    for (const auto& line : Solve(known[0], slips ? Slip::kChoices : Slip::kNone))
      answers.push_back(line);
  }
  answers.insert(answers.end(), kLeave.begin(), kLeave.end());
  bool passed = kind != Run::kFail;
  for (std::size_t i = 1; i <= 2; ++i) {
    if (kind == Run::kFail) {
      for (const auto& line : Solve(known[i], Slip::kTwoNumbers)) answers.push_back(line);
      break;
    }
    if (i < known.size()) {
      const Slip slip = slips && i == 1 ? Slip::kFirstNumber : Slip::kNone;
      for (const auto& line : Solve(known[i], slip)) answers.push_back(line);
    } else {
      answers.insert(answers.end(), kLeave.begin(), kLeave.end());
      passed = false;
      break;
    }
  }
  if (passed) {
    answers.insert(answers.end(), {"# Congratulations", "OK", "# save", "No", "# print", "No"});
  }
  answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
  // The plain key P starts practice; E, in the same accelerator table, does nothing.
  const RunResult r = runFromIndex(suite, kLesson, answers,
                                   "key e; key p; wait 500; queue certification; queue quit");
  LessonRun run;
  run.finished = r.finished;
  run.exitCode = r.exitCode;
  run.output = r.output;
  run.records = readRecords(suite.transcript);
  run.shown = ShownOf(run.records);
  return run;
}

TEST(InventProgram, PractisesAProblemAndCertifiesFromTheIndex) {
  // Each run reads the next problem from what the lesson showed: the
  // practice problem, then the two certification problems.
  std::vector<QJsonObject> known;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const LessonRun run = RunWith(known);
    ASSERT_TRUE(run.finished) << run.output << describe(run.records);
    // Shown: the practice problems (the first solved, then the second left
    // when the first is known), then the certification problems.
    const std::size_t practiceShown = known.empty() ? 1 : 2;
    const std::size_t next = known.empty() ? 0 : practiceShown + known.size() - 1;
    ASSERT_GT(run.shown.size(), next) << describe(run.records);
    known.push_back(run.shown[next]);
  }
  EXPECT_EQ(known[0].value("mode").toString(), "practice");
  EXPECT_EQ(known[1].value("mode").toString(), "certification");
  EXPECT_EQ(known[2].value("problem").toInt(), 2);

  // The last run makes the practice problem's choices wrong, each told
  // by its box, and misses the first number of the first certification
  // problem: one strike of the two allowed, the step's answer shown, and
  // the certification goes on to its end.
  const LessonRun run = RunWith(known, Run::kSlips);
  ASSERT_TRUE(run.finished) << run.output << describe(run.records);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const bool discount =
      known[0].value("tables").toObject().value("data").toArray()[1].toArray()[1].toString() ==
      "discount";
  int wrongChoices = 0, strikes = 0, correct = 0, afterStrike = 0;
  for (const QJsonObject& o : run.records.of("judged")) {
    const bool certifying = o.value("mode").toString() == "certification";
    const QString message = o.value("message").toString();
    if (o.value("verdict").toString() == "correct") {
      ++correct;
      if (strikes > 0) {
        ++afterStrike;
        EXPECT_EQ(o.value("strikes").toInt(), 1);
      }
    } else if (!certifying) {
      ++wrongChoices;
      EXPECT_EQ(o.value("verdict").toString(), "wrong");
      EXPECT_EQ(o.value("step").toInt(), wrongChoices - 1);
      if (wrongChoices == 1) {
        EXPECT_EQ(o.value("typed").toString(), discount ? "1651" : "1652");
        EXPECT_EQ(message, "Your answer is incorrect.");
      } else {
        // The holding choice's box also says why the other kind is right.
        EXPECT_TRUE(message.startsWith("Your answer is incorrect.\n\n")) << message.toStdString();
        EXPECT_GT(message.size(), 40);
      }
    } else {
      ++strikes;
      EXPECT_EQ(o.value("verdict").toString(), "wrong");
      EXPECT_EQ(o.value("typed").toString(), "1");
      EXPECT_EQ(o.value("strikes").toInt(), 1);
      EXPECT_EQ(message, "Your answer is incorrect.");
    }
  }
  EXPECT_EQ(wrongChoices, discount ? 2 : 1) << describe(run.records);
  EXPECT_EQ(strikes, 1) << describe(run.records);
  EXPECT_GE(correct, 13);
  EXPECT_GE(afterStrike, 5);  // the rest of that problem and the whole second one
  int incorrectBoxes = 0, solutionBoxes = 0;
  for (const QJsonObject& o : run.records.of("dialog")) {
    if (o.value("title").toString() == "Incorrect Answer") ++incorrectBoxes;
    if (o.value("title").toString() == "Solution") ++solutionBoxes;
  }
  EXPECT_EQ(incorrectBoxes, 2) << describe(run.records);  // the model, the strike
  EXPECT_EQ(solutionBoxes, discount ? 2 : 1) << describe(run.records);
  bool shownCode = false, registered = false;
  for (const QJsonObject& o : run.records.of("certificate")) {
    EXPECT_EQ(o.value("mcode").toInt(), 198);
    shownCode = shownCode || o.value("call").toString() == "show_cert_code";
    registered = registered || (o.value("call").toString() == "register_cert_code" &&
                                o.value("result").toString() == "registered");
  }
  EXPECT_TRUE(shownCode && registered) << describe(run.records);

  // Two wrong numbers reach the strike limit of the short test mode: the
  // certification ends at once, told by its box, with no certificate.
  const LessonRun failed = RunWith(known, Run::kFail);
  ASSERT_TRUE(failed.finished) << failed.output << describe(failed.records);
  EXPECT_EQ(failed.exitCode, 0) << failed.output;
  int lastStrikes = 0;
  for (const QJsonObject& o : failed.records.of("judged"))
    if (o.value("mode").toString() == "certification") lastStrikes = o.value("strikes").toInt();
  EXPECT_EQ(lastStrikes, 2) << describe(failed.records);
  bool told = false;
  for (const QJsonObject& box : failed.records.of("msgbox"))
    told = told || box.value("text").toString() ==
                       "Sorry! You have made too many errors to certify at this time.  Please "
                       "try again.";
  EXPECT_TRUE(told) << describe(failed.records);
  EXPECT_TRUE(failed.records.of("certificate").empty()) << describe(failed.records);
  std::size_t certificationShown = 0;
  for (const QJsonObject& o : failed.shown)
    if (o.value("mode").toString() == "certification") ++certificationShown;
  EXPECT_EQ(certificationShown, 1u);
}

// Every question dialog of a problem left to the script ("Real input"),
// one `right` step each (counted in `rights`), with the boxes that follow a
// right answer: "Correct Answer!", and the box naming the EOQ to go on with.
std::vector<std::string> LeftToRight(const QJsonObject& shown, int& rights) {
  const InventoryProblem p = ProblemOf(shown).problem;
  std::vector<std::string> a;
  const auto dialog = [&](bool fixesTheEoq) {
    a.insert(a.end(), {"Real input", "# correct", "OK"});
    if (fixesTheEoq) a.insert(a.end(), {"# the EOQ to use", "1"});
    ++rights;
  };
  dialog(false);  // the model
  if (p.model == kEoqModel) {
    dialog(true);  // the EOQ
    for (int step = 2; step <= 5; ++step) dialog(false);
    return a;
  }
  const bool rate = p.holdingType == kPriceHolding;
  dialog(false);           // the holding cost
  dialog(!rate);           // the feasible price
  if (rate) dialog(true);  // its EOQ
  for (int j = FeasibleInterval(p); j < PriceCount(p); ++j) dialog(false);
  dialog(false);  // the order size
  return a;
}

TEST(InventProgram, TheScriptsRightAnswersEveryDialogOfACertification) {
  // The walks pass a certification so: each question dialog is left to the
  // script, whose right answers it as its check has it. Each problem is
  // read from a run that answers the ones before it so and leaves.
  std::vector<std::string> boxes;
  std::string script = "certification; ";
  const auto runWith = [&](const std::vector<std::string>& tail, Records& records) {
    InstalledSuite suite;
    installShortLesson(suite, kLesson.program);
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), boxes.begin(), boxes.end());
    answers.insert(answers.end(), tail.begin(), tail.end());
    answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
    const RunResult r = runFromIndex(suite, kLesson, answers, script + "queue quit");
    records = readRecords(suite.transcript);
    return r;
  };
  for (int q = 1; q <= 2; ++q) {
    Records look;
    ASSERT_TRUE(runWith(kLeave, look).finished) << describe(look);
    QJsonObject shown;
    for (const QJsonObject& o : ShownOf(look))
      if (o.value("step").toInt() == 0 && o.value("problem").toInt() == q) shown = o;
    ASSERT_FALSE(shown.isEmpty()) << q << describe(look);
    int rights = 0;
    const std::vector<std::string> more = LeftToRight(shown, rights);
    boxes.insert(boxes.end(), more.begin(), more.end());
    for (int i = 0; i < rights; ++i) script += "right; ";
  }
  Records records;
  const RunResult r =
      runWith({"# the code", "OK", "# save", "No", "# print", "No", "# registered", "OK"}, records);
  ASSERT_TRUE(r.finished) << r.output << describe(records);
  const std::size_t rights =
      static_cast<std::size_t>(std::count(script.begin(), script.end(), ';')) - 1;
  std::size_t correct = 0;
  for (const QJsonObject& o : records.of("judged")) {
    EXPECT_EQ(o.value("verdict").toString(), "correct") << describe(records);
    ++correct;
  }
  EXPECT_EQ(correct, rights) << describe(records);
  EXPECT_EQ(certificateCalls(records).calls,
            (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records);
}

TEST(InventProgram, HelpOpensTheHelpFileAtItsContentsAndQuittingClosesIt) {
  InstalledSuite suite;
  installShortLesson(suite, kLesson.program);
  fs::create_symlink(buildSuiteFolder() / "helpviewer", suite.programFolder / "helpviewer");
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kLesson, answers, "command 9; wait 3000; queue quit");
  const Records records = readRecords(suite.transcript);
  ASSERT_TRUE(r.finished) << r.output << describe(records);
  // The viewer showed the contents page in its window titled by the file.
  std::vector<QJsonObject> pages;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("mode").toString() == "help") pages.push_back(o);
  ASSERT_EQ(pages.size(), 1u) << describe(records);
  EXPECT_EQ(pages[0].value("program").toString(), "helpviewer");
  const QJsonArray window = pages[0].value("tables").toObject().value("window").toArray();
  ASSERT_EQ(window.size(), 1);
  EXPECT_EQ(window[0].toArray()[0].toString(), "Inventory Word Problems Help");
  EXPECT_EQ(window[0].toArray()[1].toString(), "Contents");
  EXPECT_TRUE(pages[0].value("text").toString().contains("economic order quantity"));
  // No box told of a missing file or viewer.
  for (const QJsonObject& box : records.of("msgbox"))
    EXPECT_FALSE(box.value("title").toString() == "Help") << describe(records);
  // Quitting the lesson closed the help window, so no viewer is left behind.
  const int viewer = pages[0].value("pid").toInt();
  QElapsedTimer timer;
  timer.start();
  while (::kill(viewer, 0) == 0 && timer.elapsed() < 5000) QThread::msleep(50);
  EXPECT_NE(::kill(viewer, 0), 0) << "the help viewer still runs";
  if (viewer > 0 && ::kill(viewer, 0) == 0) ::kill(viewer, SIGTERM);
}

TEST(InventProgram, RefusesAStartOutsideTheIndex) {
  EXPECT_EQ(lessonStartsNotRefused(kLesson), "");
}

}  // namespace

}  // namespace invent_program_test
