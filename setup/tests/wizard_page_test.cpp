// Wizard pages in this process, offscreen, answered by the in-process answer
// script: the page rules, the feature tree and list, and the space texts.
#include "setup/ui/wizard_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

#include "platform/forms/folder_lists.h"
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
    s.supportFolder = support;
    s.memory = &memory;
    s.note = [this](const QString& line) { notes << line.trimmed(); };
    return s;
  }
  QString support;  // the support folder, native
  setup::ui::PageMemory memory;
  QStringList notes;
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
  // The chain of rules stopped after a bounded number of changes, and what the
  // boxes show is what the variables hold: the student's own tick stands.
  EXPECT_LT(p.written.size(), 64);
  EXPECT_EQ(page->GetPropertyAsString("A", "Checked"), "True");
  EXPECT_EQ(p.variables.value("A"), "TRUE");
  EXPECT_EQ(page->GetPropertyAsString("B", "Checked").toUpper(), p.variables.value("B"));
  EXPECT_EQ(p.written.last(), "A=TRUE by CheckBox1Click");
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
  // The tree view: a feature with parts left out is partly checked, each
  // node notes its size and shows whether it is installed.
  auto* tree = dynamic_cast<forms::TreeView*>(page->control("FEATURE"));
  ASSERT_NE(tree, nullptr);
  const int programs = tree->FindPath("Programs");
  const int samples = tree->FindPath("Programs\\Samples");
  EXPECT_EQ(tree->NodeCheck(programs), forms::TreeView::Partly);
  EXPECT_EQ(tree->NodeCheck(samples), forms::TreeView::Unchecked);
  EXPECT_EQ(tree->NodeNote(programs), "2,048 KB");
  EXPECT_EQ(tree->NodeNote(samples), "1,000 bytes");
  EXPECT_FALSE(tree->NodeIcon(samples) == tree->NodeIcon(programs));
  EXPECT_EQ(tree->SelectedNode(), programs);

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
  auto* tree = dynamic_cast<forms::TreeView*>(page.control("FEATURE"));
  ASSERT_NE(tree, nullptr);
  tree->onNodeMenu(tree->FindPath("Locked"));
  host.menuItem("InstallComponentwithSubComponents1")->click();
  EXPECT_FALSE(p.components.IsComponentSelected("Locked"));
  tree->onNodeMenu(tree->FindPath("Programs"));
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

