// threepoint's own tools reached as a student reaches them: the index program
// starts threepoint, whose tool bar opens the z-table window; a look-up, a
// Test Yourself question answered wrongly, the help page and the way back,
// then both programs quit. What the window asked and how it judged the click
// is read back from the transcript.
#include <gtest/gtest.h>

#include <QImage>

#include <QJsonArray>
#include <QJsonObject>
#include <map>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"

namespace threepoint_tools_program_test {

using namespace launcher::kit;
namespace fs = std::filesystem;

namespace {

constexpr int kRunTimeout = 180000;

// Each test builds its own suite, so nothing carries over between them. answers() has to come
// before run(): the answers file must be in place when the programs start.
struct Threepoint {
  InstalledSuite suite;
  bool classFolder = false;
  Threepoint() {
    install(suite, {}, true);
    fs::copy_file(buildSuiteFolder() / "threepoint", suite.programFolder / "threepoint");
    // Whether the installed class folder has anything in it decides if answers() adds the
    // professor, section, choice and enrolled replies.
    classFolder = !fs::is_empty(suite.classFolder);
  }
  // Signs in at the index program and passes threepoint's splash; `more`
  // answers follow, then the two quit confirmations.
  void answers(const std::vector<std::string>& more) {
    // The lines stand in the order in which the programs ask. The launcher's quit comes last
    // because it is still running when threepoint ends.
    std::vector<std::string> lines = {"# identity", "field:3001=Ann", "field:3002=Lee",
                                      "field:3003=S-1001", "OK"};
    if (classFolder)
      lines.insert(lines.end(),
                   {"# professor", "OK", "# section", "OK", "# choice", "Yes", "# enrolled", "OK"});
    lines.insert(lines.end(), {"# the splash", "OK"});
    lines.insert(lines.end(), more.begin(), more.end());
    lines.insert(lines.end(), {"# threepoint: quit", "OK", "# launcher: quit", "OK"});
    writeAnswers(suite.answers, lines);
  }
  RunResult run(const std::string& script) {
    // Two scripts travel in the environment: the press list drives the index program, and `script`
    // drives threepoint's windows. The seed and the screen are fixed too, so a run does not depend
    // on chance or on the machine's display.
    return launcher::kit::run(suite, suite.launcher(), {},
                              {"MARLOWICK_PRESS=module 19; idle; quit",
                               "MARLOWICK_SCRIPT=" + QString::fromStdString(script),
                               "MARLOWICK_SEED=5", "MARLOWICK_SCREEN=640x480@15"},
                              kRunTimeout);
  }
};

}  // namespace

TEST(ThreepointTools, TheZTableWindowLooksUpQuizzesAndHelpsFromTheToolBar) {
  Threepoint t;
  t.answers({});
  const fs::path shot = t.suite.root / "ztable.png";
  const fs::path help = t.suite.root / "zhelp.png";
  // The click before ztest is a plain look-up; the click after it answers the question. Their
  // place in the script makes the difference.
  const RunResult result = t.run(
      "ztable; zclick 8 17; ztest; zclick 1 1; wait 100; shotwindow frmTable " + shot.string() +
      "; zhelp; shotwindow frmTable " + help.string() + "; closetable; closetable; quit");
  // An unfinished run leaves no full transcript to compare, so this ends the test, while a wrong
  // exit code is noted and the checks go on.
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto all = transcriptRecords(t.suite.transcript);
  // Both point into `all`, which must stay unchanged while they are in use.
  const QJsonObject* asked = nullptr;
  const QJsonObject* judged = nullptr;
  for (const QJsonObject& o : all) {
    if (o.value("program").toString() != "threepoint" || o.value("mode").toString() != "z-table")
      continue;
    // A later match replaces an earlier one, so the last record of either kind is compared.
    if (o.value("kind").toString() == "shown") asked = &o;
    if (o.value("kind").toString() == "judged") judged = &o;
  }
  ASSERT_NE(asked, nullptr) << describeRecords(all) << result.output;
  ASSERT_NE(judged, nullptr) << describeRecords(all);
  const std::string question = asked->value("text").toString().toStdString();
  EXPECT_NE(question.find("P(z < "), std::string::npos) << question;
  // The verdict must belong to the question that was on show, not to some other one.
  EXPECT_EQ(judged->value("question").toString().toStdString(), question);
  // The cell of z = 0.00 (0.5000) is never the answer to a question.
  EXPECT_EQ(judged->value("verdict").toString().toStdString(), "wrong");
  // Row 1, column 1 of the table: z = 0.0 + 0.00, with half of the area, 0.5000, to its left.
  EXPECT_EQ(judged->value("typed").toString().toStdString(), "0.0 0.00 0.5000");
  EXPECT_EQ(judged->value("message").toString().toStdString(),
            "You entered 0.5000.  The correct answer is highlighted on the table.");
  EXPECT_TRUE(fs::exists(shot)) << result.output;
  EXPECT_TRUE(fs::exists(help)) << result.output;
}

TEST(ThreepointTools, TheDemonstrationShowsItsElevenPagesAndEndDemoGivesTheMenusBack) {
  Threepoint t;
  t.answers({"# practice after the demonstration: nothing drawn yet", "OK"});
  const fs::path shot = t.suite.root / "demo.png";
  const fs::path ended = t.suite.root / "demo-ended.png";
  std::string script = "menu Demonstration; wait 200; ";
  // Page 0 is on show at the start, so ten clicks reach page 10. The Prior Step and Next Step that
  // follow account for the final 9 and 10 in the expected list.
  for (int i = 0; i < 10; ++i) script += "click Next Step; ";
  script += "shot " + shot.string() +
            "; click Prior Step; click Next Step; click End Demo; wait 200; shot " +
            ended.string() + "; practice; wait 200; quit";
  const RunResult result = t.run(script);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  // End Demo shows the background picture again: the idle window is not
  // left plain white.
  const QImage idle(QString::fromStdString(ended.string()));
  ASSERT_FALSE(idle.isNull()) << result.output;
  int pictured = 0;
  // Every fourth pixel of every fourth row is read, one in sixteen. For a 640x480 picture that is
  // 19200 samples, and more than 1920 of them must be bluish.
  for (int y = 0; y < idle.height(); y += 4)
    for (int x = 0; x < idle.width(); x += 4) {
      const QColor c = idle.pixelColor(x, y);
      // White and grey have equal red and blue, so a plain window scores nothing here.
      if (c.blue() > c.red() + 12) ++pictured;
    }
  EXPECT_GT(pictured, idle.width() * idle.height() / 16 / 10) << "of " << idle.width() << "x"
                                                              << idle.height();
  const auto all = transcriptRecords(t.suite.transcript);
  std::vector<int> pages;
  std::string lastPage;
  bool practiceAfter = false;
  // What each page left arranged: the answer grid (with its active cell)
  // and the score board, the last record of each page.
  std::map<int, QJsonObject> arranged;
  std::vector<int> boards;
  for (const QJsonObject& o : all) {
    if (o.value("program").toString() != "threepoint" || o.value("kind").toString() != "shown")
      continue;
    const std::string mode = o.value("mode").toString().toStdString();
    const QJsonObject tables = o.value("tables").toObject();
    // A record without a window table gives an empty string here, since Qt's JSON lookups return
    // empty values for what is absent, and it then matches neither name below.
    const std::string window =
        tables.value("window").toArray().at(0).toArray().at(0).toString().toStdString();
    if (mode == "demonstration" && window == "frmDemo") {
      pages.push_back(o.value("step").toInt());
      if (pages.back() == 10) lastPage = o.value("text").toString().toStdString();
    }
    if (mode == "demonstration" && window == "arranged") {
      // Pages 9 and 10 are visited twice and the second record replaces the first, whereas
      // `boards` keeps one entry per visit. That is why {10, 10} is expected below.
      arranged[o.value("step").toInt()] = tables;
      if (tables.contains("scoreboard")) boards.push_back(o.value("step").toInt());
    }
    // A practice record counts once a demonstration page has been seen, which shows that the menus
    // work again after End Demo.
    if (mode == "practice" && !pages.empty()) practiceAfter = true;
  }
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10};
  EXPECT_EQ(pages, expected) << describeRecords(all) << result.output;
  // Row 0 holds the headings. Columns are given from 1 as the grid counts them, but the JSON array
  // starts at 0: cell(2, 1, 4) reads index 3 of the first data row.
  auto cell = [&](int page, int row, int col) {
    const QJsonArray grid = arranged[page].value("grid").toArray();
    return grid.at(row).toArray().at(col - 1).toString().toStdString();
  };
  // Page 8 hides the grid and pages 9 and 10 leave it hidden. Page 7 shows again what page 6
  // filled in.
  for (int page : {1, 8, 9, 10}) EXPECT_FALSE(arranged[page].contains("grid")) << page;
  for (int page = 2; page <= 7; ++page) EXPECT_TRUE(arranged[page].contains("grid")) << page;
  EXPECT_EQ(cell(2, 0, 4), "Exp. Time");
  EXPECT_EQ(cell(2, 1, 4), "10.167");
  EXPECT_EQ(cell(2, 8, 5), "0.694");
  EXPECT_EQ(cell(4, 5, 5), "45.500");
  EXPECT_EQ(cell(6, 1, 9), "1.026");
  EXPECT_EQ(cell(6, 5, 10), "0.5948");
  // The pair is column first, then row: the first path's z in column 9.
  const QJsonArray active = arranged[6].value("active").toArray().at(0).toArray();
  EXPECT_EQ(active.at(0).toString(), "9");
  EXPECT_EQ(active.at(1).toString(), "1");
  // Page 3 keeps the grid page 2 left.
  EXPECT_EQ(cell(3, 1, 4), "10.167");
  // The score board shows on page 10 only, with the certification's figures.
  EXPECT_EQ(boards, (std::vector<int>{10, 10})) << describeRecords(all);
  const QJsonArray board = arranged[10].value("scoreboard").toArray();
  EXPECT_EQ(board.at(0).toArray().at(0).toString(), "Score Board");
  EXPECT_EQ(board.at(1).toArray().at(1).toString(), "of  3");
  // Six strikes are allowed, so the seventh starts the student over; the board says 6 where the
  // page's text says 7.
  EXPECT_EQ(board.at(2).toArray().at(0).toString(), "6");
  EXPECT_NE(lastPage.find("In Certification Mode, you will be given 3 question(s) with 7 steps"),
            std::string::npos)
      << lastPage;
  EXPECT_NE(lastPage.find("After 7 strikes, you will have to start over in order to certify."),
            std::string::npos)
      << lastPage;
  EXPECT_TRUE(practiceAfter) << describeRecords(all);
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace threepoint_tools_program_test
