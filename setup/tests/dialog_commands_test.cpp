// Wizard pages from the script's side: page files, the results a page gives
// back, the values it writes, and the runs that show no page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/core/page_file.h"
#include "setup/tests/script_kit.h"

namespace dialog_commands_test {

TEST(PageFile, ReadsItsRowsAndNamesWhatItCannotRead) {
  const setup::PageFile page = setup::ParsePageFile(
      QStringLiteral("\uFEFF# a note\ncaption $TITLE$ Setup\n\ntext Hello $USERNAME$\n"
                     "edit TARGETDIR Destination folder:\ncheck RUNAPP Start now\nprogress\n"
                     "buttons back Next help cancel\nslider X\n"));
  EXPECT_EQ(page.caption, "$TITLE$ Setup");
  ASSERT_EQ(page.rows.size(), 4u);
  EXPECT_EQ(page.rows[0].text, "Hello $USERNAME$");
  EXPECT_EQ(page.rows[1].kind, setup::PageRow::Kind::Edit);
  EXPECT_EQ(page.rows[1].variable, "TARGETDIR");
  EXPECT_EQ(page.rows[1].text, "Destination folder:");
  EXPECT_EQ(page.rows[2].kind, setup::PageRow::Kind::Check);
  EXPECT_EQ(page.rows[3].kind, setup::PageRow::Kind::Progress);
  EXPECT_EQ(page.buttons, (QStringList{"back", "next", "cancel"}));
  EXPECT_EQ(page.faults, (QStringList{"line 8: no button help", "line 9: slider X"}));
}

// One request from the interpreter to show a page. The caption is stored already expanded, since
// the variables may change later in the run.
struct Shown {
  QString name;
  bool modal;
  QString caption;
};

// Runs a script whose support folder holds the page files given; each page
// that waits takes the next of the results (code, values).
struct PageRun {
  // Holds the page files and serves as the script's support folder, so it has to exist for the
  // whole run.
  QTemporaryDir dir;
  std::vector<Shown> shown;
  int hidden = 0;
  setup::SetupState state;

  // Writes the page files first, fills the state the interpreter starts from, and hooks up the
  // host before running. A page name missing from pageFiles is how a test gets a dialog without a
  // page file.
  void run(const QString& source, const QStringList& pageFiles,
           std::vector<setup::script::ScriptHost::PageShown> results, bool silent = false) {
    for (const QString& name : pageFiles) {
      QFile f(dir.filePath(name + ".dfm"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The caption holds a variable, so a recorded caption shows whether the expansion passed to
      // the host works.
      f.write("caption Page " + name.toUtf8() + " of $TITLE$\nbuttons back next cancel\n");
      QFile rules(dir.filePath(name + ".dfm.kelf"));
      ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
    }
    state.payload = setuppayload::compileSource("@title Corvel\n" + source, "test.kss");
    // A silent run is set up twice, as the /s switch on the command line and as the flag in the
    // state, so both places agree.
    state.commandLine =
        setup::parseCommandLine(silent ? QStringList{"setup", "/s"} : QStringList{"setup"});
    state.silent = silent;
    state.supportFolder = setup::windowsForm(dir.path() + '/');
    state.tempRoot = setup::windowsForm(QDir::tempPath() + '/');
    const setup::script::ScriptLines lines(state.payload);
    setup::script::Interpreter interpreter(state, lines);
    std::size_t next = 0;
    // The hook captures the results and the counter by reference; that holds because the
    // interpreter lives and ends inside this function.
    interpreter.host.showPage = [&](const QString& name, const setup::PageFile& page, bool modal,
                                    const setup::script::ScriptHost::Expand& expand) {
      shown.push_back({name, modal, expand(page.caption)});
      // A page that does not wait gets an empty result and uses up none of the prepared ones, so a
      // progress page between two dialogs does not shift the answers. Running out of results gives
      // the same empty answer.
      if (!modal || next >= results.size()) return setup::script::ScriptHost::PageShown{};
      return results[next++];
    };
    interpreter.host.hidePage = [&] { ++hidden; };
    interpreter.run();
  }
  QString var(const QString& name) const { return state.variables.GetItem(name); }
};

TEST(DisplayDialog, APageGivesBackItsButtonAndItsValues) {
  PageRun r;
  r.run(R"(Display Dialog | destination | WIZARD | TRUE
Set Variable | FIRST | $WIZARD$
Display Dialog | destination | WIZARD | TRUE
Set Variable | SECOND | $WIZARD$
Display Dialog | progress | RESULT | FALSE
Display Dialog | nofile | THIRD | TRUE
Hide Dialog
)",
        {"destination", "progress"},
        {{7, {}}, {6, {{"TARGETDIR", "\\home\\ann\\Corvel\\"}, {"RUNAPP", "FALSE"}}}});
  // The results are used in order: code 7 gives BACK for the first page, code 6 gives NEXT for the
  // second. FIRST and SECOND copy the shared WIZARD variable before the next page overwrites it.
  EXPECT_EQ(r.var("FIRST"), "BACK");
  EXPECT_EQ(r.var("SECOND"), "NEXT");
  EXPECT_EQ(r.var("TARGETDIR"), "\\home\\ann\\Corvel\\");
  EXPECT_EQ(r.var("RUNAPP"), "FALSE");
  EXPECT_EQ(r.var("RESULT"), "NOTMODAL");
  EXPECT_EQ(r.var("THIRD"), "NEXT");  // no page file: answered as a silent run does
  // Four dialogs in the script but three requests: the one without a page file does not reach the
  // host.
  ASSERT_EQ(r.shown.size(), 3u);
  EXPECT_EQ(r.shown[0].caption, "Page destination of Corvel");
  EXPECT_FALSE(r.shown[2].modal);
  EXPECT_EQ(r.hidden, 1);
}

TEST(DisplayDialog, AButtonOfItsOwnGivesBackItsNameUpperCased) {
  PageRun r;
  // The third member is the button's own name, and it is this name that decides the result here,
  // not the code.
  setup::script::ScriptHost::PageShown repair{12, {}, "Repair"};
  r.run(R"(Display Dialog | maintenance | WIZARD | TRUE
Set Variable | CHOSEN | $WIZARD$ chosen
)",
        {"maintenance"}, {repair});
  EXPECT_EQ(r.var("WIZARD"), "REPAIR");
  EXPECT_EQ(r.var("CHOSEN"), "REPAIR chosen");
}

TEST(DisplayDialog, ASilentRunShowsNoPage) {
  PageRun r;
  // The prepared result is code 2, which a shown page turns into CANCEL; NEXT therefore proves
  // that it was not used.
  r.run("Display Dialog | welcome | WIZARD | TRUE\n", {"welcome"}, {{2, {}}}, true);
  EXPECT_TRUE(r.shown.empty());
  EXPECT_EQ(r.var("WIZARD"), "NEXT");
}

TEST(DisplayDialog, CancelInAWizardLoopLeavesTheLoop) {
  PageRun r;
  r.run(R"(Wizard Loop
Display Dialog | one | WIZARD | TRUE
Display Dialog | two | WIZARD | TRUE
End
Set Variable | AFTER | $WIZARD$
)",
        {"one", "two"}, {{6, {}}, {2, {}}});
  // Page one answers NEXT and the loop goes on to page two, where code 2 ends it. Another pass
  // would add to this count, and the line after End still runs and sees CANCEL.
  ASSERT_EQ(r.shown.size(), 2u);
  EXPECT_EQ(r.var("AFTER"), "CANCEL");
}

}  // namespace dialog_commands_test