TEST_F(WizardPageTest, ReadmeAndLicenceMemosShowTheSupportFilesOrSayWhatToAdd) {
  QTemporaryDir support;
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(support.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write("readme.txt", "Plain readme\r\nsecond line\r\n");
  write("readme.German.txt",
        "\xEF\xBB\xBF"
        "Deutsches Liesmich");
  write("license.txt", "The licence");
  struct Case {
    const char* language;
    int tag;
    const char* shows;
  };
  const Case cases[] = {
      {"", 1, "Plain readme\r\nsecond line\r\n"},
      {"German", 1, "Deutsches Liesmich"},
      {"German", 2, "The licence"},
      {"", 0, "Just $WHAT$ text"},
  };
  for (const Case& c : cases) {
    Page p;
    p.variables["WHAT"] = "this";
    auto services = p.services();
    services.supportFolder = support.path();
    services.language = c.language;
    setup::PageFile file = setup::ParsePageFile(
        QStringLiteral("memo Readme %1 Just $WHAT$ text\nbuttons next\n").arg(c.tag));
    WizardPage page("page", file, services);
    const QString expected = c.tag == 0 ? QStringLiteral("Just this text") : QString(c.shows);
    EXPECT_EQ(page.GetPropertyAsString("Readme", "Text"), expected) << c.language << c.tag;
  }
  // Without the files the memo says which file to add.
  QDir(support.path()).removeRecursively();
  Page p;
  auto services = p.services();
  services.supportFolder = support.path();
  services.language = "French";
  WizardPage page("page", setup::ParsePageFile("memo Licence 2\n"), services);
  EXPECT_EQ(page.GetPropertyAsString("Licence", "Text"),
            "Add a license.French.txt or license.txt file to your project as a support "
            "file/creative to display it here.");
}

TEST_F(WizardPageTest, RadioListAndComboWriteTheirVariables) {
  Page p;
  p.variables["TYPICAL"] = "TRUE";
  p.variables["EDITION"] = "Home\r\n";
  auto page = p.make(
      "radio TYPICAL Typical\nradio CUSTOM Custom\nlist EDITION Home|Office|Studio\n"
      "combo SHELF Top|Middle|Bottom\nbuttons next\n",
      {});
  // The page starts from the variables' values.
  EXPECT_EQ(page->GetPropertyAsString("TYPICAL", "Checked"), "True");
  EXPECT_EQ(page->GetPropertyAsString("CUSTOM", "Checked"), "False");
  EXPECT_EQ(page->GetPropertyAsString("EDITION", "ItemIndex"), "0");
  EXPECT_EQ(page->GetPropertyAsString("SHELF", "Text"), "Top");
  platform::gui::pushAnswers(
      {"field:CUSTOM=1", "field:EDITION=Studio", "field:SHELF=Middle", "Next"});
  const setup::ui::PageOutcome outcome = page->runModal();
  ASSERT_EQ(outcome.code, setup::ui::kPageNext);
  // The radio button switched off writes its variable too.
  EXPECT_EQ(p.variables["TYPICAL"], "FALSE");
  EXPECT_EQ(p.variables["CUSTOM"], "TRUE");
  EXPECT_TRUE(p.written.contains("TYPICAL=FALSE by RadioButton1Click"));
  EXPECT_EQ(p.variables["EDITION"], "Studio\r\n");
  EXPECT_EQ(p.variables["SHELF"], "Middle");
  const std::vector<std::pair<QString, QString>> values = {
      {"TYPICAL", "FALSE"}, {"CUSTOM", "TRUE"}, {"EDITION", "Studio\r\n"}, {"SHELF", "Middle"}};
  EXPECT_EQ(outcome.values, values);
}

TEST_F(WizardPageTest, ButtonsTakeTheRoleTheirTagGives) {
  struct Case {
    int tag;
    int code;
    const char* returnText;
  };
  const Case cases[] = {
      {1, setup::ui::kPageNext, ""},
      {2, setup::ui::kPageBack, ""},
      {3, setup::ui::kPageCancel, ""},
      {5, setup::ui::kPageCustom, "Repair"},
  };
  for (const Case& c : cases) {
    Page p;
    auto page = p.make(QStringLiteral("button Repair %1 &Repair\nbuttons next\n").arg(c.tag), {});
    platform::gui::pushAnswers({"Repair"});
    const setup::ui::PageOutcome outcome = page->runModal();
    EXPECT_EQ(outcome.code, c.code) << c.tag;
    EXPECT_EQ(outcome.returnText, c.returnText) << c.tag;
    platform::gui::resetScript();
  }
}

TEST_F(WizardPageTest, BrowseKeepsTheProductsOwnSubFoldersBelowThePickedFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("Programs"));
  const QString picked = root.filePath("Elsewhere");
  struct Case {
    QString target;  // what TARGETDIR holds when the page shows
    QString pick;
    QString shows;
  };
  const Case cases[] = {
      // Only Programs exists: its parts below stay below the folder picked.
      {root.filePath("Programs/Maker/Corvel"), picked, picked + "/Maker/Corvel"},
      // A pick that the target already starts with changes nothing.
      {root.filePath("Programs/Maker/Corvel"), root.filePath("programs"),
       root.filePath("Programs/Maker/Corvel")},
      // A target that exists as a whole has no parts of its own.
      {root.filePath("Programs"), picked, picked},
  };
  for (const Case& c : cases) {
    Page p;
    p.variables["TARGETDIR"] = setup::windowsForm(c.target);
    auto page =
        p.make("folder TARGETDIR Install into:\nbutton Other 6 Other...\nbuttons next\n", {});
    EXPECT_EQ(page->GetPropertyAsString("TARGETDIR", "Text"), c.target);
    EXPECT_EQ(page->GetPropertyAsString("Browse", "Tag"), "4");
    platform::gui::pushAnswers(
        {"Browse", "text:" + c.pick, "OK", "Other", "text:" + root.path(), "OK", "Next"});
    const setup::ui::PageOutcome outcome = page->runModal();
    EXPECT_EQ(outcome.code, setup::ui::kPageNext);
    EXPECT_EQ(page->GetPropertyAsString("TARGETDIR", "Text"), c.shows) << c.pick.toStdString();
    EXPECT_EQ(p.variables["TARGETDIR"], setup::windowsForm(c.shows)) << c.pick.toStdString();
    // Browse into a variable: the button's own, with a closing backslash.
    EXPECT_EQ(p.variables["OTHER"], setup::windowsForm(root.path()) + "\\");
    platform::gui::resetScript();
  }
  // A picker left with Cancel changes nothing.
  Page p;
  p.variables["TARGETDIR"] = setup::windowsForm(root.filePath("Programs/Corvel"));
  auto page = p.make("folder TARGETDIR Install into:\nbuttons next\n", {});
  platform::gui::pushAnswers({"Browse", "Cancel", "Next"});
  page->runModal();
  EXPECT_EQ(page->GetPropertyAsString("TARGETDIR", "Text"), root.filePath("Programs/Corvel"));
}

