// reliable as a whole: started by the index program from a private program
// folder, a new student signed in, the tutor's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. A first run
// reads the problem from the transcript's "shown" record; a second run with
// the same seed answers it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"
#include "tutors/reliable/engine/system.h"

namespace reliable_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kTutor{3, "reliable", "MARLOWICK_SEED=909090"};

std::string Three(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

float Cell(const QJsonArray& row, int i) {
  const QString text = row[i].toString();
  return text == "---" ? 0.0f : text.toFloat();
}

// The answers of a level-B problem from its shown table, step by step: each
// subsystem's reliability, then the product of the rounded values.
std::vector<std::string> LevelBAnswers(const QJsonObject& shown) {
  const QJsonArray rows = shown.value("tables").toObject().value("system").toArray();
  std::vector<std::string> out;
  double product = 1;
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    const float c = Cell(row, 1), s = Cell(row, 2), b = Cell(row, 3);
    const float sub = b != 0 ? c + (1 - c) * s * b : c;
    out.push_back(Three(sub));
    product *= std::round(static_cast<double>(sub) * 1000) / 1000;
  }
  out.push_back(Three(product));
  return out;
}

TEST(ReliableProgram, ALevelAProblemIsJudgedFromWhatItShows) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("mode").toString(), "practice");
  EXPECT_EQ(problem.value("problem").toInt(), 1);
  EXPECT_EQ(problem.value("text").toString().indexOf("Each of the components of the system"), 0);
  const QJsonArray rows = problem.value("tables").toObject().value("system").toArray();
  ASSERT_GE(rows.size(), 3);
  ASSERT_LE(rows.size(), 6);
  double product = 1;
  double sum = 0;
  for (int r = 1; r < rows.size(); ++r) {
    product *= rows[r].toArray()[1].toString().toFloat();
    sum += rows[r].toArray()[1].toString().toFloat();
  }

  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // A letter is refused by the key filter (its box), a pasted "9%" by the
  // paste filter; the sum of the reliabilities is wrong (the wrong-answer
  // box, whose Explain Error opens the tutor window on the explanation), then
  // the product is right. On the next problem the Tutor button's Solution
  // works its product.
  const std::string script =
      "practice; wait 200; answer x; wait 100; paste 9%; wait 100; answer " + Three(sum) +
      "; submit; wait 100; explain; wait 100; closetutor; wait 100; answer " + Three(product) +
      "; submit; wait 200; tutor; wait 100; solution; wait 100; closetutor; wait 100; end; wait "
      "100; "
      "quit";
  answers.insert(answers.end(), {"# letters refused", "OK", "# paste refused", "OK", "# correct",
                                 "OK", "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), 2u) << describe(records);
  EXPECT_EQ(judged[0].value("verdict").toString(), "wrong");
  EXPECT_EQ(judged[0].value("typed").toString().toStdString(), Three(sum).substr(0, 8));
  EXPECT_EQ(judged[1].value("verdict").toString(), "correct") << describe(records);
  bool letter = false, paste = false, correct = false;
  for (const QJsonObject& box : records.of("msgbox")) {
    const QString text = box.value("text").toString();
    letter = letter || text.startsWith("Sorry! Characters, other than the decimal point");
    paste = paste || text.startsWith("Sorry! The text you wish to copy contains");
    correct = correct || text == "      Correct Answer!";
  }
  EXPECT_TRUE(letter && paste && correct) << describe(records);
  // The explanation, then the next problem with another number of components.
  std::vector<QJsonObject> shown, pages;
  for (const QJsonObject& o : records.of("shown"))
    (o.value("tables").toObject().contains("window") ? pages : shown).push_back(o);
  ASSERT_EQ(pages.size(), 2u) << describe(records);
  EXPECT_EQ(pages[1].value("tables").toObject().value("window").toArray()[0].toArray()[1],
            "Solution");
  EXPECT_NE(pages[1].value("text").toString().indexOf("Find the System Reliability"), -1)
      << describe(records);
  EXPECT_NE(pages[0].value("text").toString().indexOf("which is greater than 1."), -1)
      << describe(records);
  EXPECT_NE(pages[0].value("text").toString().indexOf("you have added the individual component"),
            -1)
      << describe(records);
  ASSERT_EQ(shown.size(), 2u) << describe(records);
  EXPECT_EQ(shown[0].value("tables"), problem.value("tables"));
  EXPECT_EQ(shown[1].value("problem").toInt(), 2);
  EXPECT_NE(shown[1].value("tables").toObject().value("system").toArray().size(), rows.size());
}

TEST(ReliableProgram, ALevelBProblemIsAnsweredStepByStep) {
  InstalledSuite look;
  installTutor(look, kTutor.program, false);
  std::vector<std::string> lookAnswers = newStudentSignIn();
  lookAnswers.insert(lookAnswers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  runFromIndex(look, kTutor, lookAnswers, "level B; wait 300; quit");
  const auto first = readRecords(look.transcript).of("shown");
  ASSERT_FALSE(first.empty());
  const std::vector<std::string> steps = LevelBAnswers(first.front());
  ASSERT_GE(steps.size(), 3u);

  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // The first subsystem: a point alone is an improper format, a wrong value
  // is explained and its solution viewed (which shows the answer, the next
  // step follows); then every other step right.
  // A picture of the drawing after the second step (into $MARLOWICK_TEST_SHOTS when set).
  const fs::path shot = shotFolder(suite.root) / "reliable-level-b.png";
  std::string script =
      "level B; wait 200; answer .; submit; wait 100; answer 0.001; submit; wait 100; explain; "
      "wait 100; solution; wait 100; closetutor; wait 100; submit; wait 100; ";
  answers.insert(answers.end(), {"# improper format", "OK"});
  for (std::size_t i = 1; i < steps.size(); ++i) {
    const std::string& a = steps[i];
    script += "answer " + a + "; submit; wait 100; ";
    answers.insert(answers.end(), {"# correct", "OK"});
    if (script.find("shot ") == std::string::npos) script += "shot " + shot.string() + "; ";
  }
  script += "end; wait 100; quit";
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script, {"MARLOWICK_SCREEN=640x480@15"});
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), steps.size() + 1) << describe(records);
  EXPECT_EQ(judged[0].value("verdict").toString(), "refused");
  EXPECT_EQ(judged[1].value("verdict").toString(), "wrong");
  EXPECT_EQ(judged[1].value("step").toInt(), 1);
  for (std::size_t i = 2; i < judged.size(); ++i) {
    EXPECT_EQ(judged[i].value("verdict").toString(), "correct") << i << describe(records);
    EXPECT_EQ(judged[i].value("step").toInt(), static_cast<int>(i));
  }
  // The tutor window's explanation, then the solution of the first subsystem;
  // problem 2 followed the system step.
  std::vector<QString> captions;
  int problems = 0;
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonObject tables = o.value("tables").toObject();
    if (!tables.contains("window")) {
      problems += o.value("step").toInt() == 0;
      continue;
    }
    captions.push_back(tables.value("window").toArray()[0].toArray()[1].toString());
    // The pages of the wrong first step name its problem and step.
    EXPECT_EQ(o.value("problem").toInt(), 1) << describe(records);
    EXPECT_EQ(o.value("step").toInt(), 1) << describe(records);
    if (captions.back() == "Solution") {
      EXPECT_NE(o.value("text").toString().indexOf("Subsystem Reliability\n = P(subsystem works)"),
                -1)
          << describe(records);
    }
  }
  EXPECT_EQ(captions, (std::vector<QString>{"Explain Error", "Solution"})) << describe(records);
  EXPECT_EQ(problems, 2) << describe(records);
  EXPECT_NE(judged.back().value("question").toString().indexOf("using the rounded values"), -1)
      << describe(records);
}

