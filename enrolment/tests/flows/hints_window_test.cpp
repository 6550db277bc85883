// The library's windows that a module opens in its own window: the hint
// window, the score board and the help list.
#include <QImage>
#include <vector>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/helplist.h"
#include "enrolment/src/hints.h"
#include "enrolment/src/scoreboard.h"
#include "enrolment/tests/filecovers_scratch.h"
#include "enrolment/tests/flows/signin_fixture.h"
#include "platform/win/win32.h"

namespace hints_window_test {

using namespace ledger;
namespace fs = std::filesystem;

// The commands the owner windows received, in order. The window procedure is a plain function with
// no access to the fixture, so the list is a static that both can reach; SetUp empties it for each
// test.
std::vector<win32::WPARAM>& owner_commands() {
  static std::vector<win32::WPARAM> commands;
  return commands;
}

// Notes the wParam of each WM_COMMAND, which is how a test learns that the hint window has
// reported back, and leaves the handling to the default procedure.
win32::LRESULT owner_proc(win32::HWND w, win32::UINT msg, win32::WPARAM wParam,
                          win32::LPARAM lParam) {
  if (msg == win32::WM_COMMAND) owner_commands().push_back(wParam);
  return win32::DefWindowProc(w, msg, wParam, lParam);
}

// Gives each test a visible owner window inside a class folder and clears up hint sets and score
// board afterwards. Tests start their sets through start() where TearDown may have to end them.
class ModuleWindow : public flows::ClassFolder {
 protected:
  void SetUp() override {
    flows::ClassFolder::SetUp();
    // A window class name can be registered once per process, while SetUp runs for each test; the
    // static makes the first result serve them all.
    static const bool registered = [] {
      win32::WNDCLASS wc;
      wc.lpfnWndProc = owner_proc;
      wc.lpszClassName = "LedgerTestOwner";
      return win32::RegisterClass(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    owner_ = win32::CreateWindow("LedgerTestOwner", "Module", win32::WS_OVERLAPPEDWINDOW, 10, 10,
                                 640, 480, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner_, nullptr);
    win32::ShowWindow(owner_, win32::SW_SHOW);
    // Emptied after the window is created and shown, so a test counts just the commands that its
    // own steps cause.
    owner_commands().clear();
  }
  void TearDown() override {
    while (hint_set_count() > 0) EndHints(last_set_);
    // Runs before the owner is destroyed, and also in tests that have no board or have already
    // ended it.
    EndScore(owner_);
    win32::DestroyWindow(owner_);
    flows::ClassFolder::TearDown();
  }
  // The menu state is a set of flags, so the grayed bit is masked out before the test.
  bool grayed(win32::HWND dialog, win32::UINT id) {
    return (win32::GetMenuState(win32::GetMenu(dialog), id, win32::MF_BYCOMMAND) &
            win32::MF_GRAYED) != 0;
  }
  std::int32_t start(std::int32_t pages) {
    // Remembered so that TearDown can end a set that the test leaves open, as the modal test does.
    last_set_ = StartHints(owner_, pages, 300, 500);
    return last_set_;
  }

  win32::HWND owner_ = nullptr;
  std::int32_t last_set_ = 0;
};

// Three pages are two hints, 0 and 1, and the answer, 2. The test walks through them with menu
// commands sent straight to the dialog.
TEST_F(ModuleWindow, HintPagesStepWithTheMenu) {
  const std::int32_t set = start(3);
  ASSERT_GT(set, 0);
  for (int page = 0; page < 3; ++page) {
    const win32::HDC dc = GetHintDC(set, page);
    ASSERT_NE(dc, nullptr);
    // Marks the pages with blue values of 0, 100 and 200 at one pixel, so the picture on screen
    // tells which page was drawn.
    win32::SetPixel(dc, 1, 1, win32::RGB(0, 0, page * 100));
    ReleaseHintDC(set);
  }
  // Pages run from 0 to 2 here; a page past either end and an unknown set number each give no
  // device context.
  EXPECT_EQ(GetHintDC(set, 3), nullptr);
  EXPECT_EQ(GetHintDC(set, -1), nullptr);
  EXPECT_EQ(GetHintDC(set + 1, 0), nullptr);

  ASSERT_EQ(ShowHints(set, 0, 0), 1);
  const win32::HWND dialog = hint_dialog(set);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(grayed(dialog, kPrevHint));
  EXPECT_FALSE(grayed(dialog, kNextHint));
  win32::SendMessage(dialog, win32::WM_COMMAND, kNextHint, 0);
  EXPECT_EQ(hint_current_page(set), 1);
  EXPECT_FALSE(grayed(dialog, kPrevHint));
  // Next stops at page 1 although page 2 exists, because the last page is the answer and has its
  // own menu item.
  EXPECT_TRUE(grayed(dialog, kNextHint));
  win32::SendMessage(dialog, win32::WM_COMMAND, kAnswerHint, 0);
  EXPECT_EQ(hint_current_page(set), 2);
  EXPECT_TRUE(grayed(dialog, kAnswerHint));
  // Has the pending paint done now, so that the client image read next shows the answer page. The
  // pixel check is skipped where there is no image.
  win32::UpdateWindow(dialog);
  if (const QImage* image = win32::WindowClientImage(dialog);
      image != nullptr && !image->isNull()) {
    EXPECT_EQ(image->pixelColor(1, 1), QColor(0, 0, 200));  // the answer page is shown
  }

  win32::SendMessage(dialog, win32::WM_COMMAND, kDoneHint, 0);
  // Lets queued messages through before the dialog and the owner's list are looked at.
  win32::ProcessPendingMessages();
  EXPECT_EQ(hint_dialog(set), nullptr);
  ASSERT_EQ(owner_commands().size(), 1u);
  EXPECT_EQ(win32::LOWORD(owner_commands()[0]), kHintsDoneCommand);
  // Done closes the window but leaves the set in place; EndHints is what brings the count back to
  // zero.
  EndHints(set);
  EXPECT_EQ(hint_set_count(), 0);
}

// A last argument of 1 makes ShowHints wait until the window is closed, so the answers are queued
// first. From page 0 they lead to 1, 2, back to 1, and out; the page can still be asked for
// afterwards.
TEST_F(ModuleWindow, ModalHintWindowAnsweredFromTheScript) {
  const std::int32_t set = start(4);
  answers({"Next Hint", "Next Hint", "Prev. Hint", "Done"});
  EXPECT_EQ(ShowHints(set, 0, 1), 1);
  EXPECT_EQ(hint_current_page(set), 1) << transcript_text();
  win32::ProcessPendingMessages();
  ASSERT_EQ(owner_commands().size(), 1u);
  EXPECT_EQ(win32::LOWORD(owner_commands()[0]), kHintsDoneCommand);
}

TEST_F(ModuleWindow, EndHintsClosesWithoutTellingTheOwner) {
  const std::int32_t set = start(2);
  // With two pages the last index is 1, so the request for page 7 ends there.
  ASSERT_EQ(ShowHints(set, 7, 0), 1);  // beyond the last page: the answer
  EXPECT_EQ(hint_current_page(set), 1);
  EndHints(set);
  // A command still waiting in the queue would reach the owner here, so the empty list below
  // really means that none was sent.
  win32::ProcessPendingMessages();
  EXPECT_EQ(hint_set_count(), 0);
  EXPECT_TRUE(owner_commands().empty());
}

// Covers how set numbers are given out and who may start a set.
TEST_F(ModuleWindow, HintSetNumbers) {
  // The counter is put at its upper end. The next set gets 1 and the one after it 2, so 65535 is
  // not handed out and neither is 0, the value that means failure.
  set_next_hint_number(65535);
  const std::int32_t first = start(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(start(1), 2);
  // While sets exist, only their owner starts more.
  const win32::HWND other =
      win32::CreateWindow("LedgerTestOwner", "Other", win32::WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                          nullptr, nullptr, nullptr, nullptr);
  // Refused because owner_ still has two sets; the next call is refused for asking for zero pages,
  // even though it comes from the right owner.
  EXPECT_EQ(StartHints(other, 1, 10, 10), 0);
  EXPECT_EQ(StartHints(owner_, 0, 10, 10), 0);
  EndHints(1);
  EndHints(2);
  EXPECT_EQ(hint_set_count(), 0);
  // The last set of owner_ has ended, so another window may now become the owner.
  EXPECT_NE(StartHints(other, 1, 10, 10), 0);  // a first set is always accepted
  while (hint_set_count() > 0) EndHints(3);
  win32::DestroyWindow(other);
}

TEST_F(ModuleWindow, ScoreBoardTicks) {
  const win32::HWND board = StartScore(owner_, 12, 34);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(score_board_of(owner_), board);
  win32::RECT owner_rect, board_rect;
  win32::GetWindowRect(owner_, &owner_rect);
  win32::GetWindowRect(board, &board_rect);
  // Window rectangles are in screen coordinates, while StartScore takes a position in the owner's
  // client area. The corner is converted before it is compared with 12 and 34.
  win32::POINT at{board_rect.left, board_rect.top};
  win32::ScreenToClient(owner_, &at);
  EXPECT_EQ(at.x, 12);
  EXPECT_EQ(at.y, 34);
  UpdateScore(owner_, 5, "3");
  // Looks for a pure red pixel in the control's image: 1 when there is one, 0 when there is none,
  // -1 when there is no image to look at.
  auto ticked = [&](int id) {
    const QImage* image = win32::WindowClientImage(win32::GetDlgItem(board, id));
    if (image == nullptr || image->isNull()) return -1;
    for (int y = 0; y < image->height(); ++y)
      for (int x = 0; x < image->width(); ++x)
        if (image->pixelColor(x, y) == QColor(255, 0, 0)) return 1;
    return 0;
  };
  // The 5 is 1 + 4, and the first and third controls from 1101 are expected to be ticked; the "3"
  // is 1 + 2, and from 1201 the first and second are ticked but not the third. All of this is
  // skipped without an image.
  if (ticked(1101) >= 0) {
    EXPECT_EQ(ticked(1101), 1);
    EXPECT_EQ(ticked(1103), 1);
    EXPECT_EQ(ticked(1201), 1);
    EXPECT_EQ(ticked(1202), 1);
    EXPECT_EQ(ticked(1203), 0);
  }
  EndScore(owner_);
  EXPECT_EQ(score_board_of(owner_), nullptr);
  UpdateScore(owner_, 1, "2");  // no board: nothing happens
}

// Boards are kept per owner: ending the first must destroy its window and leave the second still
// found under its own owner.
TEST_F(ModuleWindow, TwoOwnersKeepTheirBoards) {
  const win32::HWND other =
      win32::CreateWindow("LedgerTestOwner", "Other", win32::WS_OVERLAPPEDWINDOW, 0, 0, 300, 300,
                          nullptr, nullptr, nullptr, nullptr);
  const win32::HWND first = StartScore(owner_, 0, 0);
  const win32::HWND second = StartScore(other, 0, 0);
  EndScore(owner_);
  EXPECT_FALSE(win32::IsWindow(first));
  EXPECT_EQ(score_board_of(other), second);
  EndScore(other);
  win32::DestroyWindow(other);
}

TEST_F(ModuleWindow, HelpList) {
  plan_.enroll = false;
  write_class();
  // A missing file gives one line of text to show instead of an empty list.
  EXPECT_EQ(help_file_lines(".TXT"), std::vector<std::string>{"Help File Not Found!"});
  // Lines are broken at 50 characters, so the 70 letters come back as 50 and 20. The line ends are
  // dropped, and the final one adds no empty fourth line.
  scratch::write_file("HELP.TXT", std::string(70, 'a') + "\r\nsecond line\r\n");
  const auto lines = help_file_lines(".TXT");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(50, 'a'));
  EXPECT_EQ(lines[1], std::string(20, 'a'));
  EXPECT_EQ(lines[2], "second line");
  // Queued before show_help, which waits for its dialog to be closed.
  answers({"OK"});
  EXPECT_EQ(show_help(owner_, nullptr, ".TXT"), 1);
  EXPECT_TRUE(was_shown("Help")) << transcript_text();
}

TEST_F(ModuleWindow, HintScrollRanges) {
  const std::int32_t small = StartHints(owner_, 1, 10, 10);
  ASSERT_EQ(ShowHints(small, 0, 0), 1);
  // Both start at -1, so the zeros expected below must have come from GetScrollRange.
  int low = -1, high = -1;
  win32::GetScrollRange(hint_dialog(small), win32::SB_VERT, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);  // a page smaller than the window needs no scrolling
  EndHints(small);

  const std::int32_t large = StartHints(owner_, 1, 3000, 4000);
  ASSERT_EQ(ShowHints(large, 0, 0), 1);
  const win32::HWND dialog = hint_dialog(large);
  win32::GetScrollRange(dialog, win32::SB_VERT, &low, &high);
  EXPECT_GT(high, 0);
  win32::SendMessage(dialog, win32::WM_VSCROLL, win32::SB_BOTTOM, 0);
  EXPECT_EQ(win32::GetScrollPos(dialog, win32::SB_VERT), high);
  win32::SendMessage(dialog, win32::WM_VSCROLL, win32::SB_LINEUP, 0);
  // One line up moves the position by a single unit, from high to high - 1.
  EXPECT_EQ(win32::GetScrollPos(dialog, win32::SB_VERT), high - 1);
  // Back at the top, a further line up has to stay at 0 and not go negative.
  win32::SendMessage(dialog, win32::WM_VSCROLL, win32::SB_TOP, 0);
  win32::SendMessage(dialog, win32::WM_VSCROLL, win32::SB_LINEUP, 0);
  EXPECT_EQ(win32::GetScrollPos(dialog, win32::SB_VERT), 0);
  // The low word of wParam carries the scroll code and the high word the new thumb position, here
  // 3.
  win32::SendMessage(dialog, win32::WM_HSCROLL, win32::MAKEWPARAM(win32::SB_THUMBPOSITION, 3), 0);
  EXPECT_EQ(win32::GetScrollPos(dialog, win32::SB_HORZ), 3);
  EndHints(large);
}

}  // namespace hints_window_test