TEST_F(WizardPageTest, PageTextsFollowTheirVariablesAndTheChosenLanguage) {
  setup::CaptionTable captions;
  captions.setLanguage("German", {{"page.dfm", "Next", "&Weiter >"},
                                  {"page.dfm", "page.dfm", "$TITLE$ Installation"}});
  Page p;
  p.variables["TITLE"] = "Corvel";
  p.variables["DONE"] = "3";
  auto services = p.services();
  services.captions = &captions;
  setup::PageFile file =
      setup::ParsePageFile("caption $TITLE$ Setup\ntext $DONE$ of 9 files\nbuttons back next\n");
  WizardPage page("page", file, services);
  EXPECT_EQ(page.GetPropertyAsString("Label1", "Caption"), "3 of 9 files");
  EXPECT_EQ(page.GetPropertyAsString("Next", "Caption"), "&Weiter >");
  EXPECT_EQ(page.GetPropertyAsString("Back", "Caption"), "< &Back");
  EXPECT_EQ(page.Caption(), "Corvel Installation");
  // While the page is on screen its texts follow the variables they show.
  p.variables["DONE"] = "7";
  page.refresh();
  EXPECT_EQ(page.GetPropertyAsString("Label1", "Caption"), "7 of 9 files");
  // The table keeps the design text with its references.
  EXPECT_EQ(captions.LookupCaption("page.dfm", "Label1"), "$DONE$ of 9 files");
}

TEST_F(WizardPageTest, AFeatureShowsWhetherItIsInstalledWholeInPartOrNot) {
  Page p;
  p.components.DefineComponent("Tutors", "The module programs", true);
  p.components.DefineComponent("Tutors\\Reliability", "Reliability tutors", true);
  p.components.DefineComponent("Tutors\\Networks", "Network tutors", false);
  p.components.DefineComponent("Help", "Help files", false);
  p.components.DefineComponent("Samples", "", true);
  p.components.DefineComponent("Samples\\Small", "", true);
  auto page = p.make("features FEATURE\nbuttons next\n", {});
  auto* tree = dynamic_cast<forms::TreeView*>(page->control("FEATURE"));
  ASSERT_NE(tree, nullptr);
  const std::pair<const char*, int> marks[] = {
      {"Tutors", forms::TreeView::Partly},
      {"Tutors\\Reliability", forms::TreeView::Checked},
      {"Tutors\\Networks", forms::TreeView::Unchecked},
      {"Help", forms::TreeView::Unchecked},
      {"Samples", forms::TreeView::Checked},
  };
  for (const auto& [path, mark] : marks)
    EXPECT_EQ(tree->NodeCheck(tree->FindPath(path)), mark) << path;
}

void writeText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

void pumpFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The licence memo says when it has been read to the end: its MaxLength
// becomes 2147483647 once its last line has been in view, and the page's
// rules can then let the user agree.
TEST_F(WizardPageTest, TheLicenceIsMarkedReadOnceItsEndIsInView) {
  QTemporaryDir dir;
  Page p;
  p.support = dir.path();
  QByteArray licence;
  for (int i = 1; i <= 200; ++i)
    licence += "Clause " + QByteArray::number(i) + " of the licence.\n";
  writeText(dir.filePath("license.txt"), licence);
  auto page = p.make("caption Licence\nmemo License 2\ncheck AGREE I accept\nbuttons next cancel\n",
                     {"IF (License.MaxLength = 2147483647)  THEN  AGREE.Enabled := True;",
                      "IF (License.MaxLength <> 2147483647)  THEN  AGREE.Enabled := False;"});
  page->showModeless();
  EXPECT_EQ(page->GetPropertyAsString("License", "MaxLength"), "1048576");
  EXPECT_EQ(page->GetPropertyAsString("AGREE", "Enabled"), "False");
  auto* memo = page->window()->findChild<QPlainTextEdit*>();
  ASSERT_NE(memo, nullptr);
  QScrollBar* bar = memo->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum() / 2);  // half way: not yet
  pumpFor(50);
  EXPECT_EQ(page->GetPropertyAsString("AGREE", "Enabled"), "False");
  bar->setValue(bar->maximum());
  pumpFor(50);
  EXPECT_EQ(page->GetPropertyAsString("License", "MaxLength"), "2147483647");
  EXPECT_EQ(page->GetPropertyAsString("AGREE", "Enabled"), "True");
  bar->setValue(0);  // read once stays read
  pumpFor(50);
  EXPECT_EQ(page->GetPropertyAsString("AGREE", "Enabled"), "True");
  page->Unload();
}

// Folder and file lists: a list of Tag 1 starts at the nearest existing part
// of the target folder and a folder chosen in it goes to the folder boxes,
// keeping the product's own sub-folders; a list of Tag 100 follows its
// variable whenever another control changes it, writing nothing back.
TEST_F(WizardPageTest, FolderAndFileListsFollowTheirVariables) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  QDir().mkpath(root + "/a/b");
  writeText(root + "/a/x.txt", "x");
  writeText(root + "/a/y.htm", "y");
  writeText(root + "/a/b/z.txt", "z");
  Page p;
  p.variables["TARGETDIR"] = setup::windowsForm(root + "/a/Maker/Suite");
  auto page = p.make(
      "caption Where\nfolders DIR 1\nfiles DOC 100 *.txt\nfolder TARGETDIR Install into:\n"
      "buttons next cancel\n",
      {});
  page->showModeless();
  EXPECT_EQ(page->GetPropertyAsString("DIR", "Directory"), setup::windowsForm(root + "/a"));
  EXPECT_EQ(page->GetPropertyAsString("DIR", "Hint"), "DIR");
  EXPECT_TRUE(p.written.isEmpty()) << p.written.join("; ").toStdString();

  auto* tree = page->window()->findChild<QTreeWidget*>();
  ASSERT_NE(tree, nullptr);
  QTreeWidgetItem* sub = nullptr;
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->text(0) == "b") sub = *it;
  ASSERT_NE(sub, nullptr);
  emit tree->itemClicked(sub, 0);
  EXPECT_EQ(p.variables["DIR"], setup::windowsForm(root + "/a/b"));
  EXPECT_TRUE(p.written.contains("DIR=" + setup::windowsForm(root + "/a/b") +
                                 " by DirectoryListBox1Change"));
  EXPECT_EQ(p.variables["TARGETDIR"], setup::windowsForm(root + "/a/b/Maker/Suite"));

  // The file list of Tag 100 moves to the file its variable names.
  p.written.clear();
  p.variables["DOC"] = setup::windowsForm(root + "/a/x.txt");
  page->NewFileSystemReflection();
  EXPECT_EQ(page->GetPropertyAsString("DOC", "FileName"), setup::windowsForm(root + "/a/x.txt"));
  auto* files = page->window()->findChild<QListWidget*>();
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->count(), 1);  // only the *.txt
  EXPECT_TRUE(p.written.isEmpty()) << p.written.join("; ").toStdString();
  // A folder it names is listed; a name that is neither leaves it.
  p.variables["DOC"] = setup::windowsForm(root + "/a/b");
  page->NewFileSystemReflection();
  EXPECT_EQ(page->GetPropertyAsString("DOC", "Directory"), setup::windowsForm(root + "/a/b"));
  p.variables["DOC"] = setup::windowsForm(root + "/nowhere");
  page->NewFileSystemReflection();
  EXPECT_EQ(page->GetPropertyAsString("DOC", "Directory"), setup::windowsForm(root + "/a/b"));
  // The user's choice is written.
  files->setCurrentRow(0);
  EXPECT_EQ(p.variables["DOC"], setup::windowsForm(root + "/a/b/z.txt"));
  EXPECT_TRUE(p.written.contains("DOC=" + setup::windowsForm(root + "/a/b/z.txt") +
                                 " by FileListBox1Change"));
  page->Unload();
}