// The captions of the tutor window's pages in a run, in order.
std::vector<std::string> PageCaptions(const Records& records) {
  std::vector<std::string> out;
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.size() > 0 && window[0].toArray()[0].toString() == "tutor")
      out.push_back(window[0].toArray()[1].toString().toStdString());
  }
  return out;
}

// The text of the first tutor-window page with this caption.
QString PageText(const Records& records, const std::string& caption) {
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.size() > 0 && window[0].toArray()[1].toString().toStdString() == caption)
      return o.value("text").toString();
  }
  return {};
}

TEST(ReliableProgram, TheTutorWindowAndTheToolHelpTurnTheirPages) {
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // Level A: its two pages, Next and Prev between them (Next is off on the
  // last one), and its last hint page, whose Next is off. Level C's drawing
  // step: five pages, redundancy from page 3 on, whose Prev leads back to the
  // drawing lecture; its hints have a fourth page. Then the work area's
  // Help: its three pages (">>" is off on the last one) and Close. The end of
  // the session takes the work area away, and its Help with it.
  const fs::path shotA = shotFolder(suite.root) / "reliable-lecture-a1.png";
  const fs::path shotD = shotFolder(suite.root) / "reliable-lecture-d1.png";
  const fs::path shotH = shotFolder(suite.root) / "reliable-hint-4.png";
  const fs::path shotHelp = shotFolder(suite.root) / "reliable-tool-help-2.png";
  const std::string script =
      "practice; wait 200; tutor; wait 100; lecture 1; wait 100; shotwindow tutor " +
      shotA.string() +
      "; nextpage; wait 100; nextpage; wait 100; prevpage; wait 100; hint 3; wait 100; "
      "nextpage; wait 100; closetutor; wait 100; "
      "level C; wait 300; tutor; wait 100; lecture 3; wait 100; prevpage; wait 100; prevpage; "
      "wait 100; shotwindow tutor " +
      shotD.string() +
      "; lecture 5; wait 100; nextpage; wait 100; hint 3; wait 100; nextpage; wait 100; "
      "shotwindow tutor " +
      shotH.string() +
      "; prevpage; wait 100; closetutor; wait 100; help; wait 100; helpnext; wait 100; "
      "helpnext; wait 100; helpnext; wait 100; helpprev; wait 100; shotwindow Help " +
      shotHelp.string() + "; closehelp; wait 100; end; wait 100; help; wait 100; closehelp; quit";
  answers.insert(answers.end(), {"# change the level", "Yes", "# quit the module", "OK",
                                 "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(PageCaptions(records),
            (std::vector<std::string>{
                "Lecture--Page 1 of 2", "Lecture--Page 2 of 2", "Lecture--Page 1 of 2",
                "Hints--Page 3 of 3", "Lecture--Page 3 of 5", "Lecture--Page 2 of 5",
                "Lecture--Page 1 of 5", "Lecture--Page 5 of 5", "Hints--Page 3 of 4",
                "Hints--Page 4 of 4", "Hints--Page 3 of 4"}))
      << describe(records);
  EXPECT_NE(PageText(records, "Lecture--Page 1 of 2").indexOf("0.902  (rounded to three decimals)"),
            -1)
      << describe(records);
  EXPECT_NE(PageText(records, "Lecture--Page 1 of 5").indexOf("2 | .88 | --- | ---"), -1)
      << describe(records);
  EXPECT_NE(PageText(records, "Lecture--Page 5 of 5").indexOf(".748"), -1) << describe(records);
  EXPECT_NE(PageText(records, "Hints--Page 4 of 4").indexOf("switch tool  Swt  ."), -1)
      << describe(records);
  std::vector<std::string> help;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("mode").toString() == "help")
      help.push_back(o.value("tables")
                         .toObject()
                         .value("window")
                         .toArray()[0]
                         .toArray()[1]
                         .toString()
                         .toStdString());
  EXPECT_EQ(help, (std::vector<std::string>{"Page 1", "Page 2", "Page 3", "Page 2"}))
      << describe(records);
  EXPECT_TRUE(fs::exists(shotA) && fs::exists(shotD) && fs::exists(shotH) && fs::exists(shotHelp));
}

