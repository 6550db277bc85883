// bomplanner's certification as a whole program: a private program folder
// with the recording stand-in of the enrolment library, four seeded problems
// answered by the window script (the first tree wrong, which costs a strike
// and moves on with the correct tree; the first bill left empty, which costs
// a strike, and its solution shown in the Tutor window, its record listing
// the bill, before going on), the question after the thirteenth correct step
// answered Yes, and the code shown as a first showing and registered when
// problem 4 is finished.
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

TEST(BomplannerCertification, FourProblemsWithTwoStrikesEarnTheCode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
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
  ASSERT_NE(suite, nullptr);
  for (const fs::directory_entry& e : fs::directory_iterator(suite)) {
    const std::string name = e.path().filename().string();
    if (name == "bomplanner")
      fs::copy_file(e.path(), program / name);
    else if (name != "libclassledger.so")
      fs::create_symlink(e.path(), program / name);
  }
  fs::copy_file(fs::path(LEDGER_STANDIN_DIR) / "libclassledger.so", program / "libclassledger.so");

  forms::TwisterRandom random(kSeed);
  std::vector<PlanningProblem> problems;
  for (int i = 0; i < 4; ++i) problems.push_back(GeneratePlanningProblem(random));
  std::string script = "wait 300; certification; wait 300; submit; wait 300; ";
  script += scripted::levelSteps(problems[0]) + "submit; wait 300; submit; wait 300; " +
            scripted::planSteps(problems[0]);
  for (int i = 1; i < 4; ++i)
    script += scripted::rightAnswers(problems[static_cast<std::size_t>(i)]);
  script += "wait 300; quit";
  {
    std::ofstream out(root / "answers.txt");
    for (const char* a : {"OK",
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
                          "OK"})  // problem 4, step 4; quit
      out << a << '\n';
  }
  const std::string command =
      "cd '" + program.string() +
      "' && env QT_QPA_PLATFORM=offscreen MARLOWICK_SCREEN=640x480@15 MARLOWICK_RUNTIME_DIR='" +
      runtime.string() + "' MARLOWICK_ANSWERS='" + (root / "answers.txt").string() +
      "' MARLOWICK_TRANSCRIPT='" + (root / "transcript.jsonl").string() +
      "' LEDGER_STANDIN_STUDENT='Ann Lee|A1234|C:\\DATA\\|0' LEDGER_STANDIN_CALLS='" +
      (root / "calls.txt").string() + "' MARLOWICK_SEED=" + std::to_string(kSeed) +
      " MARLOWICK_SCRIPT='" + script + "' timeout 240 ./bomplanner DADOR > '" +
      (root / "output.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::string output;
  for (const std::string& l : lines(root / "output.txt")) output += l + "\n";
  launcher::kit::KeepTranscript(root / "transcript.jsonl");
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;

  int strikes = 0, correct = 0, judged = 0;
  bool offered = false, solutionShown = false, billSolutionRecorded = false;
  std::string log;
  QFile f(QString::fromStdString((root / "transcript.jsonl").string()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    const std::string kind = o.value("kind").toString().toStdString();
    log += kind + " " + o.value("title").toString().toStdString() + " " +
           o.value("verdict").toString().toStdString() + " " +
           std::to_string(o.value("problem").toInt()) + "/" +
           std::to_string(o.value("step").toInt()) + " " +
           o.value("answer").toString().toStdString() + " " +
           o.value("note").toString().toStdString() + " " +
           o.value("text").toString().left(60).toStdString() + "\n";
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

  const std::vector<std::string> calls = lines(root / "calls.txt");
  ASSERT_EQ(calls.size(), 2u) << log << output;
  EXPECT_EQ(calls[0].rfind("show_cert_code ", 0), 0u) << calls[0];
  EXPECT_NE(calls[0].find("|Ann Lee|A1234|C:\\DATA\\|29|26|0|0|0|1"), std::string::npos)
      << calls[0];
  EXPECT_EQ(calls[1].rfind("register_cert_code ", 0), 0u) << calls[1];
  EXPECT_NE(calls[1].find("|29|26|0|Ann Lee|A1234"), std::string::npos) << calls[1];
}

}  // namespace