// The HTML page: the support folder's index; its links by kind; a refresh
// that replaces the page after its delay unless the user moved on.
TEST_F(WizardPageTest, AnHtmlPageShowsTheIndexFollowsLinksAndRefreshes) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  writeText(root + "/index.htm",
            "<html><head><title>Start</title>"
            "<meta http-equiv=\"refresh\" content=\"1; url=file:///pages/next%20page.htm\">"
            "</head><body><p>Welcome</p><a href=\"other.htm\">other</a></body></html>");
  writeText(root + "/pages/next page.htm",
            "<html><head><title>Next page</title></head><body>On</body></html>");
  writeText(root + "/other.htm", "<html><head><title>Other</title></head><body>Else</body></html>");
  QTemporaryDir logs;
  const QString transcript = logs.filePath("transcript.jsonl");
  qputenv("MARLOWICK_TRANSCRIPT", transcript.toLocal8Bit());
  platform::gui::pushAnswers({});  // scripted: nothing is started or opened
  Page p;
  p.support = root;
  const QString text = "caption Readme\nhtml Viewer 1\nbuttons next cancel\n";
  auto page = p.make(text, {});
  page->showModeless();
  EXPECT_EQ(page->GetPropertyAsString("Viewer", "DocumentTitle"), "Start");
  EXPECT_EQ(p.memory.refreshedFrom, root + "/index.htm");
  pumpFor(1400);
  EXPECT_EQ(page->GetPropertyAsString("Viewer", "DocumentTitle"), "Next page");
  EXPECT_EQ(page->Caption(), "Next page");

  auto* browser = page->window()->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  for (const char* link :
       {"mailto:help@example.org", "https://example.org/", "tools/check.exe /q", "chime.wav"})
    emit browser->anchorClicked(QUrl(link));
  page->Unload();
  qunsetenv("MARLOWICK_TRANSCRIPT");
  QFile f(transcript);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString records = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(records.contains("mailto:help@example.org"));
  EXPECT_FALSE(records.contains("https://example.org/"));  // left to the viewer
  EXPECT_TRUE(records.contains(root + "/pages/tools/check.exe")) << records.toStdString();
  EXPECT_TRUE(records.contains(root + "/pages/tools/check\""));  // the program without ".exe"
  EXPECT_TRUE(records.contains("\"/q\""));
  // A sound that is not there is not played, and the setup log says so.
  EXPECT_EQ(
      p.notes.filter("The sound " + root + "/pages/chime.wav is not played: the sound file").size(),
      1)
      << p.notes.join("; ").toStdString();

  // The next HTML page starts where the refresh left; a user who follows a
  // link before the refresh is due keeps the page followed.
  auto again = p.make(text, {});
  again->showModeless();
  EXPECT_EQ(again->GetPropertyAsString("Viewer", "DocumentTitle"), "Start");
  emit again->window()->findChild<QTextBrowser*>()->anchorClicked(QUrl("other.htm"));
  EXPECT_EQ(again->GetPropertyAsString("Viewer", "DocumentTitle"), "Other");
  pumpFor(1400);
  EXPECT_EQ(again->GetPropertyAsString("Viewer", "DocumentTitle"), "Other");
  again->Unload();

  // Without an index the page says what to add.
  Page bare;
  auto none = bare.make(text, {});
  none->showModeless();
  EXPECT_TRUE(none->window()->findChild<QTextBrowser*>()->toPlainText().startsWith(
      "Add an index.htm file to your project"));
  none->Unload();
}

// A variable of the environment set for one test and put back after it.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const QString& value) : name_(name) {
    had_ = std::getenv(name) != nullptr;
    if (had_) old_ = std::getenv(name);
    qputenv(name, value.toUtf8());
  }
  ~EnvironmentValue() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_ = false;
};