TEST(ReliableProgram, TheDemonstrationWalksItsTenStepsAndHandsBackTheMainWindow) {
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // Every step forward (Next is off at the last, and while the About box is
  // up), two back, End Demo; then a practice session starts from the idle
  // main window.
  const fs::path shot3 = shotFolder(suite.root) / "reliable-demo-3.png";
  const fs::path shot7 = shotFolder(suite.root) / "reliable-demo-7.png";
  const fs::path shot9 = shotFolder(suite.root) / "reliable-demo-9.png";
  std::string script = "demo; wait 200; ";
  for (int step = 2; step <= 11; ++step) {
    script += "demonext; wait 100; ";
    if (step == 3) script += "shot " + shot3.string() + "; ";
    // The About box over step 6 freezes the demonstration's buttons.
    if (step == 6)
      script += "menu Options/About Module; wait 200; demonext; wait 100; click OK; wait 100; ";
    if (step == 7) script += "shot " + shot7.string() + "; ";
    if (step == 9) script += "shot " + shot9.string() + "; ";
  }
  script +=
      "demoprior; wait 100; demoprior; wait 100; demoend; wait 200; practice; wait 200; end; "
      "wait 100; quit";
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<int> steps;
  std::map<int, QJsonObject> byStep;
  for (const QJsonObject& o : records.of("shown")) {
    if (o.value("mode").toString() != "demonstration") continue;
    steps.push_back(o.value("step").toInt());
    byStep[o.value("step").toInt()] = o;
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8})) << describe(records);
  // What the answer box shows beside the worked examples, and the wrong-answer box of step 9.
  auto staged = [&byStep](int step, const char* window) {
    const std::map<std::string, std::string> texts = stagedTexts(byStep[step]);
    const auto it = texts.find(window);
    return it == texts.end() ? std::string("(none)") : it->second;
  };
  EXPECT_EQ(staged(1, "ReliabilityBox"), "");
  EXPECT_EQ(staged(2, "ReliabilityBox"), "0.403");
  EXPECT_EQ(staged(3, "ReliabilityBox"), "0.962");
  EXPECT_EQ(staged(4, "ReliabilityBox"), "0.842");
  EXPECT_EQ(staged(9, "wrongbox1"), "Try &Again");
  EXPECT_EQ(staged(10, "wrongbox1"), "(none)");
  EXPECT_EQ(staged(10, "frmstrike"), "1");
  EXPECT_NE(byStep[1].value("text").toString().indexOf("Demonstration Mode!"), -1);
  EXPECT_NE(byStep[10].value("text").toString().indexOf("C consists of 5 questions"), -1)
      << describe(records);
  EXPECT_NE(byStep[10].value("text").toString().indexOf("After 5 strikes, you"), -1);
  EXPECT_NE(byStep[10].value("text").toString().indexOf("GOOD LUCK!"), -1);
  // After End Demo the Practice menu starts a session.
  bool practised = false;
  for (const QJsonObject& o : records.of("shown"))
    practised = practised || o.value("mode").toString() == "practice";
  EXPECT_TRUE(practised) << describe(records);
  EXPECT_TRUE(fs::exists(shot3) && fs::exists(shot7) && fs::exists(shot9));
}

