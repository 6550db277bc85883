// A box no one will answer does not wait: message boxes and dialogs asked
// for while the program quits or over a window that is gone end at once with
// their Escape, and so do those up when a quit is posted or their owner goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/gui/answers.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace box_wait_test {

constexpr INT_PTR kEscaped = 9;  // what the dialog's own Cancel gives

// The main window of a program: destroying it posts the quit, as a
// program's main window does.
LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND makeWindow(bool mainWindow) {
  static bool registered = false;
  if (!registered) {
    WNDCLASS main;
    main.lpfnWndProc = &MainProc;
    main.lpszClassName = "WaitMain";
    WNDCLASS plain;
    plain.lpfnWndProc = &DefWindowProc;
    plain.lpszClassName = "WaitPlain";
    registered = RegisterClass(&main) != 0 && RegisterClass(&plain) != 0;
  }
  return CreateWindow(mainWindow ? "WaitMain" : "WaitPlain", "Owner",
                      WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr,
                      nullptr);
}

INT_PTR EscapeProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    EndDialog(dlg, kEscaped);
    return TRUE;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) {
    // Its end, and then the program's main window goes with it (the
    // student's answer leads on to quitting).
    EndDialog(dlg, IDOK);
    DestroyWindow(GetParent(dlg));
    return TRUE;
  }
  return FALSE;
}

DialogTemplate questionTemplate() {
  DialogTemplate t;
  t.title = "Go On";
  t.cx = 160;
  t.cy = 60;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.items = {
      {"STATIC", "Go on with the next problem?", -1, 8, 8, 140, 10, SS_LEFT},
      {"BUTTON", "&OK", IDOK, 20, 36, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", "&Cancel", IDCANCEL, 90, 36, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return t;
}

std::vector<QJsonObject> records(const QString& path) {
  std::vector<QJsonObject> out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : file.readAll().split('\n'))
    if (!line.isEmpty()) out.push_back(QJsonDocument::fromJson(line).object());
  return out;
}

// Takes the quit a case left pending, so that the next starts without one.
void takeQuit() {
  MSG m;
  while (PeekMessage(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  ProcessPendingMessages();
}

enum class Box { Message, Dialog };
enum class When {
  AskedWhileQuitting,    // a quit is pending when the box is asked for
  AskedForAGoneOwner,    // its owner was destroyed before
  UpWhenMainWindowGoes,  // the program's main window goes (and posts its quit) under an unowned box
  UpWhenOwnerGoes,       // its owner is destroyed while it is up
  AnsweredAsOwnerGoes,   // answered, and its owner goes before its wait has seen the answer
};

TEST(BoxWait, ABoxNoOneWillAnswerEndsAtOnceWithItsEscape) {
  wintest::app();
  QTemporaryDir dir;
  const QString transcript = dir.filePath(QStringLiteral("transcript.jsonl"));
  qputenv("MARLOWICK_TRANSCRIPT", transcript.toLocal8Bit());
  struct Case {
    const char* name;
    Box box;
    When when;
    UINT flags;  // of a message box
    INT_PTR expected;
    const char* answer;
    const char* source;
    const char* note;
  };
  const char* quitting = "the program is quitting";
  const char* gone = "its owner window is gone";
  const char* closed = "the box closed with its owner window";
  const char* none = "default";
  const Case cases[] = {
      {"box while quitting", Box::Message, When::AskedWhileQuitting, MB_YESNOCANCEL, IDCANCEL,
       "Cancel", none, quitting},
      {"box with no Escape while quitting", Box::Message, When::AskedWhileQuitting,
       MB_YESNO | MB_DEFBUTTON2, IDNO, "No", none, quitting},
      {"box over a gone owner", Box::Message, When::AskedForAGoneOwner, MB_OK, IDOK, "OK", none,
       gone},
      {"box up when the main window goes", Box::Message, When::UpWhenMainWindowGoes, MB_OKCANCEL,
       IDCANCEL, "Cancel", none, quitting},
      {"box up when its owner goes", Box::Message, When::UpWhenOwnerGoes, MB_YESNO | MB_DEFBUTTON2,
       IDNO, "No", none, closed},
      {"dialog while quitting", Box::Dialog, When::AskedWhileQuitting, 0, kEscaped, "Cancel", none,
       quitting},
      {"dialog over a gone owner", Box::Dialog, When::AskedForAGoneOwner, 0, kEscaped, "Cancel",
       none, gone},
      {"dialog up when the main window goes", Box::Dialog, When::UpWhenMainWindowGoes, 0, kEscaped,
       "Cancel", none, quitting},
      {"dialog up when its owner goes", Box::Dialog, When::UpWhenOwnerGoes, 0, IDCANCEL, "Cancel",
       none, closed},
      // The student's answer stands.
      {"dialog answered as its owner goes", Box::Dialog, When::AnsweredAsOwnerGoes, 0, IDOK, "1",
       "user", ""},
  };
  const DialogTemplate question = questionTemplate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(transcript);
    // Each box would wait for the mouse and keys.
    wintest::Script script({platform::gui::kRealInput});
    const bool main = c.when == When::UpWhenMainWindowGoes;
    const HWND window = makeWindow(main);
    HWND owner = main ? nullptr : window;
    if (c.when == When::AskedWhileQuitting) PostQuitMessage(0);
    if (c.when == When::AskedForAGoneOwner) DestroyWindow(window);
    const bool answered = c.when == When::AnsweredAsOwnerGoes;
    const bool up =
        c.when == When::UpWhenMainWindowGoes || c.when == When::UpWhenOwnerGoes || answered;
    QObject thisCase;
    if (answered)
      QTimer::singleShot(50, &thisCase, [] {
        if (HWND d = FindWindow(nullptr, "Go On"); d != nullptr)
          SendMessage(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
      });
    else if (up)
      QTimer::singleShot(50, &thisCase, [window] { DestroyWindow(window); });
    // Should the box wait all the same, it is answered here rather than hang.
    bool stuck = false;
    QTimer::singleShot(3000, &thisCase, [&stuck] {
      stuck = true;
      if (HWND d = FindWindow(nullptr, "Go On"); d != nullptr) EndDialog(d, 0);
      if (QWidget* box = QApplication::activeModalWidget(); box != nullptr) box->close();
    });
    const INT_PTR result =
        c.box == Box::Message
            ? MessageBox(owner, "Do you want to go on?", "Go On", c.flags)
            : DialogBoxIndirectParam(GetModuleHandle(nullptr), &question, owner, &EscapeProc, 0);
    EXPECT_FALSE(stuck) << "the box waited for input";
    EXPECT_EQ(result, c.expected);
    // A dialog left to real input says so first; the last record is its end.
    const std::vector<QJsonObject> shown = records(transcript);
    ASSERT_FALSE(shown.empty());
    const QJsonObject& end = shown.back();
    EXPECT_EQ(end["title"].toString(), "Go On");
    EXPECT_EQ(end["answer"].toString(), c.answer);
    EXPECT_EQ(end["source"].toString(), c.source);
    EXPECT_EQ(end["note"].toString(), c.note);
    // A box that ended before it was shown took no answer of the script.
    const std::optional<platform::gui::Answer> left = platform::gui::takeAnswer();
    EXPECT_EQ(left.has_value(), !up);
    // The quit is still there for the program's own loop.
    const bool quits = c.when == When::AskedWhileQuitting || main;
    MSG m;
    EXPECT_EQ(PeekMessage(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) == TRUE, quits);
    if (IsWindow(window)) DestroyWindow(window);
    takeQuit();
  }
  qunsetenv("MARLOWICK_TRANSCRIPT");
}

}  // namespace box_wait_test