// A drive list and a folder combo of Tag 1 start at the target folder's
// drive and send what the user chooses to the folder boxes (keeping the
// product's own sub-folders); a text box of Tag 100 follows the variable
// they write.
TEST_F(WizardPageTest, TheDriveListAndTheFolderComboFollowTheTargetAndSendTheirChoice) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  QDir().mkpath(root + "/drive-c/Programs");
  QDir().mkpath(root + "/drive-d");
  EnvironmentValue c("MARLOWICK_DRIVE_C", root + "/drive-c");
  EnvironmentValue d("MARLOWICK_DRIVE_D", root + "/drive-d");
  EnvironmentValue data("XDG_DATA_HOME", root + "/data");
  Page p;
  p.variables["TARGETDIR"] = "C:\\Programs\\Maker\\Suite\\";
  auto page = p.make(
      "caption Where\ndrives DRIVE 1\nedit DRIVE #100 The drive:\nfoldercombo PLACE 1\n"
      "folder TARGETDIR Install into:\nbuttons next\n",
      {});
  page->showModeless();
  EXPECT_EQ(page->GetPropertyAsString("DRIVE", "Drive"), "C:\\");
  EXPECT_EQ(page->GetPropertyAsString("DRIVE", "Hint"), "DRIVE");
  // The folder combo starts at the root of that drive.
  EXPECT_EQ(page->GetPropertyAsString("PLACE", "Directory"), "C:\\");
  EXPECT_TRUE(p.written.isEmpty()) << p.written.join("; ").toStdString();
  // The text box of the drive's variable is the second control of that name.
  EXPECT_EQ(page->GetPropertyAsString("DRIVE2", "Tag"), "100");
  EXPECT_EQ(page->GetPropertyAsString("DRIVE2", "Text"), "");

  auto* drives = dynamic_cast<forms::DriveListBox*>(page->control("DRIVE"));
  ASSERT_NE(drives, nullptr);
  EXPECT_EQ(drives->Drives(), (QStringList{"\\", "C:\\", "D:\\"}));
  qobject_cast<QComboBox*>(drives->widget())->setCurrentIndex(2);
  EXPECT_EQ(p.variables["DRIVE"], "D:\\");
  EXPECT_TRUE(p.written.contains("DRIVE=D:\\ by DriveComboBox1Change"));
  EXPECT_EQ(p.variables["TARGETDIR"], "D:\\Maker\\Suite");
  EXPECT_EQ(page->GetPropertyAsString("TARGETDIR", "Text"), root + "/drive-d/Maker/Suite");
  EXPECT_EQ(page->GetPropertyAsString("DRIVE2", "Text"), root + "/drive-d");
  page->Unload();

  // Answered: a folder of the folder combo, then the root drive.
  p.written.clear();
  p.variables.remove("DRIVE");
  p.variables["TARGETDIR"] = "C:\\Programs\\Maker\\Suite\\";
  auto again = p.make(
      "caption Where\ndrives DRIVE 1\nfoldercombo PLACE 1\nfolder TARGETDIR Install into:\n"
      "buttons next\n",
      {});
  platform::gui::pushAnswers({"field:PLACE=" + root + "/drive-d", "field:DRIVE=\\", "Next"});
  EXPECT_EQ(again->runModal().code, setup::ui::kPageNext);
  EXPECT_TRUE(p.written.contains("PLACE=D:\\ by PTShellCombo1Change"))
      << p.written.join("; ").toStdString();
  EXPECT_EQ(p.variables["DRIVE"], "\\");
  // The root holds the target folder as it was when the page came up: the
  // folder box goes back to it.
  EXPECT_EQ(p.variables["TARGETDIR"], "C:\\Programs\\Maker\\Suite");

  // A folder combo and a drive list of Tag 100 follow their variables.
  p.written.clear();
  p.variables["PLACE"] = "D:\\";
  p.variables["DRIVE"] = "C:\\Programs\\";
  auto follow = p.make("foldercombo PLACE 100\ndrives DRIVE 100\nbuttons next\n", {});
  p.variables["PLACE"] = "C:\\Programs\\";
  p.variables["DRIVE"] = "D:\\Elsewhere\\";
  follow->NewFileSystemReflection();
  EXPECT_EQ(follow->GetPropertyAsString("PLACE", "Directory"), "C:\\Programs");
  EXPECT_EQ(follow->GetPropertyAsString("DRIVE", "Drive"), "D:\\");
  // A drive that is not there, or a folder that is not, leaves them.
  p.variables["PLACE"] = "C:\\Nowhere\\";
  p.variables["DRIVE"] = "Q:\\";
  follow->NewFileSystemReflection();
  EXPECT_EQ(follow->GetPropertyAsString("PLACE", "Directory"), "C:\\Programs");
  EXPECT_EQ(follow->GetPropertyAsString("DRIVE", "Drive"), "D:\\");
  EXPECT_TRUE(p.written.isEmpty()) << p.written.join("; ").toStdString();
}

