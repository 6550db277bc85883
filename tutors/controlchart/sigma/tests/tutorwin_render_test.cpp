// Renders the tutor window with hints, solutions and explanations, the
// information pages and the demonstration's screens at every standard screen
// class, checks that no text was printed outside its surface, and writes each
// picture to TUTORWIN_RENDER_DIR (when set) so that a person can look at it.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/forms/wrongbox.h"
#include "tutors/controlchart/pages/page_surface.h"
#include "tutors/controlchart/sigma/demo_script.h"
#include "tutors/controlchart/sigma/hints_pages.h"
#include "tutors/controlchart/sigma/tests/fixture_window.h"
#include "tutors/controlchart/tutorwin/demo_window.h"
#include "tutors/controlchart/tutorwin/inform_window.h"

namespace controlchart::tutorwin {
namespace {

// The name goes into the picture file names and the failure traces.
struct ScreenClass {
  const char* name;
  platform::gui::ScreenMetrics metrics;
};
// Width and height alone do not tell the classes apart: ff105 and ff125 are both 800 by 600 and
// differ in the last two values, as ff128 and ff160 do at 1024 by 768.
const ScreenClass kScreens[] = {
    {"ff100", {640, 480, 15, 15}},  {"ff105", {800, 600, 12, 12}},  {"ff125", {800, 600, 15, 15}},
    {"ff128", {1024, 768, 12, 12}}, {"ff160", {1024, 768, 15, 15}},
};

// Holds the metrics override for one scope. The destructor clears it even when a fatal assertion
// leaves the scope early, so one screen class cannot leak into the next. Create it before the
// windows that are to be measured with it.
class ScreenOverride {
 public:
  explicit ScreenOverride(const platform::gui::ScreenMetrics& m) {
    platform::gui::setScreenMetricsOverride(m);
  }
  ~ScreenOverride() { platform::gui::setScreenMetricsOverride(std::nullopt); }
};

// Does nothing when TUTORWIN_RENDER_DIR is not set or the form has no window, so the text checks
// run without writing files.
void Save(forms::Form& form, const std::string& name) {
  const char* dir = std::getenv("TUTORWIN_RENDER_DIR");
  if (!dir || !form.window()) return;
  QDir().mkpath(dir);
  // Pending events are handled first, so that the picture shows what was just drawn.
  forms::DoEvents();
  form.window()->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

// Returns the offending texts, each in quotes, and an empty string when there are none. Comparing
// the result with "" thus prints the texts themselves on failure.
std::string Outside(const PageSurface& page) {
  std::string list;
  for (const TextExtent& e : page.TextOutside()) list += "\"" + e.text + "\" ";
  return list;
}

// A problem of each limit kind: seeds whose first problem is of that kind.
std::uint32_t SeedFor(LimitKind kind) {
  sigma::SigmaProfile profile;
  // Tries the seeds 1 to 499, each with a fresh generator, and takes the first whose plan opens
  // with the wanted kind. If none does, the fallback is seed 1, and the caller's check of
  // limitKind reports the mismatch.
  for (std::uint32_t seed = 1; seed < 500; ++seed) {
    TwisterRandom random(seed);
    if (profile.DrawSetPlan(random).kinds.front() == kind) return seed;
  }
  return 1;
}

// The profile must stay declared before the pages, because members are initialised in that order
// and the pages are built from it.
struct Rendered {
  sigma::SigmaProfile profile;
  sigma::SigmaTutorPages pages{profile};
};

// Walks one practice problem through its five steps. At each step it prints the hints, the
// explanation of a wrong answer and the solution, and checks every page for text outside the
// surface before saving it.
void RenderTutorPages(const ScreenClass& screen, LimitKind kind, const char* kindName) {
  Rendered content;
  testing::TutorSet set(&content.pages);
  // The generator has to be replaced before Start, so that the first problem is drawn from the
  // chosen seed.
  set.random = TwisterRandom(SeedFor(kind));
  set.Start(SessionMode::Practice);
  ASSERT_EQ(set.engine.CurrentProblem().limitKind, kind);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  const std::string prefix = std::string(screen.name) + "-" + kindName + "-";
  for (int step = 1; step <= 5; ++step) {
    set.GoToStep(step);
    if (step == 4) set.Answer(true);  // hints of the second extra sample
    // Steps 2 and 3, the two control limits, have three hint pages; the other steps have two.
    const int hints = step == 2 || step == 3 ? 3 : 2;
    for (int page = 1; page <= hints; ++page) {
      w.ChooseHint(page);
      EXPECT_EQ(Outside(w.Page()), "") << prefix << "hint " << step << "." << page;
      Save(w, prefix + "hint" + std::to_string(step) + "-" + std::to_string(page));
    }
    // An explanation of a wrong answer.
    const Problem& p = set.engine.CurrentProblem();
    // Each step gets an answer meant to be wrong: the upper limit for the Center Line, the lower
    // limit for the upper one, and for the lower limit a value 0.5 above the Center Line, which is
    // the wrong side.
    switch (step) {
      case 1:
        set.engine.SetAnswerText(Format(p.limits.upper, "0.000"));
        break;
      case 2:
        set.engine.SetAnswerText(Format(p.limits.lower, "0.000"));
        break;
      case 3:
        set.engine.SetAnswerText(Format(p.centerLine + 0.5f, "0.000"));
        break;
      case 4:
        // The options are 0 and 1, so 1 minus the right one is the other: 0 gives 1 and 1 gives 0.
        set.engine.SelectOption(1 - set.engine.Extra().correctOption);
        break;
      case 5:
        set.engine.SetAnswerText("0.1");
        break;
    }
    w.ExplainErrorMenu();
    EXPECT_EQ(Outside(w.Page()), "") << prefix << "explain " << step;
    Save(w, prefix + "explain" + std::to_string(step));
    w.SolutionMenu();
    EXPECT_EQ(Outside(w.Page()), "") << prefix << "solution " << step;
    Save(w, prefix + "solution" + std::to_string(step));
    w.CloseMenu();
    // The wrong answer is cleared before moving on, so that it is not what Submit finds.
    set.engine.SetAnswerText("");
    if (step < 5) {
      // After step 4 one Submit may only lead to the next extra sample, so the loop below answers
      // until the step changes.
      set.engine.Submit();  // the displayed answer moves on
      while (set.engine.CurrentStep() == 4 && step == 4) set.Answer(true);
    }
    set.engine.OpenTutor();
    w.OpenFromTutorButton();
  }
}

TEST(RenderTest, TutorPagesAtEveryScreenClass) {
  for (const ScreenClass& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    RenderTutorPages(screen, LimitKind::AlphaRisk, "alpha");
    // The names are C strings, and a plain == would compare pointers. The two other limit kinds
    // are rendered only at the first and last screen class.
    if (std::string(screen.name) == "ff100" || std::string(screen.name) == "ff160") {
      RenderTutorPages(screen, LimitKind::Percentage, "percent");
      RenderTutorPages(screen, LimitKind::Sigma, "sigma");
    }
  }
}

TEST(RenderTest, InformationPagesAtEveryScreenClass) {
  for (const ScreenClass& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    testing::UseSuiteFolder();
    Rendered content;
    InformWindow inform(content.pages);
    inform.Load();
    inform.Left(200);
    inform.Show();
    // Selectors 0 to 5 are drawn in the same window. Selector 5 is expected to leave a page with
    // no text on it.
    for (int selector = 0; selector <= 5; ++selector) {
      inform.DrawPage(static_cast<std::int16_t>(selector));
      EXPECT_EQ(inform.Caption(), "Information");
      EXPECT_EQ(Outside(inform.Page()), "") << "page " << selector;
      if (selector == 5) {
        EXPECT_TRUE(inform.Page().TextExtents().empty());
      }
      Save(inform, std::string(screen.name) + "-inform" + std::to_string(selector));
    }
    // Unloaded inside the loop, while this class's metrics still apply; the next class loads a
    // window of its own.
    inform.Unload();
  }
}

// The demonstration needs a stage to drive. This one has no main window and ignores all staging,
// which leaves the narration as the thing under test.
class StillStage final : public DemoStageHost {
 public:
  forms::Form* MainWindow() override { return nullptr; }
  void Apply(const DemoStaging&) override {}
  void ApplyRotatingButtons(const RotatingButtons&) override {}
  void EndDemo() override {}
};

TEST(RenderTest, DemonstrationScreensAtEveryScreenClass) {
  for (const ScreenClass& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    testing::UseSuiteFolder();
    sigma::SigmaProfile profile;
    sigma::SigmaDemoScript script(profile);
    testing::Boxes boxes;
    testing::NoLibrary library;
    TwisterRandom random(5);
    SessionEngine engine(profile, boxes, library, random, testing::Student());
    StillStage stage;
    DemoWindow demo(engine, script, stage);
    demo.Start();
    for (int s = 1; s <= 7; ++s) {
      EXPECT_EQ(Outside(demo.Narration()), "") << "screen " << s;
      // An empty page would pass the check for text outside, so each screen must also have printed
      // something.
      EXPECT_FALSE(demo.Narration().TextExtents().empty());
      Save(demo, std::string(screen.name) + "-demo" + std::to_string(s));
      demo.NextStep();
    }
    demo.EndDemo();
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