// A level-C system as its problem window gives it: the table's rows, or the
// word problem's percents.
struct Sub {
  float c = 0, s = 0, b = 0;
};

std::vector<float> Percents(const std::string& text) {
  std::vector<float> out;
  std::string digits;
  for (char ch : text + " ") {
    if (ch >= '0' && ch <= '9') {
      digits += ch;
    } else if (!digits.empty()) {
      if (ch == '%') out.push_back(std::stof(digits) / 100);
      digits.clear();
    }
  }
  return out;
}

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return {};
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(),
                     b == std::string::npos ? std::string::npos : b - a - from.size());
}

std::vector<Sub> LevelCSystem(const QJsonObject& shown) {
  std::vector<Sub> subs;
  const QJsonArray rows = shown.value("tables").toObject().value("problem").toArray();
  if (!rows.isEmpty()) {
    for (int r = 1; r < rows.size(); ++r)
      subs.push_back(
          {Cell(rows[r].toArray(), 1), Cell(rows[r].toArray(), 2), Cell(rows[r].toArray(), 3)});
    return subs;
  }
  const std::string text = shown.value("text").toString().toStdString();
  for (float c : Percents(Between(text, "The components are ", "reliable"))) subs.push_back({c});
  const std::string added = Between(text, "added to the ", " component");
  const std::vector<float> backups = Percents(Between(text, "The backup", "reliable"));
  const std::vector<float> switches = Percents(Between(text, "respectively and the ", "reliable"));
  const char* ordinals[] = {"first", "second", "third", "fourth"};
  std::size_t k = 0;
  for (std::size_t i = 0; i < subs.size() && i < 4; ++i)
    if (added.find(ordinals[i]) != std::string::npos && k < backups.size() && k < switches.size()) {
      subs[i].b = backups[k];
      subs[i].s = switches[k++];
    }
  return subs;
}