// Text boxes by their Tag: 1 to 4 start with the start menu folder, the
// target folder, the user's name and company when their variable is not
// set; Tag 2 is a folder box; Tag 100 follows its variable as other controls
// change it, and one that follows a folder list offers folder names; a box
// typed full hands the focus on.
TEST_F(WizardPageTest, TextBoxesTakeTheirStartAndTheirRoleFromTheirTag) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  QDir().mkpath(root + "/a/b");
  Page p;
  p.variables["STARTMENU"] = "Maker";
  p.variables["TARGETDIR"] = setup::windowsForm(root + "/a/Suite");
  p.variables["USERNAME"] = "Ann";
  p.variables["WHO"] = "Bea";
  p.variables["DIR"] = setup::windowsForm(root + "/a");
  auto page = p.make(
      "edit MENU #1 Menu:\nedit WHERE #2 Folder:\nedit WHO #3 Name:\nedit FIRM #4 Company:\n"
      "edit CODE Code:\nedit NEXTONE Next one:\nfolders DIR 100\nedit DIR #100 Folder:\n"
      "button Other 4 Other...\nbuttons next\n",
      {});
  page->showModeless();
  EXPECT_EQ(page->GetPropertyAsString("MENU", "Text"), "Maker");
  EXPECT_EQ(page->GetPropertyAsString("WHERE", "Text"), root + "/a/Suite");
  EXPECT_EQ(page->GetPropertyAsString("WHO", "Text"), "Bea");  // its own value comes first
  EXPECT_EQ(page->GetPropertyAsString("FIRM", "Text"), "");    // USERCOMPANY is not set
  EXPECT_EQ(page->GetPropertyAsString("CODE", "Text"), "");    // an unset variable shows nothing
  EXPECT_EQ(page->GetPropertyAsString("DIR2", "Text"), root + "/a");
  auto lineEdit = [&](const char* name) {
    return qobject_cast<QLineEdit*>(page->control(name)->widget());
  };
  EXPECT_NE(lineEdit("WHERE")->completer(), nullptr);
  EXPECT_NE(lineEdit("DIR2")->completer(), nullptr);
  EXPECT_EQ(lineEdit("CODE")->completer(), nullptr);

  // The folder list moves the box that follows it; the box typed into moves the list.
  auto* tree = page->window()->findChild<QTreeWidget*>();
  ASSERT_NE(tree, nullptr);
  QTreeWidgetItem* sub = nullptr;
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->text(0) == "b") sub = *it;
  ASSERT_NE(sub, nullptr);
  emit tree->itemClicked(sub, 0);
  EXPECT_EQ(page->GetPropertyAsString("DIR2", "Text"), root + "/a/b");
  lineEdit("DIR2")->setText(root + "/a");
  EXPECT_EQ(p.variables["DIR"], setup::windowsForm(root + "/a"));
  EXPECT_EQ(page->GetPropertyAsString("DIR", "Directory"), setup::windowsForm(root + "/a"));
  EXPECT_EQ(lineEdit("DIR2")->text(), root + "/a");

  // The folder picked for Browse goes to the folder box of Tag 2 too.
  page->SetAllDirectoryEditText(root + "/a/b");
  EXPECT_EQ(page->GetPropertyAsString("WHERE", "Text"), root + "/a/b/Suite");
  EXPECT_EQ(p.variables["WHERE"], setup::windowsForm(root + "/a/b/Suite"));

  // Typed full, the box hands the focus to the next one.
  page->SetPropertyAsString("CODE", "MaxLength", "4");
  lineEdit("CODE")->setFocus();
  lineEdit("CODE")->setText("AB1");
  EXPECT_EQ(page->window()->focusWidget(), lineEdit("CODE"));
  lineEdit("CODE")->setText("AB12");
  EXPECT_EQ(page->window()->focusWidget(), lineEdit("NEXTONE"));
  EXPECT_EQ(p.variables["CODE"], "AB12");
  page->Unload();
}

