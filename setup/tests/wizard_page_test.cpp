// Wizard pages in this process, offscreen, answered by the in-process answer
// script: the page rules, the feature tree and list, and the space texts.
#include "setup/ui/wizard_page.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/gui/answers.h"
#include "setup/core/native_paths.h"
#include "setup/ui/host_form.h"

namespace wizard_page_test {

using setup::ui::WizardPage;

struct Page {
  QMap<QString, QString> variables;
  QStringList written;
  setup::script::ComponentModel components;

  setup::ui::PageServices services() {
    setup::ui::PageServices s;
    s.expand = [this](const QString& text) {
      QString out = text;
      for (auto it = variables.begin(); it != variables.end(); ++it)
        out.replace('$' + it.key() + '$', it.value());
      return out;
    };
    s.define = [this](const QString& v, const QString& value, const QString& writer) {
      variables[v.toUpper()] = value;
      written << v + "=" + value + " by " + writer;
    };
    s.components = &components;
    return s;
  }
  std::unique_ptr<WizardPage> make(const QString& text, const QStringList& rules) {
    setup::PageFile file = setup::ParsePageFile(text);
    EXPECT_TRUE(file.faults.isEmpty()) << file.faults.join("; ").toStdString();
    file.rules = rules;
    return std::make_unique<WizardPage>("page", file, services());
  }
};

class WizardPageTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::gui::resetScript(); }
};

TEST_F(WizardPageTest, RulesFollowTheControlsAsTheUserChangesThem) {
  Page p;
  p.variables["TARGETDIR"] = "\\opt\\Suite\\";
  auto page = p.make(
      "caption Licence\ntext Read this first.\ncheck AGREE I agree\nedit TARGETDIR Folder:\n"
      "buttons back next cancel\n",
      {"IF (AGREE.Checked = True)  THEN  Next.Enabled := True;",
       "IF (AGREE.Checked <> True)  THEN  Next.Enabled := False;",
       "IF (TARGETDIR.Text <> )  THEN  Label2.Caption := TARGETDIR.Text;",
       "IF (TARGETDIR.Text = )  THEN  Label2.Caption := No folder;"});
  // After the page's activation the rules hold already.
  EXPECT_EQ(page->GetPropertyAsString("next", "enabled"), "False");
  // The folder reads in its native form.
  EXPECT_EQ(page->GetPropertyAsString("Label2", "Caption"), "/opt/Suite");
  EXPECT_EQ(page->GetPropertyAsString("AGREE", "Checked"), "False");
  EXPECT_EQ(page->GetPropertyAsString("AGREE", "Hint"), "AGREE");
  EXPECT_EQ(page->GetPropertyAsString("Nobody", "Caption"), "");
  EXPECT_EQ(page->GetPropertyAsString("AGREE", "Colour"), "");

  // Next is disabled: the answer that presses it does nothing, the page takes the next one.
  platform::gui::pushAnswers({"Next", "field:TARGETDIR=", "field:AGREE=1", "Next"});
  const setup::ui::PageOutcome outcome = page->runModal();
  EXPECT_EQ(outcome.code, setup::ui::kPageNext);
  EXPECT_EQ(p.variables["AGREE"], "TRUE");
  EXPECT_TRUE(p.written.contains("AGREE=TRUE by CheckBox1Click"));
  EXPECT_TRUE(p.written.contains("TARGETDIR= by Edit1Change"));
}

TEST_F(WizardPageTest, RulesThatFeedEachOtherStop) {
  Page p;
  auto page = p.make("check A a\ncheck B b\nbuttons next\n",
                     {"IF (A.Checked = True)  THEN  B.Checked := False;",
                      "IF (A.Checked = False)  THEN  B.Checked := True;",
                      "IF (B.Checked = True)  THEN  A.Checked := True;",
                      "IF (B.Checked = False)  THEN  A.Checked := False;"});
  page->SetPropertyAsString("A", "Checked", "True");  // returns: the nesting is bounded
  SUCCEED();
}

