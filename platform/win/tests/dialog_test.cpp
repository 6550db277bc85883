// Dialogs from templates answered by script, EndDialog's value, the layer's
// modal state, and dialogs opened from a paint handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <string>

#include "platform/gui/script.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace dialog_test {

// Tests spell these ids out as digits in their scripts, as in field:1028, so a change here must be
// made there too. kSubmit has the value of IDOK.
constexpr int kName = 1028;
constexpr int kCode = 1029;
constexpr int kSubmit = 1;
constexpr int kChange = 5;

std::string typedName;
std::string typedCode;
int initCount = 0;
HWND ownerSeenDisabled = nullptr;
HWND ownerAtInit = nullptr;

// Ends with a value that tells the way out: 42 plus the creation parameter for OK, -1 for Cancel,
// 5 for the change button. OK with an empty name ends nothing.
INT_PTR NameProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      ++initCount;
      SendDlgItemMessage(dlg, kName, EM_LIMITTEXT, 38, 0);
      // Kept in the dialog's own slot because the parameter comes only with WM_INITDIALOG and is
      // needed again at OK. DialogBoxParam with 3 returns 45; DialogBox passes 0 and returns 42.
      SetWindowLongPtr(dlg, DWLP_USER, lParam);
      ownerAtInit = GetParent(dlg);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          // Must be looked at while the dialog is still open, since the owner is enabled again by
          // the time the call returns to the test.
          if (HWND owner = GetParent(dlg); owner != nullptr && !IsWindowEnabled(owner))
            ownerSeenDisabled = owner;
          char buffer[64];
          GetDlgItemText(dlg, kName, buffer, sizeof buffer);
          typedName = buffer;
          GetDlgItemText(dlg, kCode, buffer, sizeof buffer);
          typedCode = buffer;
          if (typedName.empty()) {
            MessageBox(dlg, "Please enter your name.", "Marlowick", MB_OK);
            return TRUE;
          }
          EndDialog(dlg, 42 + GetWindowLongPtr(dlg, DWLP_USER));
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dlg, -1);
          return TRUE;
        case kChange:
          EndDialog(dlg, kChange);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