// The script that draws a system (components in a row joined by lines,
// each backup above its component by a switch), then answers every step;
// and the answers the drawing and the steps take ("Correct Answer!").
std::string LevelCScript(const std::vector<Sub>& subs, std::vector<std::string>& answers) {
  std::string script;
  for (std::size_t i = 0; i < subs.size(); ++i)
    script += "component " + std::to_string(400 + 900 * i) + " 1800 " + Three(subs[i].c) + "; ";
  for (std::size_t i = 0; i + 1 < subs.size(); ++i)
    script += "line " + std::to_string(400 + 900 * i) + " 1800 " + std::to_string(1300 + 900 * i) +
              " 1800; ";
  for (std::size_t i = 0; i < subs.size(); ++i) {
    if (subs[i].b == 0) continue;
    const std::string x = std::to_string(400 + 900 * i);
    script += "backup " + x + " 700 " + Three(subs[i].b) + "; switch " + x + " 1800 " + x +
              " 700 " + Three(subs[i].s) + "; ";
  }
  script += "submit; wait 100; ";
  answers.insert(answers.end(), {"# the drawing", "OK"});
  double product = 1;
  for (const Sub& sub : subs) {
    const float value = sub.b != 0 ? sub.c + (1 - sub.c) * sub.s * sub.b : sub.c;
    script += "workanswer " + Three(value) + "; submit; wait 100; ";
    answers.insert(answers.end(), {"# a subsystem", "OK"});
    product *= std::round(static_cast<double>(value) * 1000) / 1000;
  }
  script += "workanswer " + Three(product) + "; submit; wait 100; ";
  answers.insert(answers.end(), {"# the system", "OK"});
  return script;
}