// A sound link of an HTML page plays through the desktop's player, started
// with the file as its argument, and the run goes on at once.
TEST_F(WizardPageTest, ASoundLinkPlaysThroughTheDesktopsPlayer) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  writeText(root + "/index.htm", "<html><body><a href=\"chime.wav\">chime</a></body></html>");
  writeText(root + "/chime.wav", "RIFF");
  QDir().mkpath(root + "/bin");
  writeText(root + "/bin/paplay",
            "#!/bin/sh\necho \"$1\" > \"" + (root + "/played").toUtf8() + "\"\n");
  QFile(root + "/bin/paplay").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  Page p;
  p.support = root;
  platform::gui::pushAnswers({});
  {
    EnvironmentValue path("PATH", root + "/bin");
    auto page = p.make("caption Sounds\nhtml Viewer 1\nbuttons next\n", {});
    page->showModeless();
    emit page->window()->findChild<QTextBrowser*>()->anchorClicked(QUrl("chime.wav"));
    page->Unload();
  }
  QElapsedTimer clock;
  clock.start();
  while (!QFileInfo::exists(root + "/played") && clock.elapsed() < 10000) pumpFor(20);
  QFile played(root + "/played");
  ASSERT_TRUE(played.open(QIODevice::ReadOnly));
  EXPECT_EQ(played.readAll(), (root + "/chime.wav\n").toUtf8());
  EXPECT_TRUE(p.notes.isEmpty()) << p.notes.join("; ").toStdString();

  // Without a player the setup log says the sound is not played.
  EnvironmentValue path("PATH", root + "/nothing");
  auto page = p.make("caption Sounds\nhtml Viewer 1\nbuttons next\n", {});
  page->showModeless();
  emit page->window()->findChild<QTextBrowser*>()->anchorClicked(QUrl("chime.wav"));
  page->Unload();
  EXPECT_EQ(p.notes, QStringList{"The sound " + root +
                                 "/chime.wav is not played: no sound player (paplay, pw-play or "
                                 "aplay) is on this system's PATH"});
}

// A tray that notes what is asked of it.
class NotedTray final : public setup::TrayHost {
 public:
  void showIcon(const QString&) override { icon = true; }
  void hideIcon() override { icon = false; }
  bool iconShown() const override { return icon; }
  void showBalloon(const QString&, const QString&, Balloon, int) override {}
  void hidePage() override {
    inTray = true;
    ++hidden;
  }
  void restorePage() override { inTray = false; }
  bool pageInTray() const override { return inTray; }
  bool icon = false;
  bool inTray = false;
  int hidden = 0;
};

// While the wizard is in the tray a page that comes up stays there; a page
// minimised while the tray icon shows goes into the tray.
TEST_F(WizardPageTest, APageComesUpInTheTrayWhileTheWizardIsThere) {
  NotedTray tray;
  Page p;
  auto services = p.services();
  services.tray = &tray;
  const setup::PageFile file = setup::ParsePageFile("caption Work\nprogress\nbuttons cancel\n");
  tray.icon = true;
  tray.inTray = true;
  {
    WizardPage page("page", file, services);
    page.showModeless();
    EXPECT_FALSE(page.window()->isVisible());
    page.Unload();
  }
  // A modal page is answered there all the same.
  {
    WizardPage page("page", setup::ParsePageFile("caption Ask\nbuttons next\n"), services);
    platform::gui::pushAnswers({"Next"});
    EXPECT_EQ(page.runModal().code, setup::ui::kPageNext);
  }
  tray.inTray = false;
  WizardPage page("page", file, services);
  page.showModeless();
  EXPECT_TRUE(page.window()->isVisible());
  page.window()->setWindowState(Qt::WindowMinimized);
  pumpFor(50);
  EXPECT_EQ(tray.hidden, 1);
  EXPECT_FALSE(page.window()->isVisible());
  // Without the icon a minimised page stays on the taskbar.
  page.window()->show();
  tray.icon = false;
  tray.inTray = false;
  page.window()->setWindowState(Qt::WindowMinimized);
  pumpFor(50);
  EXPECT_EQ(tray.hidden, 1);
  page.Unload();
}

}  // namespace wizard_page_test
