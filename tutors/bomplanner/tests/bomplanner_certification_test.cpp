// bomplanner's session as a whole program, in a private program folder with
// the recording stand-in of the enrolment library: a certification of four
// seeded problems answered by the window script (the first tree wrong, which
// costs a strike and moves on with the correct tree; the first bill left
// empty, which costs a strike, and its solution shown in the Tutor window,
// its record listing the bill, before going on), the question after the
// thirteenth correct step answered Yes, and the code shown as a first showing
// and registered when problem 4 is finished; a certification's partly right
// answers and repeated component; and practice's offer to show the answer.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tutors/bomplanner/core/requirements.h"
#include "tutors/bomplanner/tests/answer_script.h"

namespace {

namespace fs = std::filesystem;
using namespace bomplanner;

constexpr std::uint32_t kSeed = 424242;

std::vector<std::string> lines(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A run of bomplanner in a private program folder with the
// recording stand-in of the enrolment library: the window script and the
// answers of its boxes in order give the transcript and the library's calls.
struct BomplannerRun {
  std::string output;
  std::vector<QJsonObject> records;
  std::vector<std::string> calls;
};

BomplannerRun RunBomplanner(const std::string& script, const std::vector<std::string>& answers) {
  BomplannerRun result;
  QTemporaryDir dir;
  EXPECT_TRUE(dir.isValid());
  const fs::path root(dir.path().toStdString());
  const fs::path program = root / "Marlowick Suite";
  fs::create_directories(program);
  // The window table and shared records on tmpfs, as on a student's desktop.
  const fs::path runtime = launcher::kit::runtimeFolderBeside(root);
  fs::create_directories(runtime);
  struct RemovedAtEnd {
    fs::path folder;
    ~RemovedAtEnd() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } runtimeRemoved{runtime};
  const char* suite = std::getenv("MARLOWICK_SUITE");
  if (suite == nullptr) {
    ADD_FAILURE() << "MARLOWICK_SUITE is not set";
    return result;
  }
  for (const fs::directory_entry& e : fs::directory_iterator(suite)) {
    const std::string name = e.path().filename().string();
    if (name == "bomplanner")
      fs::copy_file(e.path(), program / name);
    else if (name != "libclassledger.so")
      fs::create_symlink(e.path(), program / name);
  }
  fs::copy_file(fs::path(LEDGER_STANDIN_DIR) / "libclassledger.so", program / "libclassledger.so");
  {
    std::ofstream out(root / "answers.txt");
    for (const std::string& a : answers) out << a << '\n';
  }
  const launcher::kit::RunResult run = launcher::kit::runProgram(
      program / "bomplanner", {"DADOR"},
      launcher::kit::standinEnvironment({root / "answers.txt", root / "transcript.jsonl", runtime,
                                         root / "calls.txt", kSeed, script}),
      program, 240000);
  result.output = run.output + launcher::kit::describeEnd(run, 240000);
  launcher::kit::KeepTranscript(root / "transcript.jsonl");
  EXPECT_TRUE(run.finished) << result.output;
  EXPECT_EQ(run.exitCode, 0) << result.output;
  QFile f(QString::fromStdString((root / "transcript.jsonl").string()));
  if (f.open(QIODevice::ReadOnly))
    for (const QByteArray& line : f.readAll().split('\n'))
      if (!line.trimmed().isEmpty())
        result.records.push_back(QJsonDocument::fromJson(line).object());
  result.calls = lines(root / "calls.txt");
  return result;
}

// A record in short, for the failure messages.
std::string brief(const QJsonObject& o) {
  return o.value("kind").toString().toStdString() + " " +
         o.value("title").toString().toStdString() + " " +
         o.value("verdict").toString().toStdString() + " " +
         std::to_string(o.value("problem").toInt()) + "/" +
         std::to_string(o.value("step").toInt()) + " " +
         o.value("answer").toString().toStdString() + " " +
         o.value("note").toString().toStdString() + " " +
         o.value("text").toString().left(60).toStdString() + "\n";
}

TEST(BomplannerCertification, FourProblemsWithTwoStrikesEarnTheCode) {
  forms::TwisterRandom random(kSeed);
  std::vector<PlanningProblem> problems;
  for (int i = 0; i < 4; ++i) problems.push_back(GeneratePlanningProblem(random));
  std::string script = "wait 300; certification; wait 300; submit; wait 300; ";
  script += scripted::levelSteps(problems[0]) + "submit; wait 300; submit; wait 300; " +
            scripted::planSteps(problems[0]);
  for (int i = 1; i < 4; ++i)
    script += scripted::rightAnswers(problems[static_cast<std::size_t>(i)]);
  script += "wait 300; quit";
  const BomplannerRun run = RunBomplanner(script, {"OK",
                                                   "Next Step",  // splash, the wrong tree
                                                   "OK",         // problem 1, step 2
                                                   "Display Solution",
                                                   "Close",  // the empty bill and its solution
                                                   "OK",     // problem 1, step 4
                                                   "OK",
                                                   "OK",
                                                   "OK",
                                                   "OK",  // problem 2
                                                   "OK",
                                                   "OK",
                                                   "OK",
                                                   "OK",  // problem 3
                                                   "OK",
                                                   "OK",
                                                   "OK",
                                                   "Yes",  // problem 4 to the question
                                                   "OK",
                                                   "OK"});  // problem 4, step 4; quit

  int strikes = 0, correct = 0, judged = 0;
  bool offered = false, solutionShown = false, billSolutionRecorded = false;
  std::string log;
  for (const QJsonObject& o : run.records) {
    const std::string kind = o.value("kind").toString().toStdString();
    log += brief(o);
    if (kind == "judged") {
      ++judged;
      strikes = o.value("strikes").toInt();
      correct = o.value("correct_count").toInt();
    }
    if (kind == "msgbox" && o.value("title").toString() == "Congratulations!") offered = true;
    if (o.value("text").toString() == "frmanswer") solutionShown = true;
    // The bill's solution in the Tutor window: its record lists the bill.
    const QJsonObject tables = o.value("tables").toObject();
    if (kind == "shown" && tables.value("window").toArray().at(0).toArray().at(1).toString() ==
                               "Solution--Bill of Materials") {
      std::vector<std::string> shown;
      for (const QJsonValue& row : tables.value("bill").toArray()) {
        std::string cells;
        for (const QJsonValue& cell : row.toArray()) cells += cell.toString().toStdString() + "|";
        if (cells != "|||") shown.push_back(cells);
      }
      std::vector<std::string> expected;
      for (const BomRow& r : ComputeBom(problems[0]))
        expected.push_back(r.Item + "|" + std::to_string(r.Quantity) + "|" +
                           std::to_string(r.TotalQuantity) + "|");
      EXPECT_EQ(shown, expected);
      billSolutionRecorded = true;
    }
  }
  EXPECT_EQ(judged, 16) << log;
  EXPECT_EQ(strikes, 2) << log;
  EXPECT_EQ(correct, 14) << log;
  EXPECT_TRUE(offered) << log;
  EXPECT_TRUE(solutionShown) << log;
  EXPECT_TRUE(billSolutionRecorded) << log;

  const std::vector<std::string>& calls = run.calls;
  ASSERT_EQ(calls.size(), 2u) << log << run.output;
  EXPECT_EQ(calls[0].rfind("show_cert_code ", 0), 0u) << calls[0];
  EXPECT_NE(calls[0].find("|Ann Lee|A1234|C:\\DATA\\|29|26|0|0|0|1"), std::string::npos)
      << calls[0];
  EXPECT_EQ(calls[1].rfind("register_cert_code ", 0), 0u) << calls[1];
  EXPECT_NE(calls[1].find("|29|26|0|Ann Lee|A1234"), std::string::npos) << calls[1];
}

// The script's `right` answers each step as the tutor judges it: sixteen
// right steps with no strike, the early pass asked once, the code shown and
// registered.
TEST(BomplannerCertification, TheRightVerbPassesACertification) {
  std::string script = "wait 300; certification; wait 300; ";
  for (int i = 0; i < 16; ++i) script += "right; submit; wait 300; ";
  script += "wait 300; quit";
  std::vector<std::string> answers{"OK"};  // the splash
  for (int i = 0; i < 16; ++i) {
    answers.push_back("OK");
    if (i == 12) answers.push_back("Yes");  // the early pass: the problems are finished
  }
  for (const char* a : {"OK", "No", "No", "OK", "OK"}) answers.push_back(a);
  const BomplannerRun run = RunBomplanner(script, answers);
  int right = 0, strikes = 0, asked = 0;
  std::string log;
  for (const QJsonObject& o : run.records) {
    log += brief(o);
    if (o.value("kind").toString() == "judged") {
      right += o.value("message").toString() == "Correct Answer !";
      strikes = o.value("strikes").toInt();
    }
    asked +=
        o.value("title").toString() == "Congratulations!" && o.value("kind").toString() == "msgbox";
  }
  EXPECT_EQ(right, 16) << log;
  EXPECT_EQ(strikes, 0) << log;
  EXPECT_EQ(asked, 1) << log;
  ASSERT_EQ(run.calls.size(), 2u) << log << run.output;
  EXPECT_EQ(run.calls[0].rfind("show_cert_code ", 0), 0u) << run.calls[0];
  EXPECT_EQ(run.calls[1].rfind("register_cert_code ", 0), 0u) << run.calls[1];
}

// The first problem's bill: a repeated component sent back unjudged, then
// one total wrong (a partly right bill: one more try, no strike, step 3
// staying), then right; its plan with one number wrong, then right. No
// strike is counted, and End Certification ends the set with no code.
TEST(BomplannerCertification, PartlyRightAnswersGetOneMoreTryWithoutAStrike) {
  forms::TwisterRandom random(kSeed);
  const PlanningProblem problem = GeneratePlanningProblem(random);
  const std::vector<BomRow> bom = ComputeBom(problem);
  ASSERT_GE(bom.size(), 3u);
  const RequirementsPlan plan = ComputeRequirementsPlan(problem);
  auto wrongPlanCell = plan.cells.end();
  for (auto it = plan.cells.begin(); it != plan.cells.end(); ++it)
    if (it->first.first >= 5 && !it->second.empty()) {
      wrongPlanCell = it;
      break;
    }
  ASSERT_NE(wrongPlanCell, plan.cells.end());
  const auto [col, row] = wrongPlanCell->first;
  const std::string cell = std::to_string(col) + " " + std::to_string(row) + " ";
  std::string script = "wait 300; certification; wait 300; " + scripted::treeSteps(problem) +
                       scripted::levelSteps(problem) + scripted::bomSteps(problem);
  // The bill's third row names the second row's component, then its own
  // with a wrong total, then the right total.
  script.replace(script.rfind("submit; wait 200; "), std::string::npos, "");
  script += "cell 1 3 " + bom[1].Item + "; submit; wait 200; cell 1 3 " + bom[2].Item +
            "; cell 3 3 " + std::to_string(bom[2].TotalQuantity + 1) + "; submit; wait 200; " +
            "cell 3 3 " + std::to_string(bom[2].TotalQuantity) + "; submit; wait 300; ";
  std::string planScript = scripted::planSteps(problem);
  planScript.replace(planScript.rfind("submit; wait 300; "), std::string::npos, "");
  script += planScript + "cell " + cell + wrongPlanCell->second + "0; submit; wait 300; cell " +
            cell + wrongPlanCell->second + "; submit; wait 300; end; wait 300; quit";
  const BomplannerRun run = RunBomplanner(script, {"OK",    // splash
                                                   "OK",    // the tree
                                                   "OK",    // its levels
                                                   "OK",    // the repeated component
                                                   "OK",    // the partly right bill
                                                   "OK",    // the bill
                                                   "OK",    // the partly right plan
                                                   "OK",    // the plan
                                                   "Yes",   // End Certification
                                                   "OK"});  // quit

  std::vector<std::string> judged, boxes;
  std::string log;
  for (const QJsonObject& o : run.records) {
    log += brief(o);
    const std::string kind = o.value("kind").toString().toStdString();
    if (kind == "judged")
      judged.push_back(std::to_string(o.value("step").toInt()) + " " +
                       o.value("verdict").toString().toStdString() + " " +
                       std::to_string(o.value("strikes").toInt()) + " " +
                       o.value("message").toString().left(32).toStdString());
    if (kind == "msgbox") boxes.push_back(o.value("title").toString().toStdString());
  }
  EXPECT_EQ(judged, (std::vector<std::string>{
                        "1 correct 0 Correct Answer !",
                        "2 correct 0 Correct Answer !",
                        "3 refused 0 There is at least one component ",
                        "3 wrong 0 You have answered at least 60% o",
                        "3 correct 0 Correct Answer !",
                        "4 wrong 0 You have answered at least 60% o",
                        "4 correct 0 Correct Answer !",
                    }))
      << log;
  EXPECT_EQ(boxes, (std::vector<std::string>{"Bill of Materials", "Partially Correct",
                                             "Partially Correct", "BOMPLANNER", "Quit Module"}))
      << log;
  EXPECT_TRUE(run.calls.empty()) << log;
}

// Practice: the wrong-answer box's hint (the tries count afresh after it),
// three more boxes left by Try Again, then the offer to show the answer,
// worded for the hints still to see; Yes shows it and Submit moves on.
TEST(BomplannerCertification, PracticeOffersTheAnswerAfterTheBoxes) {
  std::string script = "wait 300; practice; wait 300; ";
  for (int i = 0; i < 5; ++i) script += "submit; wait 300; ";
  script += "submit; wait 300; end; wait 300; quit";
  const BomplannerRun run = RunBomplanner(
      script, {"OK", "Display Hint", "Close", "Try Again", "Try Again", "Try Again", "Yes", "OK"});

  std::vector<std::string> judged, boxes;
  std::string log;
  int steps = 0;
  for (const QJsonObject& o : run.records) {
    log += brief(o);
    const std::string kind = o.value("kind").toString().toStdString();
    if (kind == "judged")
      judged.push_back(o.value("verdict").toString().toStdString() + " " +
                       std::to_string(o.value("correct_count").toInt()) + " " +
                       o.value("message").toString().left(40).toStdString());
    if (kind == "msgbox") boxes.push_back(o.value("title").toString().toStdString());
    if (kind == "shown" && o.value("step").toInt() == 2) ++steps;
  }
  const std::string box = "wrong 0 Your answer is incorrect.";
  EXPECT_EQ(judged, (std::vector<std::string>{
                        box, box, box, box, "wrong 0 At any time, selecting \"Display Hint\" fo"}))
      << log;
  EXPECT_EQ(boxes, (std::vector<std::string>{"Material Requirements Planning", "Quit Module"}))
      << log;
  EXPECT_EQ(steps, 1) << "the level coding's question after Next Step\n" << log;
}

// Every step right: the thirteenth (problem 4's tree) brings the question,
// and No stops there with the code shown as a first showing and registered.
TEST(BomplannerCertification, StoppingAtTheQuestionHandsThePassOver) {
  forms::TwisterRandom random(kSeed);
  std::string script = "wait 300; certification; wait 300; ";
  for (int i = 0; i < 3; ++i) script += scripted::rightAnswers(GeneratePlanningProblem(random));
  script += scripted::treeSteps(GeneratePlanningProblem(random)) + "wait 300; quit";
  std::vector<std::string> answers = {"OK"};
  for (int i = 0; i < 13; ++i) answers.push_back("OK");
  answers.push_back("No");
  answers.push_back("OK");  // quit
  const BomplannerRun run = RunBomplanner(script, answers);

  int judged = 0, correct = 0;
  bool asked = false;
  std::string log;
  for (const QJsonObject& o : run.records) {
    log += brief(o);
    const std::string kind = o.value("kind").toString().toStdString();
    if (kind == "judged") {
      ++judged;
      correct = o.value("correct_count").toInt();
    }
    if (kind == "msgbox" && o.value("title").toString() == "Congratulations!") asked = true;
  }
  EXPECT_EQ(judged, 13) << log;
  EXPECT_EQ(correct, 13) << log;
  EXPECT_TRUE(asked) << log;
  ASSERT_EQ(run.calls.size(), 2u) << log << run.output;
  EXPECT_NE(run.calls[0].find("|29|26|0|0|0|1"), std::string::npos) << run.calls[0];
  EXPECT_EQ(run.calls[1].rfind("register_cert_code ", 0), 0u) << run.calls[1];
}

}  // namespace
