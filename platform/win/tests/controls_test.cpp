// Standard controls: list box notifications and extent, edit limits and
// password entry, typed keys through the queue and subclassed procedures,
// radio buttons, and control colouring with WM_CTLCOLOR....
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gui/fonts.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace controls_test {

// The ids join controlsTemplate's items to the GetDlgItem calls and to the pairs in commands. The
// radio ids must stay consecutive, since the tests name the middle button as kRadio1 + 1 and hand
// CheckRadioButton the range 201 to 203.
constexpr int kList = 10001;
constexpr int kEdit = 1028;
constexpr int kPassword = 1029;
constexpr int kLabel = 10002;
constexpr int kRadio1 = 201;
constexpr int kRadio3 = 203;

std::vector<std::pair<int, int>> commands;  // (id, code)
HBRUSH yellow = nullptr;
HBRUSH blue = nullptr;
// Read at each colour message rather than at creation, so a test can switch it while a dialog is
// open and see the change at the next repaint.
bool colour = false;

INT_PTR ControlsProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // The low word is the control's id and the high word its notification code: a selection
      // change in the list arrives as 0x00012711 and is stored as (10001, 1).
      commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      if (!colour) return FALSE;
      // With an opaque background the text would sit on a box of the background colour instead of
      // on the yellow brush.
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      return reinterpret_cast<INT_PTR>(yellow);
    case WM_CTLCOLOREDIT:
      if (!colour) return FALSE;
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      return reinterpret_cast<INT_PTR>(blue);
    default:
      (void)lParam;
      return FALSE;
  }
}

// WS_GROUP on Series 1 and again on OK closes the group around the three radio buttons; without
// the second, OK would belong to it too. The list box has no LBS_SORT, which the test of the
// insertion order depends on.
DialogTemplate controlsTemplate() {
  DialogTemplate t;
  t.title = "Controls";
  t.cx = 220;
  t.cy = 150;
  t.style = WS_POPUP | WS_CAPTION;
  t.items = {
      {"STATIC", "Select your Professor.", kLabel, 8, 4, 200, 10, SS_LEFT},
      {"LISTBOX", "", kList, 8, 16, 120, 60,
       LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP},
      {"EDIT", "", kEdit, 8, 80, 100, 12, WS_BORDER | WS_TABSTOP},
      {"EDIT", "", kPassword, 8, 96, 100, 12, WS_BORDER | WS_TABSTOP | ES_PASSWORD},
      {"BUTTON", "Series 1", kRadio1, 140, 16, 60, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
      {"BUTTON", "Series 2", kRadio1 + 1, 140, 28, 60, 10, BS_AUTORADIOBUTTON},
      {"BUTTON", "Series 3", kRadio3, 140, 40, 60, 10, BS_AUTORADIOBUTTON},
      {"BUTTON", "&OK", IDOK, 140, 120, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
  };
  return t;
}

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    commands.clear();
    colour = false;
    if (yellow == nullptr) yellow = CreateSolidBrush(RGB(255, 255, 204));
    if (blue == nullptr) blue = CreateSolidBrush(RGB(0, 0, 128));
    const DialogTemplate t = controlsTemplate();
    dlg = CreateDialogIndirectParam(nullptr, &t, nullptr, &ControlsProc, 0);
    ASSERT_NE(dlg, nullptr);
    ShowWindow(dlg, SW_SHOW);
    ProcessPendingMessages();
    // Creating and showing the dialog can itself send notifications; they are dropped here so that
    // the record holds only what the test's own actions cause.
    commands.clear();
  }
  // Destroys whichever dialog dlg holds at the end, so a test may replace the one from SetUp. The
  // pump afterwards clears messages left in the queue before the next test starts.
  void TearDown() override {
    DestroyWindow(dlg);
    ProcessPendingMessages();
  }
  bool sawCommand(int id, int code) const {
    for (const auto& c : commands)
      if (c.first == id && c.second == code) return true;
    return false;
  }
  HWND dlg = nullptr;
};

