// bomplanner as a whole, started the way a student starts it: the index
// program signs a new student in and its BOMPLANNER button starts the tutor.
// The window script first takes nine demonstration tours, the n-th walked to
// screen n by Next Step and left there by End Demo (the last also steps back
// once with Prior Step), then one seeded practice problem: an
// empty tree submitted first, whose wrong-answer box shows the first hint in
// the Tutor window; the Tutor button's window then shows the second hint from
// its Hints menu, the Introduction from its Lecture menu, every page after it
// with Next Page (off on the last page), one back with Prev Page and the
// worked example's problem from its Example menu, and Close returns; then all
// four steps answered right (the answers worked out here from the same
// generator and computations; the level-coded tree submitted by Enter in the
// tree picture, the bill typed cell after cell with Enter), with the Help
// button's page opened and closed at the start of every step; then it ends
// the practice and quits.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/tests/answer_script.h"

namespace bomplanner_program_test {

using namespace launcher::kit;

namespace {

constexpr std::uint32_t kSeed = 20261217;
constexpr int kModuleButton = 16;  // "BO&MPLANNER" of the index program

struct Record {
  QJsonObject o;
  std::string str(const char* key) const { return o.value(key).toString().toStdString(); }
  int num(const char* key) const { return o.value(key).toInt(); }
};

std::vector<Record> records(const std::filesystem::path& file) {
  std::vector<Record> out;
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (!line.trimmed().isEmpty()) out.push_back({QJsonDocument::fromJson(line).object()});
  return out;
}

// The requirement cells of step 4 take digits only, at most five, and the
// component cells capital letters only, as the student types them into the
// grid (the wrong answer's box is answered Try Again).
TEST(BomplannerProgram, TheRequirementCellsTakeDigitsOnlyAtMostFive) {
  forms::TwisterRandom random(kSeed);
  const bomplanner::PlanningProblem problem = bomplanner::GeneratePlanningProblem(random);
  InstalledSuite suite;
  install(suite, {}, true);
  std::filesystem::copy_file(buildSuiteFolder() / "bomplanner", suite.programFolder / "bomplanner");
  std::vector<std::string> answers = {"field:3001=Ann", "field:3002=Lee", "field:3003=S-1001",
                                      "OK"};
  if (std::filesystem::is_directory(buildSuiteFolder().parent_path() / "classroom"))
    answers.insert(answers.end(), {"OK", "OK", "Yes", "OK"});
  answers.insert(answers.end(), {"# splash", "OK", "# three correct-answer boxes", "OK", "OK", "OK",
                                 "# quitting", "OK", "OK"});
  writeAnswers(suite.answers, answers);
  const std::string script =
      "wait 300; practice; wait 300; " + bomplanner::scripted::treeSteps(problem) +
      bomplanner::scripted::levelSteps(problem) + bomplanner::scripted::bomSteps(problem) +
      "wait 300; cell 5 5; type ab5x1234567; cell 6 6; type -7.5; cell 3 11; type h2x; "
      "cell 7 5; wait 100; submit; wait 300; tryagain; wait 200; quit";
  const RunResult result =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_PRESS=module " + QString::number(kModuleButton) + "; idle; quit",
           "MARLOWICK_SEED=" + QString::number(kSeed),
           "MARLOWICK_SCRIPT=" + QString::fromStdString(script)},
          240000);
  ASSERT_TRUE(result.finished) << result.output;
  std::string typed;
  for (const Record& r : records(suite.transcript))
    if (r.str("kind") == "judged" && r.num("step") == 4) typed = r.str("typed");
  const auto has = [&](const std::string& cell) {
    return ("\n" + typed + "\n").find("\n" + cell + "\n") != std::string::npos;
  };
  EXPECT_TRUE(has("5,5=51234")) << typed;
  EXPECT_TRUE(has("6,6=75")) << typed;
  EXPECT_TRUE(has("3,11=HX")) << typed;
}