// A dialog whose Submit button is enabled only while both fields hold text.
INT_PTR SubmitProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      EnableWindow(GetDlgItem(dlg, kSubmit), FALSE);
      return TRUE;
    case WM_COMMAND:
      // Judged by the code before the id, so a change in either field is caught. Both lengths are
      // read afresh each time, which also disables the button again when a field is emptied.
      if (HIWORD(wParam) == EN_CHANGE) {
        const bool both = GetWindowTextLength(GetDlgItem(dlg, kName)) > 0 &&
                          GetWindowTextLength(GetDlgItem(dlg, kCode)) > 0;
        EnableWindow(GetDlgItem(dlg, kSubmit), both ? TRUE : FALSE);
        return TRUE;
      }
      if (LOWORD(wParam) == kSubmit) {
        EndDialog(dlg, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dlg, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Some tests alter a copy by position: items[3] is the code edit and items[4] the OK button, so a
// new item belongs at the end. Each label stands right before its edit, and scripts can name a
// field by that label's text.
DialogTemplate nameTemplate() {
  DialogTemplate t;
  t.title = "Marlowick";
  t.x = 20;
  t.y = 20;
  t.cx = 200;
  t.cy = 90;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.items = {
      {"STATIC", "First and last name:", -1, 8, 8, 100, 10, SS_LEFT},
      {"EDIT", "", kName, 8, 20, 180, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
      {"STATIC", "Student code:", -1, 8, 36, 100, 10, SS_LEFT},
      {"EDIT", "", kCode, 8, 48, 180, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
      {"BUTTON", "&OK", IDOK, 30, 68, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", "&Cancel", IDCANCEL, 90, 68, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", "Change &User ID and Password", kChange, 8, 68, 20, 14,
       BS_PUSHBUTTON | WS_TABSTOP},
  };
  return t;
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    module = GetResourceModule("dialogtest");
    AddDialogResource(module, "ENTERNAME", nameTemplate());
    AddDialogResource(module, MAKEINTRESOURCE(108), nameTemplate());
    typedName.clear();
    typedCode.clear();
    initCount = 0;
    ownerSeenDisabled = nullptr;
    ownerAtInit = nullptr;
  }
  void TearDown() override { ProcessPendingMessages(); }
  HINSTANCE module = nullptr;
};

TEST_F(Dialogs, ScriptFillsFieldsByIdAndPressesOk) {
  wintest::Script script({"field:1028=Ann Lee", "field:1029=A77", "OK"});
  // Found although the letter case differs from the ENTERNAME it was added under. The parameter 3
  // comes back as 42 + 3.
  EXPECT_EQ(DialogBoxParam(module, "EnterName", nullptr, &NameProc, 3), 45);
  EXPECT_EQ(typedName, "Ann Lee");
  EXPECT_EQ(typedCode, "A77");
  EXPECT_EQ(initCount, 1);
}

// A dialog answered at once, before the program has taken in an event since
// it maximized its main window, is looked at with that window as the student
// sees it: maximized, not at the size it was made.
TEST_F(Dialogs, ADialogAnsweredAtOnceSeesTheWindowItsProgramMaximized) {
  QTemporaryDir dir;
  const QString report = dir.filePath(QStringLiteral("layout.txt"));
  qputenv("MARLOWICK_LAYOUT", report.toLocal8Bit());
  WNDCLASS wc;
  wc.lpfnWndProc = &wintest::ErasedOnlyProc;
  wc.lpszClassName = "MaximizedMain";
  RegisterClass(&wc);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  HWND main = CreateWindow("MaximizedMain", "Lesson", WS_CAPTION | WS_SYSMENU | WS_MAXIMIZE, 0, 0,
                           width, height, nullptr, nullptr, nullptr, nullptr);
  // No messages are pumped between this and the dialog; a pump would let the program take in the
  // new size and remove the case being tested.
  ShowWindow(main, SW_SHOWMAXIMIZED);
  {
    wintest::Script script({"field:1028=x", "OK"});
    EXPECT_EQ(DialogBox(module, "ENTERNAME", main, &NameProc), 42);
  }
  qunsetenv("MARLOWICK_LAYOUT");
  DestroyWindow(main);
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray findings = file.readAll();
  // Shows that the check ran at all; without it, finding no offscreen entry would prove nothing.
  EXPECT_TRUE(findings.contains("checked")) << findings.constData();
  EXPECT_FALSE(findings.contains("\toffscreen\t")) << findings.constData();
}

TEST_F(Dialogs, TemplateByNumberAndTextForTheFirstEdit) {
  wintest::Script script({"text:Bo", "OK"});
  EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(108), nullptr, &NameProc), 42);
  EXPECT_EQ(typedName, "Bo");
}

TEST_F(Dialogs, ButtonsByCaptionIdAndStandardName) {
  struct Case {
    const char* button;
    INT_PTR result;
  };
  // A button may be given by its caption without the ampersand, by its id in digits, or by its
  // standard name. The digit 1 is IDOK, so it gives 42 from NameProc.
  const Case cases[] = {{"Change User ID and Password", 5}, {"5", 5}, {"Cancel", -1}, {"1", 42}};
  for (const Case& c : cases) {
    wintest::Script script({"field:1028=x", c.button});
    EXPECT_EQ(DialogBox(module, "ENTERNAME", nullptr, &NameProc), c.result) << c.button;
  }
}

TEST_F(Dialogs, DialogStaysOpenAfterARefusedAnswerAndTakesTheNext) {
  // OK with an empty name shows a message box (answered OK); the dialog
  // stays and takes the next answer.
  wintest::Script script(
      {"OK", "OK", "field:Student code=Z9", "field:First and last name=Cy", "OK"});
  EXPECT_EQ(DialogBox(module, "ENTERNAME", nullptr, &NameProc), 42);
  EXPECT_EQ(typedName, "Cy");
  EXPECT_EQ(typedCode, "Z9");
}

TEST_F(Dialogs, NoAnswerLeftCancels) {
  wintest::Script script({});
  // With no lines left the dialog is cancelled, and NameProc answers IDCANCEL with -1.
  EXPECT_EQ(DialogBox(module, "ENTERNAME", nullptr, &NameProc), -1);
}

TEST_F(Dialogs, DisabledButtonIsNotPressed) {
  DialogTemplate t = nameTemplate();
  t.items[4].id = kSubmit;
  t.items[4].text = "&Submit";
  AddDialogResource(module, "SUBMIT", t);
  {
    // Submit is disabled until both fields hold text: the first press does nothing.
    wintest::Script script({"field:1028=ann", "Submit", "field:1029=secret", "Submit"});
    // With only the name filled, the first Submit meets a disabled button. Filling the code sends
    // EN_CHANGE, SubmitProc enables the button, and the second Submit ends with 1.
    EXPECT_EQ(DialogBox(module, "SUBMIT", nullptr, &SubmitProc), 1);
  }
  {
    wintest::Script script({"Submit"});
    // The press has no effect and the script is then empty, so the dialog is cancelled and gives
    // 0.
    EXPECT_EQ(DialogBox(module, "SUBMIT", nullptr, &SubmitProc), 0);
  }
}

TEST_F(Dialogs, MissingTemplateFails) {
  // This -1 is DialogBox's own failure value; no dialog is made and NameProc never runs.
  EXPECT_EQ(DialogBox(module, "NOSUCHDIALOG", nullptr, &NameProc), -1);
}

TEST_F(Dialogs, TranscriptRecordsTitleTextsButtonsAndAnswer) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("transcript.jsonl"));
  qputenv("MARLOWICK_TRANSCRIPT", path.toLocal8Bit());
  {
    wintest::Script script({"field:1028=Dee", "OK"});
    DialogBox(module, "ENTERNAME", nullptr, &NameProc);
  }
  qunsetenv("MARLOWICK_TRANSCRIPT");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString line = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(line.contains(QStringLiteral("\"dialog\""))) << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral("Marlowick")));
  EXPECT_TRUE(line.contains(QStringLiteral("Student code:")));
  EXPECT_TRUE(line.contains(QStringLiteral("OK|Cancel")));
  EXPECT_TRUE(line.contains(QStringLiteral("Dee")));
}