TEST_F(Controls, ListBoxKeepsFileOrderAndReportsOnlyUserSelection) {
  const HWND list = GetDlgItem(dlg, kList);
  for (const char* name : {"Smith", "Adams", "None of the above"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
  char buffer[64];
  // LB_GETTEXT counts from 0 and returns the length without the terminator, so index 1 gives 5 for
  // Adams. Index 7 is past the three entries and gives LB_ERR.
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 5);
  EXPECT_STREQ(buffer, "Adams");
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 7, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);

  // The program's own selection sends no notification.
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(commands.empty());

  // A click on an entry does, and a double click sends LBN_DBLCLK.
  auto* widget = qobject_cast<QListWidget*>(WindowWidget(list));
  ASSERT_NE(widget, nullptr);
  // Index 2 is the third entry. Its rectangle is in viewport coordinates, so the clicks go to the
  // viewport and not to the list widget itself. The selection moves from 0 to 2, which makes it a
  // change to report.
  const QRect second = widget->visualItemRect(widget->item(2));
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_TRUE(sawCommand(kList, LBN_SELCHANGE));
  QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_TRUE(sawCommand(kList, LBN_DBLCLK));

  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(Controls, ListBoxSearchSortAndHorizontalExtent) {
  const HWND list = GetDlgItem(dlg, kList);
  for (const char* s : {"Section 1", "Section 2A Monday", "Section 10"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  // A start index of -1 searches from the first entry. LB_FINDSTRING matches a beginning in any
  // letter case, so "section 2" finds index 1; the exact form below needs the whole text, so
  // "SECTION 10" finds index 2 but "Section" alone finds nothing.
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("section 2")),
            1);
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("SECTION 10")),
            2);
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("Section")),
            LB_ERR);
  SendMessage(list, LB_SETHORIZONTALEXTENT, 900, 0);
  EXPECT_EQ(SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0), 900);
  SendMessage(list, LB_SETITEMDATA, 1, 77);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 77);

  // For a child window the menu argument carries the control id, here 9. The entries go in as
  // pear, Apple, fig and are kept as Apple, fig, pear. As a child of dlg the list is destroyed
  // along with it in TearDown.
  const HWND sorted = CreateWindow("LISTBOX", "", WS_CHILD | LBS_SORT, 0, 0, 50, 50, dlg,
                                   reinterpret_cast<HMENU>(std::intptr_t{9}), nullptr, nullptr);
  for (const char* s : {"pear", "Apple", "fig"})
    SendMessage(sorted, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  char buffer[16];
  SendMessage(sorted, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer));
  EXPECT_STREQ(buffer, "Apple");
  SendMessage(sorted, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(buffer));
  EXPECT_STREQ(buffer, "pear");
}