TEST(BomplannerProgram, OneSeededPracticeProblemFromTheIndexProgram) {
  forms::TwisterRandom random(kSeed);
  const bomplanner::PlanningProblem problem = bomplanner::GeneratePlanningProblem(random);

  InstalledSuite suite;
  install(suite, {}, true);
  // The tutor itself beside the index program, as the suite installs it.
  std::filesystem::copy_file(buildSuiteFolder() / "bomplanner", suite.programFolder / "bomplanner");
  const bool classFolder =
      std::filesystem::is_directory(buildSuiteFolder().parent_path() / "classroom");
  std::vector<std::string> answers = {"field:3001=Ann", "field:3002=Lee", "field:3003=S-1001",
                                      "OK"};
  if (classFolder) answers.insert(answers.end(), {"OK", "OK", "Yes", "OK"});
  answers.insert(
      answers.end(),
      {"# bomplanner's splash", "OK", "# the empty tree's wrong-answer box", "Display Hint",
       "# the Tutor window on hint 1", "Close", "# four correct-answer boxes", "OK", "OK", "OK",
       "OK", "# quitting the tutor", "OK", "# quitting the index program", "OK"});
  writeAnswers(suite.answers, answers);

  // The bill is typed from the keyboard (Enter moves to the next cell), and
  // the level-coded tree is submitted with Enter in the tree picture.
  std::string levels = bomplanner::scripted::levelSteps(problem);
  levels.replace(levels.rfind("submit;"), 7, "treekey 39; treekey 13;");
  // The Tutor button's window: the second hint from the Hints menu, the
  // Introduction, every page after it with Next Page (which is off on the
  // last page), one back with Prev Page, the worked example's problem from
  // its menu, Close.
  std::string tutor =
      "submit; wait 300; click Tutor; wait 300; menu Hints/Hint 2 of 3; wait 100; "
      "menu Lecture/Introduction; wait 100; ";
  for (int i = 0; i < 13; ++i) tutor += "click Next Page; wait 100; ";
  tutor +=
      "click Prev Page; wait 100; menu Lecture/Example/Problem; wait 200; menu Close; wait 300; ";
  // The tours: the n-th goes to screen n and leaves it.
  std::string tours;
  for (int screen = 0; screen <= 8; ++screen) {
    tours += "demo; wait 200; ";
    for (int i = 0; i < screen; ++i) tours += "click Next Step; wait 100; ";
    if (screen == 8) tours += "click Prior Step; wait 100; click Next Step; wait 100; ";
    tours += "click End Demo; wait 200; ";
  }
  const std::string help = "help; wait 200; menu Close; wait 200; ";
  const std::string script = "wait 300; " + tours + "practice; wait 300; " + tutor + help +
                             bomplanner::scripted::treeSteps(problem) + help + levels + help +
                             bomplanner::scripted::bomKeySteps(problem) + help +
                             bomplanner::scripted::planSteps(problem) + "end; wait 200; quit";
  const RunResult result =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_PRESS=module " + QString::number(kModuleButton) + "; idle; quit",
           "MARLOWICK_SEED=" + QString::number(kSeed),
           "MARLOWICK_SCRIPT=" + QString::fromStdString(script)},
          240000);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;

  std::vector<std::string> verdicts, pages, tourPages, helpPages;
  int rightSteps = 0;
  bool secondProblem = false, firstShown = false, quitAsked = false;
  std::string log;
  for (const Record& r : records(suite.transcript)) {
    if (r.str("program") != "bomplanner") {
      log += "[" + r.str("program") + "] " + r.str("kind") + " " + r.str("title") + " " +
             r.str("text") + " -> " + r.str("answer") + "\n";
      continue;
    }
    log += r.str("kind") + " " + r.str("title") + " " + r.str("text") + " " + r.str("verdict") +
           " " + r.str("message") + "\n";
    if (r.str("kind") == "shown" && r.num("step") == 0) {
      if (r.num("problem") == 1) {
        firstShown = true;
        EXPECT_EQ(r.str("text"), problem.Text());
        EXPECT_EQ(r.str("mode"), "practice");
      }
      if (r.num("problem") == 2) secondProblem = true;
    }
    const QJsonArray window = r.o.value("tables").toObject().value("window").toArray();
    if (r.str("kind") == "shown" && !window.isEmpty()) {
      const QJsonArray cells = window.at(0).toArray();
      if (cells.at(0).toString() == "frmDemo") {
        tourPages.push_back(cells.at(1).toString().toStdString());
        EXPECT_EQ(r.str("mode"), "demonstration");
        if (tourPages.back() == "page 0") {
          EXPECT_NE(r.str("text").find("Demonstration Mode!"), std::string::npos) << r.str("text");
        }
        if (tourPages.back() == "page 8") {
          EXPECT_NE(r.str("text").find("GOOD LUCK!"), std::string::npos) << r.str("text");
        }
      }
      if (cells.at(0).toString() == "help")
        helpPages.push_back(std::to_string(r.num("step")) + " " +
                            cells.at(1).toString().toStdString());
      if (cells.at(0).toString() == "frmanswer") {
        pages.push_back(cells.at(1).toString().toStdString());
        // The drawer's record, cell for cell: weeks 1 to 8 after the name
        // and label columns.
        if (pages.back() == "Example--Master Schedule & BOMPLANNER--Page 3 of 3") {
          std::vector<std::vector<std::string>> drawer;
          for (const QJsonValue& row : r.o.value("tables").toObject().value("SS(2)").toArray()) {
            drawer.emplace_back();
            for (const QJsonValue& cell : row.toArray())
              drawer.back().push_back(cell.toString().toStdString());
          }
          using Row = std::vector<std::string>;
          EXPECT_EQ(drawer, (std::vector<Row>{
                                {"", "", "1", "2", "3", "4", "5", "6", "7", "8"},
                                {"Table - 3", "Component:  Drawer", "", "", "", "", "", "", "", ""},
                                {"", "Gross requirements", "", "", "", "", "70", "", "", ""},
                                {"", "Scheduled receipts", "", "10", "", "", "", "", "", ""},
                                {"", "Inventory on hand", "15", "25", "25", "25", "25", "", "", ""},
                                {"", "Net requirements", "", "", "", "", "45", "", "", ""},
                                {"", "Planned-order receipts", "", "", "", "", "45", "", "", ""},
                                {"", "Planned-order releases", "", "", "45", "", "", "", "", ""}}));
        }
        if (pages.back() == "Hint 1 of 3") {
          EXPECT_NE(r.str("text").find("Each " + problem.ProductName + " is composed of"),
                    std::string::npos)
              << r.str("text");
        }
      }
    }
    // Practice counts its right steps (on into the next set), and the
    // records give the count as it stands.
    if (r.str("kind") == "judged") {
      if (r.str("verdict") == "correct") ++rightSteps;
      EXPECT_EQ(r.num("correct_count"), rightSteps) << log;
    }
    if (r.str("kind") == "judged" && r.num("problem") == 1)
      verdicts.push_back(std::to_string(r.num("step")) + " " + r.str("verdict"));
    if (r.str("kind") == "msgbox" && r.str("title") == "Quit Module") {
      quitAsked = true;
      EXPECT_EQ(r.str("text"), "You are about to quit Material Requirements Planning.");
    }
  }
  EXPECT_TRUE(firstShown) << log << result.output;
  const std::vector<std::string> walked = {"Hint 1 of 3",
                                           "Hint 2 of 3",
                                           "Introduction",
                                           "Product Tree",
                                           "Bill of Materials",
                                           "Master Schedule & BOMPLANNER--Page 1 of 2",
                                           "Master Schedule & BOMPLANNER--Page 2 of 2",
                                           "Problem",
                                           "Example--Tree Construction",
                                           "Example--Product Tree",
                                           "Example--Bill of Materials--Page 1 of 2",
                                           "Example--Bill of Materials--Page 2 of 2",
                                           "Example--Master Schedule & BOMPLANNER--Page 1 of 3",
                                           "Example--Master Schedule & BOMPLANNER--Page 2 of 3",
                                           "Example--Master Schedule & BOMPLANNER--Page 3 of 3",
                                           "Example--Master Schedule & BOMPLANNER--Page 2 of 3",
                                           "Problem"};
  EXPECT_EQ(pages, walked) << log;
  // Each tour starts at screen 0 and walks on; End Demo left every screen,
  // for the Demonstration menu came back each time.
  std::vector<std::string> toured;
  for (int screen = 0; screen <= 8; ++screen) {
    for (int i = 0; i <= screen; ++i) toured.push_back("page " + std::to_string(i));
    if (screen == 8) toured.insert(toured.end(), {"page 7", "page 8"});
  }
  EXPECT_EQ(tourPages, toured) << log;
  EXPECT_EQ(helpPages,
            (std::vector<std::string>{"1 Tree Construction", "2 Product Tree",
                                      "3 Bill of Materials", "4 Master Schedule & BOMPLANNER"}))
      << log;
  EXPECT_EQ(verdicts, (std::vector<std::string>{"1 wrong", "1 correct", "2 correct", "3 correct",
                                                "4 correct"}))
      << log << result.output;
  EXPECT_TRUE(secondProblem) << log;
  EXPECT_TRUE(quitAsked) << log;
}

}  // namespace

}  // namespace bomplanner_program_test