TEST(ReliableProgram, ALevelCProblemIsDrawnThenAnsweredStepByStep) {
  const QJsonObject problem = firstProblem(kTutor, false, "level C");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("text").toString().indexOf("A system "), 0);
  const std::vector<Sub> subs = LevelCSystem(problem);
  ASSERT_GE(subs.size(), 2u) << problem.value("text").toString().toStdString();

  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // The tutor window opened and closed without its Solution changes nothing;
  // then one component alone: the wrong-answer box; Clear, then the system.
  std::string script =
      "level C; wait 200; tutor; wait 100; closetutor; wait 100; component 400 1800 0.9; submit; "
      "wait 100; tryagain; wait 100; clearwork; ";
  // Pictures of the drawing and of the first answer step (into $MARLOWICK_TEST_SHOTS when set).
  const fs::path drawnShot = shotFolder(suite.root) / "reliable-level-c-drawn.png";
  const fs::path stepShot = shotFolder(suite.root) / "reliable-level-c-step.png";
  std::string steps = LevelCScript(subs, answers);
  const std::size_t submit = steps.find("submit;");
  steps.insert(submit, "shot " + drawnShot.string() + "; ");
  const std::size_t second = steps.find("submit;", steps.find("workanswer"));
  steps.insert(second, "shot " + stepShot.string() + "; ");
  script += steps + "end; wait 100; quit";
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), subs.size() + 3) << describe(records) << script;
  EXPECT_EQ(judged[0].value("verdict").toString(), "wrong");
  EXPECT_EQ(judged[0].value("typed").toString(), "1 C 0.9");
  for (std::size_t i = 1; i < judged.size(); ++i)
    EXPECT_EQ(judged[i].value("verdict").toString(), "correct") << i << describe(records);
  EXPECT_EQ(judged[1].value("step").toInt(), 1);
  EXPECT_EQ(judged.back().value("step").toInt(), static_cast<int>(subs.size()) + 2);
  int problems = 0, pages = 0;
  for (const QJsonObject& o : records.of("shown")) {
    problems += o.value("step").toInt() == 0;
    pages += o.value("tables").toObject().contains("window");
  }
  EXPECT_EQ(problems, 2) << describe(records);
  EXPECT_EQ(pages, 0) << describe(records);
}

// The seeded generator's first problems of a level-C or certification session.
std::vector<std::vector<Sub>> SeededProblems(int count) {
  forms::TwisterRandom random(909090);
  reliable::ReliabilitySystem sys;
  reliable::GeneratorCounters counters;
  std::vector<std::vector<Sub>> problems;
  for (int q = 1; q <= count; ++q) {
    reliable::GenerateRedundantSystem(sys, counters, q, 5, random);
    reliable::DrawTableProblem(counters, q, 5, random);
    std::vector<Sub> subs;
    for (int i = 1; i <= sys.SubsystemCount; ++i) {
      const auto& sub = sys.Subsystems[static_cast<std::size_t>(i)];
      subs.push_back({sub.ComponentReliability, sub.SwitchReliability, sub.BackupReliability});
    }
    problems.push_back(subs);
  }
  return problems;
}

// The five problems of a certification are those of the seeded generator.
TEST(ReliableProgram, ACertificationPassesEarlyAndIsRegisteredOnce) {
  const std::vector<std::vector<Sub>> problems = SeededProblems(5);
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  std::string script = "certification; wait 200; ";
  for (std::size_t p = 0; p < problems.size(); ++p) {
    script += LevelCScript(problems[p], answers);
    // The pass point comes within the fifth problem, 4 steps before the end.
    if (p == 4) {
      const std::size_t passAt = answers.size() - 2 * 4;
      answers.insert(answers.begin() + static_cast<long>(passAt), {"# finish the problems", "Yes"});
    }
  }
  script += "wait 300; quit";
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto shown = records.of("shown");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(LevelCSystem(shown.front()).size(), problems[0].size()) << describe(records);
  const auto judged = records.of("judged");
  ASSERT_EQ(judged.size(), 26u) << describe(records);
  for (const QJsonObject& j : judged) {
    EXPECT_EQ(j.value("verdict").toString(), "correct") << describe(records);
    EXPECT_EQ(j.value("mode").toString(), "certification");
  }
  bool congratulated = false;
  for (const QJsonObject& box : records.of("msgbox"))
    congratulated = congratulated || box.value("title").toString() == "Congratulations";
  EXPECT_TRUE(congratulated) << describe(records);
  std::vector<std::string> calls;
  for (const QJsonObject& c : records.of("certificate")) {
    calls.push_back(c.value("call").toString().toStdString());
    EXPECT_EQ(c.value("mcode").toInt(), 55);
    EXPECT_EQ(c.value("pcode").toInt(), 29);
  }
  ASSERT_EQ(calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records);
  if (hasClassFolder()) {
    EXPECT_EQ(records.of("certificate")[1].value("result").toString(), "registered")
        << describe(records);
  }
}