// A line measured to fit a list box's client area less its scroll bar by
// the font's character widths, as a program wraps its text, is drawn whole:
// nothing of it is cut off or put behind an ellipsis.
TEST_F(Controls, ListBoxDrawsALineFittedToItsClientWidthWhole) {
  const HWND list =
      CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0, 400, 120,
                   dlg, reinterpret_cast<HMENU>(std::intptr_t{11}), nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  RECT client{};
  GetClientRect(list, &client);
  // The client width is taken while the list is empty, so the bar that the later entries bring up
  // has to be subtracted by hand, with one pixel to spare: a client width of 398 and a bar of 17
  // would leave 380.
  const int usable = client.right - (GetSystemMetrics(SM_CXVSCROLL) + 1);
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  int widths[256] = {};
  ASSERT_TRUE(GetCharWidth32(dc, 0, 255, widths));
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  // A problem text, as much of it as the measured widths say fits.
  const std::string text =
      "A furniture company makes four types of furniture:  upholstered sofas, upholstered "
      "chairs, kitchen chairs, and kitchen tables.  There are five processes that the "
      "furniture may go through as it is built.";
  std::string line;
  int measured = 0;
  for (const char c : text) {
    // Plain char may be signed, and a code above 127 would then index before the table.
    const int width = widths[static_cast<unsigned char>(c)];
    // Stops at the first character that would pass the limit, so line is a beginning of the text,
    // perhaps cut inside a word, and measured never exceeds usable. At 376 of 380, a character 6
    // wide ends the loop.
    if (measured + width > usable) break;
    line += c;
    measured += width;
  }
  // Enough lines below it that the box shows its scroll bar.
  for (int i = 0; i < 12; ++i) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
  SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  ShowWindow(list, SW_SHOW);
  ProcessPendingMessages();
  auto* widget = qobject_cast<QListWidget*>(WindowWidget(list));
  ASSERT_NE(widget, nullptr);
  char back[512] = {};
  SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(back));
  EXPECT_EQ(std::string(back), line);
  const QImage shown = widget->grab().toImage();
  // The grabbed picture takes in the border too, while visualItemRect counts from the viewport;
  // the shift brings the row into the picture's coordinates.
  const QRect row = widget->visualItemRect(widget->item(0))
                        .translated(widget->viewport()->mapTo(widget, QPoint()));
  // The row shows the line as it is drawn alone in the box's font, two
  // pixels in from the box's left edge: whole, not shortened by an ellipsis.
  QImage alone(shown.size(), QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    QPainter p(&alone);
    p.setFont(widget->font());
    p.setPen(Qt::black);
    p.drawText(row.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromLatin1(line.c_str()));
  }
  int differing = 0;
  // One past the last viewport column, which keeps the scroll bar out of the comparison.
  const int right = widget->viewport()->mapTo(widget, QPoint()).x() + widget->viewport()->width();
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x < right; ++x)
      if (std::abs(qGray(shown.pixel(x, y)) - qGray(alone.pixel(x, y))) > 96) ++differing;
  // A pixel counts only when its grey differs by more than 96 of 255, and eight such pixels are
  // let through, so slight differences at the edges of letters pass but a lost word does not.
  EXPECT_LE(differing, 8) << line << " (" << measured << " of " << usable << " pixels)";
  // And the whole line ends inside the box: the widths did not come short.
  int ends = 0;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x < alone.width(); ++x)
      if (qGray(alone.pixel(x, y)) < 96) ends = std::max(ends, x);
  EXPECT_LT(ends, right) << line;
  DestroyWindow(list);
}

TEST_F(Controls, EditLimitHoldsForTypedText) {
  const HWND edit = GetDlgItem(dlg, kEdit);
  SendMessage(edit, EM_LIMITTEXT, 6, 0);
  SetFocus(edit);
  // Six of the eight keys fit; g and h are turned away, which brings EN_MAXTEXT. The keys go
  // through the message queue, so the text is read only after it has been emptied.
  QTest::keyClicks(WindowWidget(edit), QStringLiteral("abcdefgh"));
  ProcessPendingMessages();
  EXPECT_EQ(wintest::text(edit), "abcdef");
  EXPECT_TRUE(sawCommand(kEdit, EN_CHANGE));
  EXPECT_TRUE(sawCommand(kEdit, EN_MAXTEXT));
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 6);
  // Backspace reaches the control through its default handling.
  QTest::keyClick(WindowWidget(edit), Qt::Key_Backspace);
  ProcessPendingMessages();
  EXPECT_EQ(wintest::text(edit), "abcde");
  // A text the program sets is taken whole.
  SetWindowText(edit, "0123456789");
  EXPECT_EQ(wintest::text(edit), "0123456789");
}

TEST_F(Controls, PasswordEditHidesItsTextButGivesItToTheProgram) {
  const HWND password = GetDlgItem(dlg, kPassword);
  auto* line = qobject_cast<QLineEdit*>(WindowWidget(password));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->echoMode(), QLineEdit::Password);
  EXPECT_EQ(SendMessage(password, EM_GETPASSWORDCHAR, 0, 0), '*');
  SetFocus(password);
  QTest::keyClicks(line, QStringLiteral("s3cret"));
  ProcessPendingMessages();
  char buffer[16];
  // The count leaves out the terminator: 6 for the whole password, and 3 from the four-byte buffer
  // below, whose last byte holds the terminator.
  EXPECT_EQ(GetDlgItemText(dlg, kPassword, buffer, sizeof buffer), 6u);
  EXPECT_STREQ(buffer, "s3cret");
  // A buffer that is too small gets a bounded copy.
  char small[4];
  EXPECT_EQ(GetDlgItemText(dlg, kPassword, small, sizeof small), 3u);
  EXPECT_STREQ(small, "s3c");
  SendMessage(password, EM_SETPASSWORDCHAR, 0, 0);
  EXPECT_EQ(line->echoMode(), QLineEdit::Normal);
}