TEST_F(Dialogs, TextFormatTemplate) {
  std::string error;
  ASSERT_TRUE(AddResourceText(module, R"(
// a comment
DIALOG CHECKCHOICE 10 10 160 70
CAPTION "Check Choice"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "You have selected:" -1 8 6 140 10
  LTEXT "" 10101 8 18 140 10
  DEFPUSHBUTTON "&Yes" 1 20 50 50 14
  PUSHBUTTON "&No" 0 90 50 50 14
END
)",
                              &error))
      << error;
  const DialogTemplate* t = FindDialogResource(module, "checkchoice");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->title, "Check Choice");
  ASSERT_EQ(t->items.size(), 4u);
  EXPECT_EQ(t->items[1].id, 10101);
  EXPECT_EQ(t->items[2].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  auto proc = [](HWND dlg, UINT msg, WPARAM wParam, LPARAM) -> INT_PTR {
    if (msg == WM_INITDIALOG) {
      SetDlgItemText(dlg, 10101, "Professor Smith, Section #2A");
      return TRUE;
    }
    // No has the id 0 here, so the id doubles as the result: 1 for Yes, 0 for No.
    if (msg == WM_COMMAND && (LOWORD(wParam) == 0 || LOWORD(wParam) == 1)) {
      EndDialog(dlg, LOWORD(wParam));
      return TRUE;
    }
    return FALSE;
  };
  {
    wintest::Script script({"Yes"});
    EXPECT_EQ(DialogBox(module, "CHECKCHOICE", nullptr, proc), 1);
  }
  {
    wintest::Script script({"No"});
    EXPECT_EQ(DialogBox(module, "CHECKCHOICE", nullptr, proc), 0);
  }
}

