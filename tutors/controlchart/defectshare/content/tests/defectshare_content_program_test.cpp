// The p-chart's content in the whole defectshare program, started as the
// index program starts a module: the nineteen lecture pages paged through
// from the Lecture menu, an information page, the hints, the solution and
// Close, and the seven demonstration screens, each followed through the
// transcript's records of what the windows showed.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/ui/tests/program/program_kit.h"

namespace defectshare_content_program_test {

namespace {

using controlchart::programkit::ChartProgram;

// One drawn page, flattened from a "shown" record. Window and caption come from the first row of
// the record's window table, the rest from the record itself; a record without a step leaves step
// at 0.
struct Page {
  std::string window, caption, text, mode;
  int step = 0;
};

// The records of drawn pages, in order.
std::vector<Page> Pages(const ChartProgram& program) {
  std::vector<Page> pages;
  for (const QJsonObject& o : program.Records("shown")) {
    // Qt turns a missing or differently typed value into an empty object or array, so a record
    // without a window table ends up here as empty and is skipped. The check must stay ahead of
    // window[0].
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.isEmpty()) continue;
    const QJsonArray row = window[0].toArray();
    pages.push_back({row[0].toString().toStdString(), row[1].toString().toStdString(),
                     o.value("text").toString().toStdString(),
                     o.value("mode").toString().toStdString(), o.value("step").toInt()});
  }
  return pages;
}

// Serves as the failure message of the count checks: the listed sequence shows which page is
// missing or drawn twice, which the bare number would not.
std::string Describe(const std::vector<Page>& pages) {
  std::string all;
  for (const Page& p : pages) all += p.window + " | " + p.caption + "\n";
  return all;
}

TEST(DefectshareContent, LectureInformationHintsAndSolutionInPractice) {
  ChartProgram program("defectshare");
  std::string script =
      "wait 200; practice; wait 300; click Tutor; wait 200; "
      "menu Lecture/Control Chart:  Definition; ";
  // The menu entry opens page 1, so these eighteen clicks reach page 19 and the lecture fills
  // entries 0 to 18 of the record list.
  for (int page = 2; page <= 19; ++page) script += "click Next Page; ";
  // The remaining five entries, in script order: the Z-Value definition reached by its menu path
  // (19), the information page its button opens (20), the two hints (21 and 22) and the solution
  // (23).
  script +=
      "menu Lecture/Control Limits/Z-Value/Definition; click z - value; wait 200; menu Close; "
      "wait 100; menu Hints/Hint 1 of 2; click Next Hint; menu Solution; wait 100; menu Close; "
      "wait 200; quit";
  ASSERT_EQ(program.Run({}, script, "DADOR"), 0) << program.Output();
  const std::vector<Page> pages = Pages(program);
  const char* captions[] = {"Control Chart: Definition",
                            "Types of Charts--Page 1 of 2",
                            "Types of Charts--Page 2 of 2",
                            "Control Chart: Construction",
                            "Example: Problem Description",
                            "Center Line -- Definition",
                            "Center Line--Example",
                            "Control Limits--Definition",
                            "Control Limits--Graphical Representation",
                            "Control Limits--Formulas",
                            "Control Limits--Z-Value--Definition",
                            "Control Limits--Z-Value--Example",
                            "Control Limits--Example",
                            "Control Limits--Plotting",
                            "Control Limits--Usage",
                            "Examining Samples",
                            "Type I error--Definition",
                            "Type I error--Example",
                            "Decision Making of Samples",
                            "Control Limits--Z-Value--Definition",
                            "Information",
                            "Hint--1 of 2",
                            "Hint--2 of 2",
                            "Solution"};
  // This has to be fatal, because the loop and the fixed indexes after it rely on 24 entries in
  // both lists: nineteen lecture pages and the five others.
  ASSERT_EQ(pages.size(), std::size(captions)) << Describe(pages) << program.Output();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].caption, captions[i]) << i;
    // Entry 20, the information page, is the one expected in the "inform" window; the other pages
    // share the "tutor" window.
    EXPECT_EQ(pages[i].window, i == 20 ? "inform" : "tutor") << i;
  }
  EXPECT_EQ(pages[0].mode, "practice");
  // The example's own numbers on the Center Line page and the solution of step 1.
  EXPECT_NE(pages[6].text.find("192"), std::string::npos) << pages[6].text;
  // Entry 20 is the information page; its text must contain the area 0.475, half of a central 95
  // percent.
  EXPECT_NE(pages[20].text.find("0.475"), std::string::npos) << pages[20].text;
  EXPECT_NE(pages[23].text.find("Center Line"), std::string::npos) << pages[23].text;
  EXPECT_EQ(pages[23].step, 1);
}

TEST(DefectshareContent, DemonstrationScreensThenEndDemo) {
  ChartProgram program("defectshare");
  std::string script = "wait 200; menu Demonstration; wait 300; ";
  // The menu opens screen 1 and the six clicks lead to screens 2 to 7. Prior Step then draws
  // screen 6 again, which makes the eight demo records expected below.
  for (int screen = 2; screen <= 7; ++screen) script += "click Next Step; wait 100; ";
  script += "click Prior Step; click End Demo; wait 200; practice; wait 200; quit";
  ASSERT_EQ(program.Run({}, script, "DADOR"), 0) << program.Output();
  std::vector<Page> demo;
  // Records of other windows, such as those after End Demo, are dropped so that the positions in
  // demo follow the screens.
  for (const Page& p : Pages(program))
    if (p.window == "demo") demo.push_back(p);
  ASSERT_EQ(demo.size(), 8u) << Describe(Pages(program)) << program.Output();
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(demo[static_cast<std::size_t>(i)].step, i + 1);
    EXPECT_EQ(demo[static_cast<std::size_t>(i)].mode, "demonstration");
  }
  EXPECT_EQ(demo[7].step, 6);  // Prior Step from the last screen
  EXPECT_NE(demo[0].text.find("Demonstration Mode!"), std::string::npos) << demo[0].text;
  EXPECT_NE(demo[6].text.find("GOOD LUCK!"), std::string::npos) << demo[6].text;
  // After End Demo the practice menu works again: its problem is shown.
  bool practiceProblem = false;
  // The search covers the whole run, not just its end. That is enough because the script's single
  // practice command comes after End Demo.
  for (const QJsonObject& o : program.Records("shown"))
    practiceProblem = practiceProblem || o.value("mode").toString() == "practice";
  EXPECT_TRUE(practiceProblem) << program.Output();
}

}  // namespace

}  // namespace defectshare_content_program_test