// The procedure that was in place before the subclass. ArrowEditProc passes on whatever it does
// not handle, and without that the edit would lose its typing and painting.
WNDPROC editProc = nullptr;
int arrowsSeen = 0;

// Up and Down move the focus between the two edits: from kEdit to kPassword, and from any other
// control to kEdit. Returning 0 without the call to editProc keeps the key from the edit's own
// handling.
LRESULT ArrowEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
    ++arrowsSeen;
    const HWND dlg = GetParent(hwnd);
    SetFocus(GetDlgItem(dlg, GetDlgCtrlID(hwnd) == kEdit ? kPassword : kEdit));
    return 0;
  }
  return CallWindowProc(editProc, hwnd, msg, wParam, lParam);
}

TEST_F(Controls, SubclassedEditSeesArrowKeysFirst) {
  const HWND edit = GetDlgItem(dlg, kEdit);
  editProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ArrowEditProc)));
  arrowsSeen = 0;
  SetFocus(edit);
  QTest::keyClick(WindowWidget(edit), Qt::Key_Down);
  ProcessPendingMessages();
  EXPECT_EQ(arrowsSeen, 1);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kPassword));
  QTest::keyClicks(WindowWidget(edit), QStringLiteral("ok"));
  ProcessPendingMessages();
  EXPECT_EQ(wintest::text(edit), "ok");
}

TEST_F(Controls, EnterInAnEditPressesTheDefaultButton) {
  const HWND edit = GetDlgItem(dlg, kEdit);
  SetFocus(edit);
  QTest::keyClick(WindowWidget(edit), Qt::Key_Return);
  ProcessPendingMessages();
  EXPECT_TRUE(sawCommand(IDOK, BN_CLICKED));
}

TEST_F(Controls, RadioButtonsOfAGroup) {
  EXPECT_TRUE(CheckRadioButton(dlg, kRadio1, kRadio3, kRadio1 + 1));
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio1 + 1), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio1), BST_UNCHECKED);
  // BM_CLICK acts like a user's click: the auto radio button checks itself, clears the others of
  // its group and sends BN_CLICKED, with no help from ControlsProc.
  SendMessage(GetDlgItem(dlg, kRadio3), BM_CLICK, 0, 0);
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio3), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio1 + 1), BST_UNCHECKED);
  EXPECT_TRUE(sawCommand(kRadio3, BN_CLICKED));
}

TEST_F(Controls, ControlColoursComeFromTheDialogProcedure) {
  colour = true;
  // The dialog from SetUp was made with colouring off, so a new one is made with it on; TearDown
  // destroys that one.
  DestroyWindow(dlg);
  const DialogTemplate t = controlsTemplate();
  dlg = CreateDialogIndirectParam(nullptr, &t, nullptr, &ControlsProc, 0);
  ShowWindow(dlg, SW_SHOW);
  ProcessPendingMessages();
  // The dialog background and the static text take the light yellow brush.
  const QImage* dialogImage = WindowClientImage(dlg);
  ASSERT_NE(dialogImage, nullptr);
  // A point in the corner, clear of every control, so it shows the background alone. The label
  // below is read near its right end, past the text.
  EXPECT_EQ(QColor(dialogImage->pixel(2, 2)), QColor(255, 255, 204));
  const QImage* labelImage = WindowClientImage(GetDlgItem(dlg, kLabel));
  ASSERT_NE(labelImage, nullptr);
  EXPECT_EQ(QColor(labelImage->pixel(labelImage->width() - 2, 1)), QColor(255, 255, 204));
  // The edit takes the blue brush and white text.
  QWidget* edit = WindowWidget(GetDlgItem(dlg, kEdit));
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0, 0, 128));
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 255, 255));
  // Without colouring the defaults come back.
  colour = false;
  InvalidateRect(dlg, nullptr, TRUE);
  UpdateWindow(dlg);
  // InvalidateRect marks the window and UpdateWindow paints it before returning. dialogImage is
  // the pointer taken earlier, so it must still point to the window's live image for the new grey
  // to show.
  EXPECT_EQ(QColor(dialogImage->pixel(2, 2)), QColor(192, 192, 192));
}

