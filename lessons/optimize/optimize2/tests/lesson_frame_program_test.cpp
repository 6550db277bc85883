// The lessons' frame as a student meets it, in optimize2 started by the
// index program: the welcome box's picture button drawn by the lesson in its
// normal and pressed looks, the About box opened from the system menu
// (Alt+Space), and the problem list's scroll bar in the lesson's blue.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace lesson_frame_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kLesson{7, "optimize2", "MARLOWICK_SEED=100000"};
// A practice problem whose text (the furniture company's four products) is
// longer than the problem list shows at 640 x 480, so the list scrolls.
const TutorStart kLongProblem{7, "optimize2", "MARLOWICK_SEED=1"};

std::vector<QJsonObject> OfLesson(const Records& records, const char* kind) {
  std::vector<QJsonObject> out;
  for (const QJsonObject& o : records.of(kind))
    if (o.value("program").toString().startsWith("optimize2")) out.push_back(o);
  return out;
}

std::vector<std::string> Answers(std::vector<std::string> middle) {
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), middle.begin(), middle.end());
  answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
  return answers;
}

TEST(LessonFrameProgram, TheWelcomeButtonIsDrawnByTheLessonAndAboutOpensFromTheSystemMenu) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  const RunResult r =
      runFromIndex(suite, kLesson, Answers({"# the system menu", "About", "# the About box", "OK"}),
                   "wait 200; key Alt+Space; wait 300; quit");
  const Records records = readRecords(suite.transcript);
  ASSERT_TRUE(r.finished) << r.output << describe(records);
  EXPECT_EQ(r.exitCode, 0) << r.output;

  // The button's pictures as the lesson drew them: the normal one when the
  // box showed it, the pressed one while the answer held it down, the
  // normal one again on its release.
  std::vector<std::string> pictures;
  for (const QJsonObject& o : OfLesson(records, "shown"))
    if (o.value("mode").toString() == "welcome") {
      EXPECT_EQ(o.value("tables").toObject().value("window").toArray(),
                QJsonArray{QJsonArray{"welcome"}});
      pictures.push_back(o.value("text").toString().toStdString());
    }
  EXPECT_EQ(pictures, (std::vector<std::string>{"LP2BUT_BMP", "LP2SBUT_BMP", "LP2BUT_BMP"}))
      << describe(records);

  // Alt+Space showed the system menu, the standard commands and About after
  // them; About opened the About box with the lesson's title.
  const auto menus = OfLesson(records, "menu");
  ASSERT_EQ(menus.size(), 1u) << describe(records);
  EXPECT_TRUE(menus[0].value("text").toString().endsWith("|Close\tAlt+F4|About..."))
      << describe(records);
  EXPECT_EQ(menus[0].value("answer").toString(), "About");
  bool about = false;
  for (const QJsonObject& o : OfLesson(records, "dialog"))
    about |= o.value("title").toString() == "About" &&
             o.value("text").toString().contains("Linear Programming II");
  EXPECT_TRUE(about) << describe(records);
}

TEST(LessonFrameProgram, TheProblemListScrollsWithABlueScrollBar) {
  InstalledSuite suite;
  installTutor(suite, kLongProblem.program, false);
  const fs::path shot = suite.root / "problem.png";
  const RunResult r = runFromIndex(suite, kLongProblem, Answers({}),
                                   "practice; wait 300; shot " + shot.string() + "; quit",
                                   {"MARLOWICK_SCREEN=640x480@15"});
  ASSERT_TRUE(r.finished) << r.output;
  const QImage image(QString::fromStdString(shot.string()));
  ASSERT_FALSE(image.isNull()) << r.output;
  // The pure blue pixels: the trough of the list's vertical bar, a narrow
  // upright strip.
  QRect blue;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0x0000FFu) blue |= QRect(x, y, 1, 1);
  ASSERT_FALSE(blue.isEmpty()) << r.output;
  EXPECT_LE(blue.width(), 20);
  EXPECT_GE(blue.height(), 20);
  EXPECT_GT(blue.left(), image.width() / 2);
}

}  // namespace

}  // namespace lesson_frame_program_test
