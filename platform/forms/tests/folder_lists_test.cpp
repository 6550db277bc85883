// The drive list, the folder combo and the text box that offers folder names.
#include "platform/forms/folder_lists.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

namespace folder_lists_test {

using namespace forms;

// A variable of the environment set for one test and put back after it.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const QString& value) : name_(name) {
    // The old value is copied before setenv runs, because the pointer from getenv may no longer
    // hold once the variable changes.
    if (const char* old = std::getenv(name)) old_ = old;
    had_ = std::getenv(name) != nullptr;
    ::setenv(name, value.toUtf8().constData(), 1);
  }
  ~EnvironmentValue() {
    // had_ tells a variable that was set to an empty text from one that was not set at all; the
    // second must be removed again, not left empty.
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// Each change event is logged with the value its control has at that moment, so one list shows the
// order of the events and also that a refused value raised none.
class PlacesForm : public Form {
 public:
  PlacesForm() : Form("frmPlaces") {
    Drive1.onChange = [this] { changes.push_back("Drive1 " + Drive1.Drive().toStdString()); };
    Places1.onChange = [this] { changes.push_back("Places1 " + Places1.Path().toStdString()); };
  }
  DriveListBox Drive1{*this, "Drive1"};
  FolderComboBox Places1{*this, "Places1"};
  TextBox Text1{*this, "Text1"};
  std::vector<std::string> changes;
};

TEST(FolderLists, TheDriveListHoldsTheRootAndTheDrivesThatAreThere) {
  QTemporaryDir dir;
  // The canonical path has its symbolic links resolved, so the expected texts also match where the
  // temporary folder is reached through a link.
  const QString root = QDir(dir.path()).canonicalPath();
  QDir().mkpath(root + "/drive-c");
  EnvironmentValue c("MARLOWICK_DRIVE_C", root + "/drive-c");
  EnvironmentValue data("XDG_DATA_HOME", root + "/data");
  // This folder is never made, so drive E must be missing from the list and refused when asked
  // for.
  EnvironmentValue e("MARLOWICK_DRIVE_E", root + "/not-there");
  PlacesForm f;
  f.Load();
  f.Drive1.RefreshDrives();
  EXPECT_EQ(f.Drive1.Drives(), (QStringList{"\\", "C:\\"}));
  EXPECT_EQ(f.Drive1.Drive(), "\\");
  EXPECT_EQ(f.Drive1.DriveFolder(), "/");
  auto* combo = qobject_cast<QComboBox*>(f.Drive1.widget());
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), "/");
  EXPECT_EQ(combo->itemText(1), "c:  " + root + "/drive-c");
  // A path chooses its drive by its first character.
  EXPECT_TRUE(f.Drive1.Drive("c:\\Suite\\"));
  EXPECT_EQ(f.Drive1.Drive(), "C:\\");
  EXPECT_EQ(f.Drive1.DriveFolder(), root + "/drive-c/");
  EXPECT_EQ(combo->currentIndex(), 1);
  // Both calls are refused, E: for its missing folder and the empty text for having no drive
  // letter, and the drive chosen before stays.
  EXPECT_FALSE(f.Drive1.Drive("E:\\"));
  EXPECT_FALSE(f.Drive1.Drive(""));
  EXPECT_EQ(f.Drive1.Drive(), "C:\\");
  // The user's choice.
  combo->setCurrentIndex(0);
  EXPECT_EQ(f.Drive1.Drive(), "\\");
  // Two entries only: filling the list and the two refused calls raised no event.
  EXPECT_EQ(f.changes, (std::vector<std::string>{"Drive1 C:\\", "Drive1 \\"}));
  f.Unload();
}

TEST(FolderLists, TheFolderComboShowsTheFoldersAboveThenThePlaces) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  QDir().mkpath(root + "/a/b");
  QDir().mkpath(root + "/drive-c");
  EnvironmentValue c("MARLOWICK_DRIVE_C", root + "/drive-c");
  EnvironmentValue data("XDG_DATA_HOME", root + "/data");
  PlacesForm f;
  f.Load();
  // A folder that does not exist is refused and leaves the path empty, without a change event, as
  // the log at the end shows.
  EXPECT_FALSE(f.Places1.Path(root + "/nowhere"));
  EXPECT_EQ(f.Places1.Path(), "");
  ASSERT_TRUE(f.Places1.Path(root + "/a/b/"));
  EXPECT_EQ(f.Places1.Path(), root + "/a/b");
  const QStringList rows = f.Places1.Rows();
  ASSERT_GE(rows.size(), 4);
  EXPECT_EQ(rows.front(), "/");
  // The number of rows above the folder depends on how deep the temporary folder lies, so the rows
  // are checked relative to the chosen one.
  const int chosen = f.Places1.ListIndex();
  EXPECT_EQ(rows[chosen], root + "/a/b");
  EXPECT_EQ(rows[chosen - 1], root + "/a");
  // The places follow: the drive among them.
  EXPECT_TRUE(rows.mid(chosen + 1).contains(root + "/drive-c"));
  auto* combo = qobject_cast<QComboBox*>(f.Places1.widget());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), rows.size());
  EXPECT_EQ(combo->currentIndex(), chosen);
  EXPECT_EQ(combo->itemText(chosen), root + "/a/b");
  // A row chosen by the user becomes the folder.
  emit combo->activated(chosen - 1);
  // Qt emits activated for a choice by the user and not for setCurrentIndex, which is why the test
  // emits the signal itself.
  EXPECT_EQ(f.Places1.Path(), root + "/a");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"Places1 " + (root + "/a/b").toStdString(),
                                                 "Places1 " + (root + "/a").toStdString()}));
  f.Unload();
}

TEST(FolderLists, ATextBoxOffersTheFoldersBeginningWithWhatIsTyped) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  for (const char* folder : {"Alpha", "alpine", "Beta"}) QDir().mkpath(root + "/" + folder);
  // A plain file whose name also begins with "al" shows that files are not offered.
  QFile file(root + "/alps.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // Letter case is ignored: "al" finds Alpha as well as alpine. With nothing typed after the slash
  // all three folders are offered, and a text that is not a full path gets none.
  EXPECT_EQ(TextBox::FolderCompletions(root + "/al"),
            (QStringList{root + "/Alpha", root + "/alpine"}));
  EXPECT_EQ(TextBox::FolderCompletions(root + "/").size(), 3);
  EXPECT_TRUE(TextBox::FolderCompletions("al").isEmpty());

  PlacesForm f;
  f.Load();
  auto* edit = qobject_cast<QLineEdit*>(f.Text1.widget());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->completer(), nullptr);
  f.Text1.AutoCompleteFolders(true);
  ASSERT_NE(edit->completer(), nullptr);
  f.Text1.Text((root + "/").toStdString());
  edit->setFocus();
  // The cursor goes to the end with nothing selected, so the typed B is added after the slash and
  // the text becomes the start of Beta's path.
  edit->end(false);
  for (const QString key : {"B"}) {
    // A key event counts as an edit by the user, for which QLineEdit emits textEdited; text set
    // from code does not do that.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, key);
    QApplication::sendEvent(edit, &press);
  }
  auto* model = qobject_cast<QStringListModel*>(edit->completer()->model());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->stringList(), QStringList{root + "/Beta"});
  f.Text1.AutoCompleteFolders(false);
  EXPECT_EQ(edit->completer(), nullptr);
  f.Unload();
}

}  // namespace folder_lists_test