TEST_F(Controls, StaticTextFollowsSetWindowText) {
  const HWND label = GetDlgItem(dlg, kLabel);
  SetDlgItemText(dlg, kLabel, "Select your Section.");
  char buffer[64];
  GetDlgItemText(dlg, kLabel, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "Select your Section.");
  EXPECT_EQ(GetWindowTextLength(label), 20);
}

// A black frame shows what lies under it and what its parent draws into it
// when the frame asks for its colours (a welcome box's picture): only the
// frame's edge is drawn over that.
INT_PTR PictureFrameProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_CTLCOLORSTATIC) {
    auto dc = reinterpret_cast<HDC>(wParam);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{0, 0, 20, 10};
    FillRect(dc, &r, red);
    DeleteObject(red);
    // No brush is handed back, so the inside of the frame is not filled and the red rectangle just
    // drawn stays.
    return FALSE;
  }
  return FALSE;
}

TEST(StaticFrames, KeepWhatTheParentDrawsInsideThem) {
  wintest::app();
  DialogTemplate t;
  t.title = "Welcome";
  t.cx = 120;
  t.cy = 80;
  t.style = WS_POPUP | WS_BORDER;
  t.items = {{"STATIC", "", 999, 0, 0, 120, 80, SS_BLACKFRAME}};
  const HWND dlg = CreateDialogIndirectParam(nullptr, &t, nullptr, &PictureFrameProc, 0);
  ASSERT_NE(dlg, nullptr);
  ShowWindow(dlg, SW_SHOW);
  ProcessPendingMessages();
  const QImage* frame = WindowClientImage(GetDlgItem(dlg, 999));
  ASSERT_NE(frame, nullptr);
  // Each point tells one layer: (5, 5) lies in the 20 by 10 red rectangle, (0, 30) on the left
  // edge below it, and (40, 30) inside the frame but outside the red, where the dialog's grey
  // shows through.
  EXPECT_EQ(QColor(frame->pixel(5, 5)), QColor(255, 0, 0)) << "the parent's picture";
  EXPECT_EQ(QColor(frame->pixel(0, 30)), QColor(0, 0, 0)) << "the frame's edge";
  EXPECT_EQ(QColor(frame->pixel(40, 30)), QColor(192, 192, 192)) << "the dialog under it";
  DestroyWindow(dlg);
  ProcessPendingMessages();
}

// An edit given a face with signs of its own shows the sign of a typed code
// (0xC1 "at most" in the lessons' private face), and reads back its code.
TEST_F(Controls, AnEditInAPrivateFaceShowsItsSigns) {
  platform::gui::registerPrivateFont("custom", platform::gui::customFaceGlyphs());
  LOGFONT lf{};
  lf.lfHeight = 14;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "custom");
  HFONT font = CreateFontIndirect(&lf);
  const HWND edit = GetDlgItem(dlg, kEdit);
  SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SetFocus(edit);
  SendMessage(edit, WM_CHAR, 'x', 0);
  SendMessage(edit, WM_CHAR, 0xC1, 0);
  ProcessPendingMessages();
  auto* line = qobject_cast<QLineEdit*>(WindowWidget(edit));
  ASSERT_NE(line, nullptr);
  // What is shown and what is read back differ: Qt holds the face's own sign, not the Latin-1
  // letter of 0xC1, while the program gets the byte that was typed.
  EXPECT_EQ(line->text(), QStringLiteral("x") + platform::gui::decodeForFace("custom", "\xC1"));
  EXPECT_NE(line->text(), QString::fromUtf8("x\u00C1"));
  EXPECT_EQ(wintest::text(edit), "x\xC1");
  // The edit goes back to its default font first, so it is not left with a deleted one.
  SendMessage(edit, WM_SETFONT, 0, FALSE);
  DeleteObject(font);
}

}  // namespace controls_test
