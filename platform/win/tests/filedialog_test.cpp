// The open and save file dialogs answered by script, with their hook.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/tests/test_app.h"

using namespace win32;

namespace filedialog_test {

// Runs GetOpenFileName and GetSaveFileName against a temporary folder that stands in for drive a:,
// and checks the returned path, the error code and the hook. The fixture fills one OPENFILENAME
// that points at its own buffers; a test then puts the offered name in the buffer, queues answers
// with wintest::Script and makes the call. The last test queues no answers and drives the real Qt
// dialog from a timer instead. CenterHook reports through the two globals here, and SetUp sets the
// count back to zero before each test.
int hookCalls = 0;
RECT hookSawRect;

// Acts only on WM_INITDIALOG, so hookCalls counts dialogs opened, not messages received. The
// rectangle is read again after the move, so hookSawRect holds where the dialog really ended up.
// SWP_NOSIZE makes the two zero sizes ignored.
UINT_PTR CenterHook(HWND hdlg, UINT msg, WPARAM, LPARAM lParam) {
  if (msg != WM_INITDIALOG) return 0;
  ++hookCalls;
  EXPECT_NE(reinterpret_cast<OPENFILENAME*>(lParam), nullptr);
  RECT r;
  GetWindowRect(hdlg, &r);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  SetWindowPos(hdlg, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  GetWindowRect(hdlg, &hookSawRect);
  return 1;
}

// Pairs of label and pattern, each ended by a NUL. The literal's own terminator follows the last
// written one and gives the double NUL that ends the list.
const char kFilter[] = "Certificate Files (*.SAV)\0*.sav\0All Files (*.*)\0*.*\0";

class FileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    ASSERT_TRUE(drive.isValid());
    // Must be set before a dialog call, since the a: paths in the tests are looked up under this
    // folder. For example a:\certs\2917.sav is certs/2917.sav inside it.
    qputenv("MARLOWICK_DRIVE_A", drive.path().toLocal8Bit());
    QDir(drive.path()).mkpath(QStringLiteral("certs"));
    hookCalls = 0;
    std::memset(file, 0, sizeof file);
    std::memset(title, 0, sizeof title);
    ofn = OPENFILENAME{};
    ofn.lpstrFilter = kFilter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    // Added to a typed name that has no extension: "other" comes back as other.txt, while mine.sav
    // stays as it is.
    ofn.lpstrDefExt = "txt";
    ofn.lpfnHook = &CenterHook;
    ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLEHOOK | OFN_EXPLORER;
  }
  void TearDown() override { qunsetenv("MARLOWICK_DRIVE_A"); }
  QTemporaryDir drive;
  char file[260];
  char title[512];
  OPENFILENAME ofn;
};