TEST_F(WizardPageTest, TheFeatureTreeChangesTheSelectionAndTheSpaceTexts) {
  Page p;
  p.components.DefineComponent("ZORB-PREDEF-COMPONENT", {}, true);
  p.components.DefineComponent("Programs", "The programs", true);
  p.components.DefineComponent("Programs\\Samples", "Worked examples$NEWLINE$for practice", false);
  p.components.DefineComponent("Programs\\Samples\\Advanced", "Harder ones", false);
  p.components.DefineComponent("Fixed", "Always", true);
  p.components.SetComponentChoice("Fixed", false);
  p.components.SetComponentSpace("Programs", "2097152");
  p.components.SetComponentSpace("Programs\\Samples", "1000");
  p.components.SetComponentSpace("Programs\\Samples\\Advanced", "24");
  p.variables["TARGETDIR"] = setup::windowsForm(QDir::tempPath() + "/new/folder/");
  auto page = p.make(
      "caption Features\nfeatures FEATURE\nstatic About 2\nstatic Size 3\nstatic Required 4\n"
      "static Available 5\nstatic Left 6\nstatic Plain 0 just text\nbuttons next\n",
      {});
  // The first node is under the cursor.
  EXPECT_EQ(page->currentComponent(), "Programs");
  EXPECT_EQ(p.variables["FEATURE"], "Programs");
  EXPECT_EQ(page->GetPropertyAsString("About", "Caption"), "The programs");
  EXPECT_EQ(page->GetPropertyAsString("Size", "Caption"), "2,048 KB");
  EXPECT_EQ(page->GetPropertyAsString("Required", "Caption"), "2,048 KB");
  EXPECT_EQ(page->GetPropertyAsString("Plain", "Caption"), "just text");
  EXPECT_TRUE(page->GetPropertyAsString("Available", "Caption").endsWith(" MB") ||
              page->GetPropertyAsString("Available", "Caption").endsWith(" KB"));
  EXPECT_EQ(page->GetPropertyAsString("Programs\\Samples", "Checked"), "False");

  // The grey mark installs the whole feature; a locked one keeps its mark.
  platform::gui::pushAnswers({"field:Programs\\Samples=2", "field:Fixed=0", "Next"});
  EXPECT_EQ(page->runModal().code, setup::ui::kPageNext);
  EXPECT_TRUE(p.components.IsComponentSelected("Programs\\Samples"));
  EXPECT_TRUE(p.components.IsComponentSelected("Programs\\Samples\\Advanced"));
  EXPECT_TRUE(p.components.IsComponentSelected("Fixed"));
  EXPECT_EQ(p.variables["FEATURE"], "Fixed");

  auto again = p.make("features FEATURE\nstatic About 2\nstatic Required 4\nbuttons next\n", {});
  EXPECT_EQ(again->GetPropertyAsString("Programs\\Samples\\Advanced", "Checked"), "True");
  EXPECT_EQ(again->GetPropertyAsString("Required", "Caption"), "2,049 KB");
  platform::gui::pushAnswers({"field:Programs=0", "Next"});
  again->runModal();
  // Leaving out a feature leaves out its sub-tree.
  EXPECT_FALSE(p.components.IsComponentSelected("Programs\\Samples\\Advanced"));
}

TEST_F(WizardPageTest, TheFeatureListShowsTheTopLevelComponents) {
  Page p;
  p.components.DefineComponent("Programs", "The programs", true);
  p.components.DefineComponent("Programs\\Samples", "", false);
  p.components.DefineComponent("Help", "Help files", false);
  p.components.SetComponentSpace("Help", "512");
  auto page = p.make("featurelist LIST\nstatic About 2\nstatic Required 4\nbuttons next\n", {});
  EXPECT_EQ(page->GetPropertyAsString("Programs\\Samples", "Name"), "");  // top level only
  EXPECT_EQ(page->GetPropertyAsString("Programs", "Checked"), "True");
  // The list's marks went into the selection at once: Programs took its sub-component along.
  EXPECT_TRUE(p.components.IsComponentSelected("Programs\\Samples"));
  platform::gui::pushAnswers({"field:Help=1", "Next"});
  page->runModal();
  EXPECT_TRUE(p.components.IsComponentSelected("Help"));
}

