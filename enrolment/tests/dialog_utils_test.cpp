#include "enrolment/src/dialog_utils.h"

#include <gtest/gtest.h>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/identity.h"
#include "enrolment/src/scoreboard.h"
#include "platform/gui/fonts.h"
#include "platform/win/resources.h"
#include "platform/win/win32.h"

namespace dialog_utils_test {

using namespace ledger;

TEST(CenterDlg, Placement) {
  const win32::RECT desktop{0, 0, 800, 600};
  const win32::SIZE dialog{200, 100};
  const win32::RECT maximised{-4, -4, 804, 604};  // a maximised parent, frame off screen
  const win32::RECT small{100, 100, 400, 300};
  struct Case {
    const win32::RECT* parent;
    int client_height;
    int mode;
    win32::POINT at;
  };
  const Case cases[] = {
      {nullptr, 0, 0, {300, 250}},
      {nullptr, 0, 1, {300, 250}},  // no parent: centred whatever the mode
      {nullptr, 0, 2, {300, 250}},
      {&small, 150, 1, {300, 250}},      // a parent that does not fill the screen
      {&maximised, 560, 1, {300, 290}},  // moved down by the parent's non-client height
      {&maximised, 560, 0, {300, 250}},
      {&small, 150, 2, {300, 300}},  // top edge at the middle of the screen
  };
  for (const Case& c : cases) {
    const win32::POINT at =
        center_position(desktop, 600, dialog, c.parent, c.client_height, c.mode);
    EXPECT_EQ(at.x, c.at.x) << c.mode;
    EXPECT_EQ(at.y, c.at.y) << c.mode;
  }
  // Mode 2 with a dialog taller than half the screen: its bottom meets the screen's bottom.
  const win32::POINT tall = center_position(desktop, 600, {200, 400}, &small, 150, 2);
  EXPECT_EQ(tall.y, 200);
}

TEST(DialogFont, ReducedFromTheDialogFont) {
  win32::LOGFONT bold;
  bold.lfHeight = -11;
  bold.lfWeight = 700;
  const win32::LOGFONT reduced = reduced_font(bold);
  EXPECT_EQ(reduced.lfHeight, -12);
  EXPECT_EQ(reduced.lfWeight, 400);
  win32::LOGFONT light;
  light.lfWeight = 300;
  EXPECT_EQ(reduced_font(light).lfWeight, 300);
}

TEST(WindowData, Store) {
  auto* a = reinterpret_cast<win32::HWND>(0x1000);
  auto* b = reinterpret_cast<win32::HWND>(0x2000);
  EXPECT_EQ(window_data_get(a), nullptr);
  auto* block = static_cast<unsigned char*>(window_data_create(a, 8));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(block[i], 0);
  block[3] = 7;
  EXPECT_EQ(static_cast<unsigned char*>(window_data_get(a))[3], 7);
  EXPECT_EQ(window_data_unlock(a), 1);
  EXPECT_EQ(window_data_unlock(b), 0);
  EXPECT_EQ(window_data_destroy(a), 1);
  EXPECT_EQ(window_data_destroy(a), 0);
  EXPECT_EQ(window_data_get(a), nullptr);
  EXPECT_NE(window_data_create(b, 4), nullptr);  // a new table after the last one went
  EXPECT_EQ(window_data_destroy(b), 1);
}

TEST(ScoreBoard, Ticks) {
  EXPECT_EQ(strike_ticks(0), 0);
  EXPECT_EQ(strike_ticks(2), 2);
  EXPECT_EQ(strike_ticks(5), 3);
  EXPECT_EQ(section_ticks(1), 0);
  EXPECT_EQ(section_ticks(3), 2);
  EXPECT_EQ(section_ticks(7), 3);
}

// The library's dialogs are set in a scalable face at 8 points, so that their
// texts are spaced evenly and the certification code a student copies shows 8
// and B apart; only the list of the help dialog keeps the system font.
TEST(LedgerDialogs, ScalableFaceOfEightPoints) {
  // The library reads each dialog when first shown; read at once here, every
  // one of them reads without a fault.
  std::string error;
  EXPECT_TRUE(win32::AddResourceText(win32::GetResourceModule("ledger_text_check"),
                                     ledger_resource_text(), &error))
      << error;
  for (const char* name : {"ENROLL", "CHECKCHOICE", "ENROLLED", "IDENTITY", "SHOWCERT", "SAVEBOX",
                           "INVALIDCODEBOX", "MODULE_PRINT_CERT", "NEWSHOWCERT", "BUGREPORT",
                           "SURVEYREPORT", "CERTSELECTBOX", "IDD_PROMPT_IDPW", "IDD_CHANGE_IDPW",
                           "ENTERIDPW", "CURRENTIDPW", "CHANGEPW", "HINTBOX", "SCOREBOARD"}) {
    const win32::DialogTemplate* t = win32::FindDialogResource(ledger_instance(), name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_FALSE(platform::gui::isBitmapFace(t->faceName)) << name << ": " << t->faceName;
    EXPECT_EQ(t->pointSize, 8) << name;
  }
}

// The sign-in dialog without user IDs: the OK and Cancel buttons stand just
// below the student code, as far from it as they stand from the password
// with user IDs on, and the dialog ends as far below them as with user IDs.
win32::INT_PTR sign_in_layout(win32::HWND dialog, win32::UINT msg, win32::WPARAM,
                              win32::LPARAM lParam) {
  if (msg != win32::WM_INITDIALOG) return win32::FALSE;
  fit_identity_dialog(dialog, lParam != 0);
  return win32::TRUE;
}

struct SignInLayout {
  int gap_above_buttons = 0;  // from the last entry shown to the OK button
  int room_below_buttons = 0;
  int height = 0;
  bool cancel_level_with_ok = false;
};

int client_top(win32::HWND dialog, int id) {
  win32::RECT r{};
  win32::GetWindowRect(win32::GetDlgItem(dialog, id), &r);
  win32::POINT p{r.left, r.top};
  win32::ScreenToClient(dialog, &p);
  return p.y;
}

SignInLayout sign_in_layout(bool user_ids) {
  const win32::HWND dialog = win32::CreateDialogParam(ledger_instance(), "IDENTITY", nullptr,
                                                      sign_in_layout, user_ids ? 1 : 0);
  SignInLayout out;
  if (dialog == nullptr) return out;
  const int last_entry = user_ids ? kSignInPasswordEdit : kStudentCodeEdit;
  win32::RECT entry{}, ok{}, client{};
  win32::GetWindowRect(win32::GetDlgItem(dialog, last_entry), &entry);
  win32::GetWindowRect(win32::GetDlgItem(dialog, win32::IDOK), &ok);
  win32::GetClientRect(dialog, &client);
  const int ok_top = client_top(dialog, win32::IDOK);
  out.gap_above_buttons = ok.top - entry.bottom;
  out.room_below_buttons = client.bottom - (ok_top + (ok.bottom - ok.top));
  out.height = client.bottom;
  out.cancel_level_with_ok = client_top(dialog, win32::IDCANCEL) == ok_top;
  win32::DestroyWindow(dialog);
  return out;
}

TEST(SignInDialog, WithoutUserIdsLeavesNoEmptyBand) {
  std::string error;
  ASSERT_TRUE(win32::AddResourceText(win32::GetResourceModule("ledger_text_check"),
                                     ledger_resource_text(), &error))
      << error;
  const SignInLayout with = sign_in_layout(true);
  const SignInLayout without = sign_in_layout(false);
  ASSERT_GT(with.height, 0);
  EXPECT_GT(without.gap_above_buttons, 0);
  EXPECT_LE(without.gap_above_buttons, with.gap_above_buttons);
  EXPECT_NEAR(without.room_below_buttons, with.room_below_buttons, 1);
  EXPECT_LT(without.height, with.height);
  EXPECT_TRUE(with.cancel_level_with_ok);
  EXPECT_TRUE(without.cancel_level_with_ok);
}

}  // namespace dialog_utils_test