TEST_F(FileDialogs, SaveTakesTheScriptedNameAndCallsTheHook) {
  std::strcpy(file, "a:\\certs\\2917.sav");
  ofn.Flags |= OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  wintest::Script script({"text:a:\\certs\\mine.sav", "OK"});
  ASSERT_TRUE(GetSaveFileName(&ofn));
  EXPECT_STREQ(file, "a:\\certs\\mine.sav");
  EXPECT_STREQ(title, "mine.sav");
  // Both offsets count characters from the start of the path: "a:\certs\" takes 0 to 8, so the
  // name starts at 9; "mine" takes 9 to 12 and the dot 13, so the extension starts at 14.
  EXPECT_EQ(ofn.nFileOffset, 9);
  EXPECT_EQ(ofn.nFileExtension, 14);
  EXPECT_EQ(hookCalls, 1);
  EXPECT_EQ((hookSawRect.left + hookSawRect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2);
}

TEST_F(FileDialogs, OkKeepsTheOfferedNameAndABareNameJoinsTheFolder) {
  std::strcpy(file, "a:\\certs\\2917.sav");
  {
    wintest::Script script({"OK"});
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_STREQ(file, "a:\\certs\\2917.sav");
  }
  // Offered afresh, so that the folder a:\certs comes from this name and not from what the first
  // call left in the buffer.
  std::strcpy(file, "a:\\certs\\2917.sav");
  {
    wintest::Script script({"other"});
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_STREQ(file, "a:\\certs\\other.txt");
  }
}

TEST_F(FileDialogs, CancelAndNoAnswerReturnFalseWithoutAnError) {
  std::strcpy(file, "2917.sav");
  {
    wintest::Script script({"Cancel"});
    EXPECT_FALSE(GetOpenFileName(&ofn));
    // Zero is what tells a cancelled dialog from a failed one, as both return FALSE. The offered
    // name must also survive the cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(file, "2917.sav");
  }
  {
    wintest::Script script({});
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
  }
}

TEST_F(FileDialogs, OpenRequiresAnExistingFileAndAsksAgain) {
  QFile saved(QDir(drive.path()).filePath(QStringLiteral("certs/2917.sav")));
  ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
  saved.write("x");
  saved.close();
  ofn.Flags |= OFN_FILEMUSTEXIST;
  std::strcpy(file, "a:\\certs\\2917.sav");
  // The first OK names a file that doesn't exist, so the dialog has to go on and take the second
  // pair of answers. That pair differs from the file on disk only in case; it is accepted, and the
  // buffer keeps the case as typed.
  wintest::Script script({"text:a:\\certs\\missing.sav", "OK", "text:A:\\CERTS\\2917.SAV", "OK"});
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_STREQ(file, "A:\\CERTS\\2917.SAV");
}

TEST_F(FileDialogs, TooSmallABufferIsAnError) {
  // The offered name fits in 8 bytes, but the answer needs 25: 24 characters and the terminator.
  char tiny[8] = "x.sav";
  ofn.lpstrFile = tiny;
  ofn.nMaxFile = sizeof tiny;
  wintest::Script script({"text:a:\\certs\\a-long-name.sav", "OK"});
  EXPECT_FALSE(GetSaveFileName(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
}

TEST_F(FileDialogs, BadStructureIsAnError) {
  OPENFILENAME empty;
  EXPECT_FALSE(GetOpenFileName(&empty));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
}

// The real dialog (no answers scripted): centred where the hook centred its
// stand-in, and a saved certificate's type reads as Windows words it.
TEST_F(FileDialogs, RealDialogIsCentredByTheHookAndNamesTypesPlainly) {
  platform::gui::resetScript();
  QFile certificate(drive.path() + QStringLiteral("/certs/2917.sav"));
  ASSERT_TRUE(certificate.open(QIODevice::WriteOnly));
  certificate.close();
  std::strcpy(file, "a:\\certs\\2917.sav");
  bool seen = false;
  QTimer poll;
  poll.setInterval(20);
  // GetSaveFileName doesn't return until its dialog closes, so the checks run from this timer
  // inside the dialog's event loop. Ticks before the dialog is visible just return and wait for
  // the next one.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QFileDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
    if (dialog == nullptr) return;
    // Stopped before the checks, because processEvents below would otherwise let the timer enter
    // this handler again.
    poll.stop();
    seen = true;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centre = dialog->frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), 2) << centre.x();
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), 2) << centre.y();
    auto* files = qobject_cast<QAbstractItemView*>(dialog->findChild<QTreeView*>());
    ASSERT_NE(files, nullptr);
    QAbstractItemModel* model = files->model();
    // Wait for the folder to be read.
    for (int i = 0; i < 100 && model->rowCount(files->rootIndex()) == 0; ++i) {
      // The file model reads the folder in the background, so events must run before rows appear.
      // The count of rounds is bounded: a folder that stays empty fails at the check of found
      // instead of hanging.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    bool found = false;
    for (int row = 0; row < model->rowCount(files->rootIndex()); ++row) {
      const QModelIndex name = model->index(row, 0, files->rootIndex());
      if (name.data().toString() != QStringLiteral("2917.sav")) continue;
      found = true;
      EXPECT_EQ(model->index(row, 2, files->rootIndex()).data().toString(),
                QStringLiteral("SAV File"));
    }
    EXPECT_TRUE(found);
    // Closes the dialog as a cancel, which lets the blocked GetSaveFileName return FALSE.
    dialog->reject();
  });
  poll.start();
  EXPECT_FALSE(GetSaveFileName(&ofn));
  // Fails if the dialog closed without the timer ever finding it, when none of the checks above
  // would have run.
  EXPECT_TRUE(seen);
  EXPECT_EQ(hookCalls, 1);
}

}  // namespace filedialog_test