TEST_F(WizardPageTest, TheHostFormsFeatureMenuActsOnTheNodeItPoppedUpFor) {
  const setup::MessageTable messages;
  setup::ui::HostForm host(messages);
  EXPECT_EQ(host.menuItem("InstallComponentOnly1")->Caption(),
            "Will be &installed on local hard drive");
  EXPECT_FALSE(host.menuItem("DoNotInstallComponentOnly1")->Visible());
  EXPECT_EQ(host.timer("tfafTimer")->Interval(), 5000);
  EXPECT_FALSE(host.timer("tfafTimer")->Enabled());

  Page p;
  p.components.DefineComponent("Programs", "", false);
  p.components.DefineComponent("Programs\\Samples", "", false);
  p.components.DefineComponent("Locked", "", false);
  p.components.SetComponentChoice("Locked", false);
  setup::ui::PageServices services = p.services();
  services.host = &host;
  setup::PageFile file =
      setup::ParsePageFile("features FEATURE\nstatic Required 4\nbuttons next\n");
  WizardPage page("page", file, services);
  // The right mouse button on a node pops the menu up for it; a locked one has none.
  page.control("Locked")->onMouseUp(2, 0, 0, 0);
  host.menuItem("InstallComponentwithSubComponents1")->click();
  EXPECT_FALSE(p.components.IsComponentSelected("Locked"));
  page.control("Programs")->onMouseUp(2, 0, 0, 0);
  host.menuItem("InstallComponentwithSubComponents1")->click();
  EXPECT_TRUE(p.components.IsComponentSelected("Programs\\Samples"));
  EXPECT_EQ(page.GetPropertyAsString("Programs\\Samples", "Checked"), "True");
  host.menuItem("DoNotInstallComponentOnly1")->click();
  EXPECT_FALSE(p.components.IsComponentSelected("Programs"));
  EXPECT_TRUE(p.components.IsComponentSelected("Programs\\Samples"));
}

TEST_F(WizardPageTest, TheProgressBarFollowsTheWorkAndTheProgressMode) {
  struct Case {
    QMap<QString, QString> values;
    const char* value;
    const char* max;
    const char* marquee;
    const char* state;
    const char* item;
  };
  const Case cases[] = {
      // The script's percent while no work reports.
      {{{"PROGRESS", "40"}}, "40", "100", "False", "Normal", "40 %"},
      // The work's own position, item and bounds.
      {{{"PROGRESS", "40"},
        {"ZORB_thProgressText", "libcorvel.so"},
        {"ZORB_thProgress", "30"},
        {"ZORB_thMin", "10"},
        {"ZORB_thMax", "50"}},
       "30",
       "50",
       "False",
       "Normal",
       "libcorvel.so   50 %"},
      // Sizes past 2 GB still fit the bar.
      {{{"ZORB_thProgressText", "disk.img"},
        {"ZORB_thProgress", "6442450944"},
        {"ZORB_thMin", "0"},
        {"ZORB_thMax", "8589934592"}},
       "6291456",
       "8388608",
       "False",
       "Normal",
       "disk.img   75 %"},
      {{{"PROGRESS", "10"}, {"PROGRESSMODE", "MARQUEE"}, {"ZORB_thProgressText", "setup.dat"}},
       "0",
       "100",
       "True",
       "Normal",
       "setup.dat"},
      {{{"PROGRESS", "70"}, {"PROGRESSMODE", "PAUSE"}}, "70", "100", "False", "Paused", "70 %"},
      {{{"PROGRESS", "70"}, {"PROGRESSMODE", "ERROR"}}, "70", "100", "False", "Error", "70 %"},
  };
  for (const Case& c : cases) {
    Page p;
    p.variables = c.values;
    p.variables["PROGRESSTEXT"] = "Installing Corvel";
    auto page = p.make("caption Progress\nprogress\n", {});
    page->refresh();
    const QString what = c.values.keys().join(",");
    EXPECT_EQ(page->GetPropertyAsString("ProgressBar1", "Value"), c.value) << what.toStdString();
    EXPECT_EQ(page->GetPropertyAsString("ProgressBar1", "Max"), c.max) << what.toStdString();
    EXPECT_EQ(page->GetPropertyAsString("ProgressBar1", "Marquee"), c.marquee)
        << what.toStdString();
    EXPECT_EQ(page->GetPropertyAsString("ProgressBar1", "State"), c.state) << what.toStdString();
    EXPECT_EQ(page->GetPropertyAsString("Label2", "Caption"), c.item) << what.toStdString();
    EXPECT_EQ(page->GetPropertyAsString("Label1", "Caption"), "Installing Corvel");
  }
}

}  // namespace wizard_page_test
