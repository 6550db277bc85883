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
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/tutorwin/demo_window.h"
#include "tutors/controlchart/lib/tutorwin/inform_window.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/render_kit.h"
#include "tutors/controlchart/sigmachart/demo_script.h"
#include "tutors/controlchart/sigmachart/hints_pages.h"
#include "tutors/controlchart/sigmachart/tests/fixture_window.h"

namespace controlchart::tutorwin {
namespace {

using testing::kRenderScreens;
using testing::Outside;
using testing::RenderScreen;
using testing::ScreenOverride;

void Save(forms::Form& form, const std::string& name) { testing::SaveRender(form, name); }

// pages is constructed from profile, and members are initialised in declaration order, so profile
// has to stay first.
struct Rendered {
  sigma::SigmaProfile profile;
  sigma::SigmaTutorPages pages{profile};
};

// Takes one problem of the given kind through its five steps and checks and saves each step's
// hints, explanation and solution. That makes 2+3+3+2+2 = 12 hint pages, 5 explanations and 5
// solutions, 22 pictures a call.
void RenderTutorPages(const RenderScreen& screen, LimitKind kind, const char* kindName) {
  Rendered content;
  testing::TutorSet set(&content.pages);
  // The seed makes the first problem drawn one of the wanted kind, so it must be in place before
  // Start.
  set.random = TwisterRandom(testing::SeedForFirstKind<sigma::SigmaProfile>(kind));
  set.Start(SessionMode::Practice);
  // A failed ASSERT leaves only this function; the calling test goes on with its next kind or
  // screen.
  ASSERT_EQ(set.engine.CurrentProblem().limitKind, kind);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  const std::string prefix = std::string(screen.name) + "-" + kindName + "-";
  for (int step = 1; step <= 5; ++step) {
    set.GoToStep(step);
    if (step == 4) set.Answer(true);  // hints of the second extra sample
    const int hints = step == 2 || step == 3 ? 3 : 2;
    for (int page = 1; page <= hints; ++page) {
      w.ChooseHint(page);
      // EXPECT lets the run go on, so the picture of an overflowing page is still saved.
      EXPECT_EQ(Outside(w.Page()), "") << prefix << "hint " << step << "." << page;
      Save(w, prefix + "hint" + std::to_string(step) + "-" + std::to_string(page));
    }
    // An explanation of a wrong answer.
    const Problem& p = set.engine.CurrentProblem();
    // Each step gets an answer belonging elsewhere: step 1 wants the centre line and gets the
    // upper limit, step 2 wants the upper limit and gets the lower. In step 4, 1 - correctOption
    // turns option 0 into 1 and 1 into 0.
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
    set.engine.SetAnswerText("");
    // Step 5 is the last and is not submitted. Step 4 asks about several samples, so after its
    // Submit the loop answers right until the engine leaves the step.
    if (step < 5) {
      set.engine.Submit();  // the displayed answer moves on
      while (set.engine.CurrentStep() == 4 && step == 4) set.Answer(true);
    }
    // CloseMenu ended this round's viewing, and the next round's ChooseHint needs the tutor open
    // again.
    set.engine.OpenTutor();
    w.OpenFromTutorButton();
  }
}

TEST(RenderTest, TutorPagesAtEveryScreenClass) {
  for (const RenderScreen& screen : kRenderScreens) {
    SCOPED_TRACE(screen.name);
    // Declared before any window is built, so that the windows are laid out for this screen class,
    // and it outlives them within the pass.
    ScreenOverride over(screen.metrics);
    RenderTutorPages(screen, LimitKind::AlphaRisk, "alpha");
    if (std::string(screen.name) == "ff100" || std::string(screen.name) == "ff160") {
      RenderTutorPages(screen, LimitKind::Percentage, "percent");
      RenderTutorPages(screen, LimitKind::Sigma, "sigma");
    }
  }
}

TEST(RenderTest, InformationPagesAtEveryScreenClass) {
  for (const RenderScreen& screen : kRenderScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    testing::UseSuiteFolder();
    Rendered content;
    testing::RenderInformationPages(content.pages, screen.name, 5);
  }
}

TEST(RenderTest, DemonstrationScreensAtEveryScreenClass) {
  for (const RenderScreen& screen : kRenderScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    testing::RenderDemoScreens<sigma::SigmaProfile, sigma::SigmaDemoScript>(screen.name);
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
