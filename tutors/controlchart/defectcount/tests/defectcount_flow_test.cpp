// Whole-program runs of the c-chart tutor defectcount offscreen, started from
// the index program as a student starts it: a new student signs in, presses
// the c-chart button, opens the z table (and the data chart, which stays
// disabled until step 2), and the module solves one seeded practice problem
// through its seven answers (worked out here by the same engine with the same
// seed) and quits. The transcript shows what the module showed and judged. A program
// folder without the lecture's example grid ends the module at start-up.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"

namespace defectcount_flow_test {

namespace {

namespace fs = std::filesystem;
using namespace controlchart;
using namespace launcher::kit;

constexpr int kRunTimeout = 240000;
constexpr std::uint32_t kSeed = 29;
// The c-chart is button 14 of the index program.
const QString kPress = "MARLOWICK_PRESS=module 14; idle; quit";

class AgreeingHost final : public SessionHost {
 public:
  Reply Show(const Message& m) override {
    return m.buttons == Buttons::YesNo ? Reply::Yes : Reply::Ok;
  }
};

class NoLibrary final : public CertificateLibrary {
 public:
  void ShowCertCode(StudentDetails&, int, int, int) override {}
  bool RegisterCertCode(StudentDetails&, int, int) override { return true; }
  void PrintCertFromModule(StudentDetails&, int, int) override {}
  std::int32_t CertificationSeries() override { return -1; }
};

// The script steps that answer the first practice problem right, and its
// Center Line, as the same engine with the same seed makes them.
struct Replay {
  std::string script;
  std::string centerLine;
  std::string scenario;
};
Replay RightAnswers(std::uint32_t seed) {
  cchart::CChartProfile profile;
  AgreeingHost host;
  NoLibrary library;
  TwisterRandom random(seed);
  ChartSession engine(profile, host, library, random, StudentDetails{});
  engine.Commands().StartPractice();
  Replay r;
  r.centerLine = Format(engine.CurrentProblem().centerLine, "0.000");
  r.scenario = engine.CurrentProblem().scenarioText;
  auto typeAndSubmit = [&](const std::string& text) {
    r.script += "type " + text + "; submit; ";
    engine.SetAnswerText(text);
    engine.Submit();
  };
  typeAndSubmit(r.centerLine);
  typeAndSubmit(Format(engine.CurrentProblem().limits.upper, "0.000"));
  typeAndSubmit(Format(engine.CurrentProblem().limits.lower, "0.000"));
  for (int i = 0; i < 3; ++i) {
    const int option = engine.Extra().correctOption;
    r.script += "option " + std::to_string(option) + "; submit; ";
    engine.SelectOption(option);
    engine.Submit();
  }
  typeAndSubmit(Format(engine.CurrentProblem().typeOneErrorProbability, "0.000"));
  EXPECT_EQ(engine.ProblemCounter(), 2) << "the replay reached the second problem";
  return r;
}

std::vector<QJsonObject> Records(const fs::path& file, const std::string& program) {
  std::vector<QJsonObject> out;
  for (const std::string& line : readLines(file)) {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    if (o.value("program").toString().toStdString() == program) out.push_back(o);
  }
  return out;
}

std::string S(const QJsonObject& o, const char* key) {
  return o.value(QLatin1String(key)).toString().toStdString();
}

// The suite with the real c-chart program and its example grid.
void InstallWithCChart(InstalledSuite& suite, bool withExample) {
  install(suite, {}, true);
  const fs::path from = buildSuiteFolder();
  fs::copy_file(from / "defectcount", suite.programFolder / "defectcount");
  if (withExample) fs::create_symlink(from / "Tutor5.SS", suite.programFolder / "Tutor5.SS");
}

// The sign-in of a new student with the default class folder's records.
std::vector<std::string> SignIn() {
  std::vector<std::string> lines = {"# identity", "field:3001=Ann", "field:3002=Lee",
                                    "field:3003=S-1001", "OK"};
  if (fs::is_directory(buildSuiteFolder().parent_path() / "classroom"))
    lines.insert(lines.end(),
                 {"# professor", "OK", "# section", "OK", "# choice", "Yes", "# enrolled", "OK"});
  return lines;
}

std::string Describe(const std::vector<QJsonObject>& records) {
  std::string text;
  for (const QJsonObject& o : records)
    text += S(o, "kind") + " [" + S(o, "title") + "] " + S(o, "text") + " -> " + S(o, "answer") +
            " " + S(o, "verdict") + "\n";
  return text;
}

TEST(DefectcountProgram, APracticeProblemFromTheIndexProgram) {
  const Replay replay = RightAnswers(kSeed);
  InstalledSuite suite;
  InstallWithCChart(suite, true);
  std::vector<std::string> answers = SignIn();
  // The module: the splash, seven right answers, End Practice and the quit question.
  answers.insert(answers.end(), {"# splash", "OK"});
  for (int i = 0; i < 7; ++i) answers.push_back("OK");
  answers.insert(answers.end(),
                 {"# end practice", "Yes", "# quit the module", "OK", "# quit the index", "OK"});
  writeAnswers(suite.answers, answers);
  // The lecture paged through from its first page; Next Page is pressed once
  // more on the last page, where it is disabled.
  std::string lecture = "click Tutor; wait 200; menu Lecture/Control Chart:  Definition; ";
  for (int page = 2; page <= 20; ++page) lecture += "click Next Page; ";
  lecture += "wait 100; menu Close; wait 200; ";
  const std::string script =
      "wait 300; practice; wait 200; ztable; wait 300; closetable; wait 100; data; wait 300; "
      "closedata; wait 100; " +
      lecture + replay.script + "wait 200; end; quit";
  const RunResult result = run(suite, suite.launcher(), {},
                               {kPress, QString::fromStdString("MARLOWICK_SCRIPT=" + script),
                                "MARLOWICK_SEED=" + QString::number(kSeed)},
                               kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;

  const std::vector<QJsonObject> records = Records(suite.transcript, "defectcount");
  const std::string all = Describe(records);
  int correct = 0, judged = 0;
  bool problemShown = false;
  std::vector<std::string> boxes;
  for (const QJsonObject& o : records) {
    const std::string kind = S(o, "kind");
    if (kind == "shown" && o.value("step").toInt() == 0 && S(o, "mode") == "practice") {
      problemShown = true;
      // The problem text as the Problem Description lays it out, a blank between words.
      std::string flat = S(o, "text");
      for (char& ch : flat)
        if (ch == '\n') ch = ' ';
      EXPECT_NE(flat.find("has decided to use a c-chart"), std::string::npos) << flat;
    }
    if (kind == "judged") {
      ++judged;
      EXPECT_EQ(S(o, "verdict"), "correct") << all;
    }
    if (kind == "msgbox") {
      boxes.push_back(S(o, "title") + " | " + S(o, "text") + " | " + S(o, "answer"));
      if (S(o, "text") == "Correct Answer!") {
        ++correct;
        EXPECT_EQ(S(o, "title"), "c-Chart");
      }
    }
  }
  EXPECT_TRUE(problemShown) << all;
  // Each lecture page captions the tutor window with its own title, and the
  // paging ends on page 19.
  std::vector<std::string> captions;
  for (const QJsonObject& o : records) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (S(o, "kind") == "shown" && !window.isEmpty() &&
        window[0].toArray()[0].toString() == "tutor")
      captions.push_back(window[0].toArray()[1].toString().toStdString());
  }
  ASSERT_EQ(captions.size(), 19u) << all;
  EXPECT_EQ(captions.front(), "Control Chart:  Definition");
  EXPECT_EQ(captions[10], "Z Value--Definition");
  EXPECT_EQ(captions.back(), "Decision Making--Example");
  EXPECT_EQ(judged, 7) << all;
  EXPECT_EQ(correct, 7) << all;
  ASSERT_GE(boxes.size(), 2u) << all;
  EXPECT_EQ(boxes[boxes.size() - 2],
            "End Practice | Are you sure you want to\n exit Practice Mode? | Yes");
  EXPECT_EQ(boxes.back(), "Quit Module | You are about to quit \nc-Chart. | OK");
}

TEST(DefectcountProgram, AMissingExampleGridEndsTheModuleAtStartUp) {
  InstalledSuite suite;
  InstallWithCChart(suite, false);
  std::vector<std::string> answers = SignIn();
  answers.insert(answers.end(), {"# splash", "OK", "# not found", "OK", "# quit the index", "OK"});
  writeAnswers(suite.answers, answers);
  const RunResult result = run(suite, suite.launcher(), {},
                               {kPress, "MARLOWICK_SCRIPT=wait 300; practice; quit"}, kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  const std::vector<QJsonObject> records = Records(suite.transcript, "defectcount");
  const std::string all = Describe(records);
  bool warned = false;
  for (const QJsonObject& o : records) {
    if (S(o, "kind") == "msgbox" && S(o, "text").find("Tutor5.SS") != std::string::npos) {
      warned = true;
      EXPECT_EQ(S(o, "title"), "c-Chart") << all;
    }
    // Nothing of a session ever began.
    EXPECT_NE(S(o, "kind"), "shown") << all;
  }
  EXPECT_TRUE(warned) << all;
}

}  // namespace

}  // namespace defectcount_flow_test
