/*
 * Checks how a tutor starts through StartTutor and how its windows go at the end through
 * UnloadTutorWindows. The fixture points the shell at an enrolment library, and each start test
 * puts a student in the environment before the call. With the same student, the start is accepted
 * when the command line carries the word DADOR and refused when it does not.
 */
#include "shell/session/tutorstart.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/paths.h"
#include "platform/forms/forms.h"
#include "shell/forms/blackform.h"
#include "shell/frame/state.h"
#include "shell/tests/support.h"

namespace {

using shell::testing::ProgramEnded;

class MainWindow : public forms::Form {
 public:
  MainWindow() : forms::Form("parentqty") {}
};

class TutorStartTest : public shell::testing::ShellTest {
 protected:
  void SetUp() override {
    // The base class goes first: its resetState would discard a library path set earlier.
    ShellTest::SetUp();
    const char* dir = std::getenv("LEDGER_STANDIN_DIR");
    // Without the environment variable the library is looked for in the working directory.
    shell::state().variant.enrolmentLibrary = std::string(dir ? dir : ".") + "/classledger.dll";
  }
  void TearDown() override {
    ::unsetenv("LEDGER_STANDIN_STUDENT");
    main_.Unload();
    ShellTest::TearDown();
  }
  MainWindow main_;
};

TEST_F(TutorStartTest, AcceptedStartSetsUpTheShell) {
  ::setenv("LEDGER_STANDIN_STUDENT", "Ann Lee|S1|C:\\DATA\\|1", 1);
  const shell::StudentDetails student =
      shell::StartTutor({"Sigma", &main_, false}, "/suite/sigmachart DADOR");
  EXPECT_EQ(student.nameText(), "Ann Lee");
  const shell::ShellState& s = shell::state();
  EXPECT_EQ(s.ProgramTitle, "Sigma");
  EXPECT_EQ(s.mainWindow, &main_);
  EXPECT_EQ(s.ProgramFolder, platform::paths::programFolderWindows());
  EXPECT_EQ(s.VersionText, "1.00");
  EXPECT_EQ(s.CopyrightYear, "1997-2026");
  EXPECT_FALSE(main_.IsLoaded());  // no second copy: the main window was not touched
  EXPECT_TRUE(shown().empty());
}

TEST_F(TutorStartTest, RefusedStartEndsBeforeAnyWindow) {
  ::setenv("LEDGER_STANDIN_STUDENT", "Ann Lee|S1|C:\\DATA\\|1", 1);
  // ProgramEnded comes from the hook that ShellTest::SetUp installed.
  EXPECT_THROW(shell::StartTutor({"Sigma", &main_, false}, "/suite/sigmachart"), ProgramEnded);
  EXPECT_FALSE(main_.IsLoaded());
  // The title is still empty, so the refusal came before the shell state was filled in.
  EXPECT_EQ(shell::state().ProgramTitle, "");
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].title, "Marlowick");
}

// At the end every window but the main one goes, none of them able to
// refuse, and the black backdrop with them on a snapped screen.
TEST_F(TutorStartTest, AtTheEndEveryWindowButTheMainOneUnloads) {
  class Stubborn : public forms::Form {
   public:
    Stubborn() : forms::Form("stubborn") {
      // A cancel of 1 vetoes an ordinary unload, so this form goes only if UnloadTutorWindows
      // overrides the veto.
      onQueryUnload = [](int& cancel, int) { cancel = 1; };
    }
  } stubborn;
  main_.Load();
  stubborn.Load();
  shell::frmblack().Load();
  shell::state().FactorSnapped = -1;
  shell::UnloadTutorWindows(main_);
  shell::state().FactorSnapped = 0;
  EXPECT_TRUE(main_.IsLoaded());
  EXPECT_FALSE(stubborn.IsLoaded());
  EXPECT_FALSE(shell::frmblack().IsLoaded());
}

}  // namespace