// A wrong system answer whose correct answer is then shown (Display Answer
// in certification; Try Again, the tutor's Solution and Close in practice),
// and Next Problem: the next problem's drawing tools are there again and its
// drawing is judged.
TEST(ReliableProgram, AfterAShownSystemAnswerTheNextProblemCanBeDrawn) {
  const std::vector<std::vector<Sub>> problems = SeededProblems(2);
  struct Case {
    const char* menu;
    const char* mode;
    const char* shown;             // what shows the correct system answer
    std::vector<std::string> end;  // the answers that End takes
  };
  const Case cases[] = {
      {"certification", "certification", "tryagain; wait 100; ", {"# end the session", "Yes"}},
      {"level C",
       "practice",
       "tryagain; wait 100; tutor; wait 100; solution; wait 100; closetutor; wait 100; ",
       {}},
  };
  for (const Case& c : cases) {
    InstalledSuite suite;
    installTutor(suite, kTutor.program, false);
    std::vector<std::string> answers = newStudentSignIn();
    std::string first = LevelCScript(problems[0], answers);
    // The system answer of problem 1 made wrong: no "Correct Answer!" box.
    const std::size_t last = first.rfind("workanswer ");
    first = first.substr(0, last) + "workanswer 0.1; submit; wait 100; " + c.shown +
            "submit; wait 200; ";
    answers.pop_back();
    answers.pop_back();
    std::vector<std::string> secondAnswers;
    std::string second = LevelCScript(problems[1], secondAnswers);
    second = second.substr(0, second.find("workanswer "));
    answers.insert(answers.end(), secondAnswers.begin(), secondAnswers.begin() + 2);
    answers.insert(answers.end(), c.end.begin(), c.end.end());
    answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
    const std::string script =
        std::string(c.menu) + "; wait 200; " + first + second + "end; wait 100; quit";
    const RunResult r = runFromIndex(suite, kTutor, answers, script);
    ASSERT_TRUE(r.finished) << c.menu << r.output;
    const Records records = readRecords(suite.transcript);
    std::vector<QJsonObject> secondProblem;
    for (const QJsonObject& j : records.of("judged")) {
      EXPECT_EQ(j.value("mode").toString(), c.mode);
      if (j.value("problem").toInt() == 2) secondProblem.push_back(j);
    }
    ASSERT_FALSE(secondProblem.empty()) << c.menu << describe(records) << script;
    EXPECT_EQ(secondProblem[0].value("step").toInt(), 1) << c.menu;
    EXPECT_EQ(secondProblem[0].value("verdict").toString(), "correct")
        << c.menu << describe(records) << script;
  }
}

TEST(ReliableProgram, InCertificationTheTutorWindowOffersOnlyTheExplanationAndSolution) {
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // A wrong drawing: the wrong-answer box's Explain Error opens the tutor
  // window on the explanation; its lectures and hints are not offered, its
  // Solution is; then End Certification.
  const std::string script =
      "certification; wait 200; component 400 1800 0.9; submit; wait 100; explain; wait 100; "
      "lecture 1; wait 100; hint 1; wait 100; solution; wait 100; closetutor; wait 100; end; "
      "wait 100; quit";
  answers.insert(answers.end(), {"# end the certification", "Yes", "# quit the module", "OK",
                                 "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(PageCaptions(records), (std::vector<std::string>{"Explain Error", "Solution"}))
      << describe(records);
}

TEST(ReliableProgram, AStartOutsideTheIndexProgramIsRefused) {
  for (const OutsideStart& start : startOutsideTheIndex(kTutor)) {
    const RunResult& r = start.result;
    const Records& records = start.records;
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_NE(r.exitCode, 0) << start.line;
    ASSERT_FALSE(records.all.empty()) << start.line << r.output;
    EXPECT_EQ(records.all.front().value("title").toString(), "Marlowick") << start.line;
    EXPECT_TRUE(records.of("shown").empty()) << start.line;
  }
}

}  // namespace

}  // namespace reliable_program_test