TEST_F(Dialogs, ResourceTextErrorsNameTheLine) {
  std::string error;
  // Lines count from 1: WIDGET, an unknown item, stands on the third, and so does the unclosed
  // quote in the string table below.
  EXPECT_FALSE(
      AddResourceText(module, "DIALOG BAD 1 2 3 4\nBEGIN\n  WIDGET 1 2 3 4 5\nEND\n", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_FALSE(AddResourceText(module, "STRINGTABLE\nBEGIN\n 5 \"open\nEND\n", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

// Read on demand, each dialog is read at its first look-up: a sound one is
// found whole (and read once), a faulty one is not found and its fault is
// named on standard error by its line, and the rest of the text is there at
// once. A dialog without its END is refused at once.
TEST_F(Dialogs, ResourceTextOnDemandReadsEachDialogWhenLookedUp) {
  static constexpr char kText[] = R"(
DIALOG LATER 1 2 100 50
CAPTION "Later"
BEGIN
  LTEXT "one" 5 1 1 20 8
  DEFPUSHBUTTON "&OK" 1 20 30 30 12
END
DIALOG BROKEN 1 2 3 4
BEGIN
  WIDGET 1 2 3 4 5
END
STRINGTABLE
BEGIN
  77 "at once"
END
)";
  const HINSTANCE m = GetResourceModule("ondemand");
  std::string error;
  ASSERT_TRUE(AddResourceTextOnDemand(m, kText, &error)) << error;
  char buffer[16];
  EXPECT_EQ(LoadString(m, 77, buffer, sizeof buffer), 7);
  // Captured only now, because the fault in BROKEN is reported at its look-up and not when the
  // text was added.
  testing::internal::CaptureStderr();
  EXPECT_EQ(FindDialogResource(m, "broken"), nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("line 10"), std::string::npos) << said;
  const DialogTemplate* t = FindDialogResource(m, "later");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->title, "Later");
  ASSERT_EQ(t->items.size(), 2u);
  EXPECT_EQ(t->items[1].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  // The same pointer shows that the second look-up, in another letter case, did not read the
  // dialog again.
  EXPECT_EQ(FindDialogResource(m, "LATER"), t);
  EXPECT_FALSE(
      AddResourceTextOnDemand(m, "DIALOG OPEN 1 2 3 4\nBEGIN\n  LTEXT \"a\" 1 1 1 1 1\n", &error));
  EXPECT_NE(error.find("without END"), std::string::npos) << error;
}

// Opens a dialog from inside WM_PAINT, once. GWLP_USERDATA carries the state: 0 does nothing, 1
// asks for the dialog at the next paint, 2 means it is open, and 100 plus its result means it has
// closed, as 142 for OK.
LRESULT OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    // The paint is finished before the dialog opens, so the window no longer counts as needing one
    // while the modal loop runs.
    EndPaint(hwnd, &ps);
    // A modal dialog opened from a paint handler.
    if (GetWindowLongPtr(hwnd, GWLP_USERDATA) == 1) {
      // Must come before DialogBox: a repaint during the modal loop would otherwise find 1 again
      // and open a second dialog.
      SetWindowLongPtr(hwnd, GWLP_USERDATA, 2);
      const INT_PTR r = DialogBox(GetModuleHandle(nullptr), "PAINTBOX", hwnd, &NameProc);
      SetWindowLongPtr(hwnd, GWLP_USERDATA, 100 + r);
    }
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND makeOwner() {
  // A class name can be registered only once, while several tests, and several calls within one
  // test, come here.
  static bool registered = false;
  if (!registered) {
    WNDCLASS wc;
    wc.lpfnWndProc = &OwnerProc;
    wc.lpszClassName = "DialogOwner";
    registered = RegisterClass(&wc) != 0;
  }
  return CreateWindow("DialogOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                      nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Dialogs, ModalDialogDisablesOnlyItsOwner) {
  const HWND owner = makeOwner();
  const HWND other = makeOwner();
  {
    wintest::Script script({"field:1028=Ann", "OK"});
    EXPECT_EQ(DialogBox(module, "ENTERNAME", owner, &NameProc), 42);
  }
  EXPECT_EQ(ownerSeenDisabled, owner);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(owner);
  DestroyWindow(other);
}

TEST_F(Dialogs, ModelessDialogStaysUsableWhileAModalDialogRuns) {
  // No script: the modal dialog runs its own message loop, and the test
  // works it from Qt's event loop as a person would.
  const HWND owner = makeOwner();
  const HWND side = makeOwner();
  AddDialogResource(module, "SIDE", nameTemplate());
  // Owned by side, not by owner, so disabling the modal dialog's owner leaves it usable.
  const HWND modeless = CreateDialog(module, "SIDE", side, &NameProc);
  ASSERT_NE(modeless, nullptr);
  ShowWindow(modeless, SW_SHOW);
  bool modelessWorked = false;
  // Queued before DialogBox blocks and run from inside its loop. The references stay valid, since
  // the call does not return until the modal dialog has been answered in here.
  QTimer::singleShot(20, [&] {
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_TRUE(IsWindowEnabled(modeless));
    SetDlgItemText(modeless, kName, "Side");
    SendMessage(GetDlgItem(modeless, IDOK), BM_CLICK, 0, 0);
    // Taken at once, because OK in the modal dialog writes typedName too and leaves Main in it.
    modelessWorked = typedName == "Side";
    HWND modal = nullptr;
    // The test has no handle of the modal dialog, so it walks the top-level windows for one whose
    // parent is owner.
    for (HWND h = GetWindow(owner, GW_HWNDFIRST); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
      if (GetParent(h) == owner && h != modeless) modal = h;
    ASSERT_NE(modal, nullptr);
    SetDlgItemText(modal, kName, "Main");
    SendMessage(GetDlgItem(modal, IDOK), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(DialogBox(module, "ENTERNAME", owner, &NameProc), 42);
  EXPECT_TRUE(modelessWorked);
  EXPECT_EQ(typedName, "Main");
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(modeless);
  DestroyWindow(owner);
  DestroyWindow(side);
}

// A dialog ended by a click whose handler then shows a box of its own (a
// verdict, the value to go on with): the box takes the message that would
// have woken the dialog's loop, and the dialog still ends at once, with no
// further input.
int boxAfterTheEnd = 0;  // 0 a message box, 1 a dialog box

INT_PTR VerdictProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  // The procedure serves both the outer dialog, which OK ends with 7, and the dialog box opened
  // from it, which the timer cancels.
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg != WM_COMMAND) return FALSE;
  if (LOWORD(wParam) == IDCANCEL) {
    EndDialog(dlg, 0);
    return TRUE;
  }
  if (LOWORD(wParam) != IDOK) return FALSE;
  // Only marks the dialog as ended; it is closed after this handler returns, so the box below runs
  // inside a dialog that is already over.
  EndDialog(dlg, 7);
  // A person answers the box a moment later.
  QTimer::singleShot(30, [] {
    // The dialog box is found by its title. If there is none, the message box is up, and it is
    // closed as the active modal widget.
    if (HWND next = FindWindow(nullptr, "Go on with"); next != nullptr)
      SendMessage(GetDlgItem(next, IDCANCEL), BM_CLICK, 0, 0);
    else if (QWidget* box = QApplication::activeModalWidget(); box != nullptr)
      box->close();
  });
  if (boxAfterTheEnd == 0) {
    MessageBox(dlg, "Correct Answer!", "Marlowick", MB_OK);
  } else {
    DialogTemplate t = nameTemplate();
    t.title = "Go on with";
    DialogBoxIndirectParam(GetModuleHandle(nullptr), &t, dlg, &VerdictProc, 0);
  }
  return TRUE;
}

TEST_F(Dialogs, ADialogEndedByAClickEndsAtOnceThoughABoxAfterItTookTheWakingMessage) {
  const HWND owner = makeOwner();
  for (int after : {0, 1}) {
    boxAfterTheEnd = after;
    bool stuck = false;
    HWND modal = nullptr;
    QTimer::singleShot(20, [&] {
      for (HWND h = GetWindow(owner, GW_HWNDFIRST); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
        if (GetParent(h) == owner) modal = h;
      ASSERT_NE(modal, nullptr);
      // The click, as Qt delivers it: the button's handler runs inside the
      // dialog's own wait.
      SendMessage(GetDlgItem(modal, IDOK), BM_CLICK, 0, 0);
    });
    // Only input would end a loop that missed its end; this stands for it.
    QTimer watchdog;
    // Turns a hang into a failure: after three seconds it notes that the dialog was stuck and
    // posts WM_NULL, which does nothing but wake the loop so that DialogBox can return.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      stuck = true;
      if (modal != nullptr) PostMessage(modal, WM_NULL, 0, 0);
    });
    watchdog.start(3000);
    EXPECT_EQ(DialogBox(module, "ENTERNAME", owner, &VerdictProc), 7) << after;
    EXPECT_FALSE(stuck) << "the dialog waited for input after its end (box " << after << ")";
  }
  DestroyWindow(owner);
}

TEST_F(Dialogs, ModalDialogFromAPaintHandler) {
  // Added to the program's own module, not the fixture's, because OwnerProc looks it up there.
  AddDialogResource(GetModuleHandle(nullptr), "PAINTBOX", nameTemplate());
  const HWND owner = makeOwner();
  // Works off the first paint while the state is still 0, so the dialog opens from the
  // UpdateWindow below and not earlier.
  ProcessPendingMessages();
  SetWindowLongPtr(owner, GWLP_USERDATA, 1);
  wintest::Script script({"field:1028=Paint", "OK"});
  InvalidateRect(owner, nullptr, TRUE);
  // Sends WM_PAINT directly and comes back only when the dialog inside it has ended, so the result
  // can be read at once.
  UpdateWindow(owner);
  EXPECT_EQ(GetWindowLongPtr(owner, GWLP_USERDATA), 142);
  EXPECT_EQ(typedName, "Paint");
  DestroyWindow(owner);
}

TEST_F(Dialogs, EnterAndEscapeInAModelessDialog) {
  const HWND dlg = CreateDialog(module, "ENTERNAME", nullptr, &NameProc);
  ASSERT_NE(dlg, nullptr);
  ShowWindow(dlg, SW_SHOW);
  SetDlgItemText(dlg, kName, "Keys");
  MSG msg;
  // The message is built by hand as a loop would fetch it: addressed to the edit, not the dialog.
  // IsDialogMessage turns Return into a press of the default button, whose handler reads the name.
  msg.hwnd = GetDlgItem(dlg, kName);
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_RETURN;
  EXPECT_TRUE(IsDialogMessage(dlg, &msg));
  EXPECT_EQ(typedName, "Keys");
  DestroyWindow(dlg);
}

TEST_F(Dialogs, DialogItemIntegers) {
  const HWND dlg = CreateDialog(module, "ENTERNAME", nullptr, &NameProc);
  ASSERT_NE(dlg, nullptr);
  struct Case {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL ok;
  };
  // Blanks around the number are accepted, but a minus sign without isSigned, a stray letter, an
  // empty text and 4294967296, one more than a 32-bit UINT holds, give 0 and FALSE.
  const Case cases[] = {
      {"17", FALSE, 17, TRUE},
      {" 42 ", FALSE, 42, TRUE},
      {"-5", TRUE, static_cast<UINT>(-5), TRUE},
      {"-5", FALSE, 0, FALSE},
      {"12a", FALSE, 0, FALSE},
      {"", FALSE, 0, FALSE},
      {"4294967296", FALSE, 0, FALSE},
  };
  for (const Case& c : cases) {
    SetDlgItemText(dlg, kCode, c.text);
    // Neither TRUE nor FALSE, so the comparison fails unless the call writes to it.
    BOOL ok = 2;
    EXPECT_EQ(GetDlgItemInt(dlg, kCode, &ok, c.isSigned), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  // The value travels as an unsigned number; TRUE makes it print as -12 and not as 4294967284.
  SetDlgItemInt(dlg, kCode, static_cast<UINT>(-12), TRUE);
  EXPECT_EQ(wintest::text(GetDlgItem(dlg, kCode)), "-12");
  DestroyWindow(dlg);
}

TEST_F(Dialogs, TranscriptHidesPasswordsAndAnAnswerWithoutAButtonPressesTheDefault) {
  DialogTemplate t = nameTemplate();
  t.items[3].style |= ES_PASSWORD;
  AddDialogResource(module, "SECRET", t);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("transcript.jsonl"));
  qputenv("MARLOWICK_TRANSCRIPT", path.toLocal8Bit());
  {
    // The group has no button line: the default button (OK) is pressed.
    wintest::Script script({"field:1028=Eve", "field:1029=hunter2"});
    EXPECT_EQ(DialogBox(module, "SECRET", nullptr, &NameProc), 42);
  }
  qunsetenv("MARLOWICK_TRANSCRIPT");
  // The program gets the real text; only the transcript shows stars in its place, and the name,
  // from a plain edit, stays readable there.
  EXPECT_EQ(typedCode, "hunter2");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString lines = QString::fromUtf8(file.readAll());
  EXPECT_FALSE(lines.contains(QStringLiteral("hunter2"))) << lines.toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("***")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Eve")));
}

}  // namespace dialog_test

namespace dialog_test {

// A modeless dialog made from a template carries the template's name (the
// number of a numbered one), so a test script finds a panel without a title.
TEST_F(Dialogs, ModelessDialogIsNamedForItsTemplate) {
  std::string error;
  ASSERT_TRUE(AddResourceText(module, R"(
DIALOG EnterProb 0 0 150 60
STYLE WS_POPUP WS_BORDER
BEGIN
  LTEXT "What is the probability" 1608 6 4 138 10
END
DIALOG 1790 0 0 150 72
STYLE WS_POPUP WS_BORDER
BEGIN
  LTEXT "How many" 1608 6 4 138 10
END
)",
                              &error))
      << error;
  auto proc = [](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR { return msg == WM_INITDIALOG; };
  HWND named = CreateDialog(module, "EnterProb", nullptr, proc);
  HWND numbered = CreateDialog(module, MAKEINTRESOURCE(1790), nullptr, proc);
  ASSERT_NE(named, nullptr);
  ASSERT_NE(numbered, nullptr);
  ShowWindow(named, SW_SHOW);
  ShowWindow(numbered, SW_SHOW);
  ProcessPendingMessages();
  QWidget* found = platform::gui::windowNamed("EnterProb");
  ASSERT_NE(found, nullptr);
  // The name may sit on the dialog's widget or on a window that encloses it, so either is
  // accepted.
  EXPECT_TRUE(found == WindowWidget(named) || found->isAncestorOf(WindowWidget(named)));
  // A numbered template is named by its number in decimal digits.
  found = platform::gui::windowNamed("1790");
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found == WindowWidget(numbered) || found->isAncestorOf(WindowWidget(numbered)));
  DestroyWindow(named);
  DestroyWindow(numbered);
}

}  // namespace dialog_test
