#pragma once
// frmHint, "Tutor": the lecture, the current part's two hints and its
// worked solution, drawn on the window's surface by the tutor's pages. Opened
// modeless from the Answer window's Tutor button (practice) or modally from
// the wrong-answer box (a hint in practice, the solution in certification).
// While it is open the main window is disabled; closing it after the
// solution was drawn shows the part's correct answer.

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "tutors/failuretime/lib/ui/tutor_pages.h"
#include "tutors/failuretime/lib/ui/tutor_window_place.h"

namespace failuretime::ui {

class TutorWindow : public forms::Form {
 public:
  TutorWindow(const TutorPages& pages, const TutorWindowSettings& place);

  forms::Menu mnuLec{*this, "mnuLec"};
  static constexpr int kLectureItems = 9;
  // The items are single controls of the form (an element of a control
  // array made outside one would stand in no menu).
  std::array<forms::Menu, kLectureItems> mnupg{
      forms::Menu{*this, "mnupg1"}, forms::Menu{*this, "mnupg2"}, forms::Menu{*this, "mnupg3"},
      forms::Menu{*this, "mnupg4"}, forms::Menu{*this, "mnupg5"}, forms::Menu{*this, "mnupg6"},
      forms::Menu{*this, "mnupg7"}, forms::Menu{*this, "mnupg8"}, forms::Menu{*this, "mnupg9"}};
  // A lecture's submenu and its groups (TutorPages::LectureSubmenuCaption).
  forms::Menu mnuLecSub{*this, "mnuLecSub"};
  std::array<forms::Menu, 3> mnuLecGroup{forms::Menu{*this, "mnuLecGroup1"},
                                         forms::Menu{*this, "mnuLecGroup2"},
                                         forms::Menu{*this, "mnuLecGroup3"}};
  forms::Menu mnuHint{*this, "mnuHint"};
  std::array<forms::Menu, 3> mnuHPg{forms::Menu{*this, "mnuHPg1"}, forms::Menu{*this, "mnuHPg2"},
                                    forms::Menu{*this, "mnuHPg3"}};
  forms::Menu mnuAnswer{*this, "mnuAnswer"};
  forms::Menu mnutable{*this, "mnutable"};
  forms::Menu mnuClose{*this, "mnuClose"};
  forms::CommandButton cmdNextHint{*this, "cmdNextHint"};
  forms::CommandButton Command2{*this, "Command2"};  // Prev Page
  forms::CommandButton Command1{*this, "Command1"};  // Next Page
  forms::PictureBox Picture2{*this, "Picture2"};     // the tutor picture
  forms::Label lblcontinue{*this, "lblcontinue"};
  forms::Image piccalc{*this, "piccalc"};  // the calculator icon of a solution
  // The table buttons a page may show at its foot (TutorPages::PageTableButtons).
  forms::ControlArray<forms::PictureBox> tableButtons{*this, "Picture1"};
  // The table-reading icons of a page's first and second z value, one of
  // each row a table (TutorPages::PageLookupIcons).
  forms::ControlArray<forms::PictureBox> firstLookup{*this, "Picture3"};
  forms::ControlArray<forms::PictureBox> secondLookup{*this, "Picture4"};

  // Opens the window: from the wrong-answer box it draws hint `hintLevel`
  // (practice) or the solution (certification) at once.
  void Open(bool fromWrongBox, bool certification, int hintLevel);
  bool SolutionShown() const { return solutionShown_; }
  // A new part: no hint level of it has been seen.
  void NewPart() { highestSeen_ = 0; }
  bool AllHintsSeen() const { return highestSeen_ >= pages_.HintLevels(); }

  void ShowLecturePage(int page);
  void ShowHint(int level);
  void ShowSolution(int page = 1);
  void ResetTutorPage();

  // The host's parts: the table, the close, and the transcript of each page.
  std::function<void()> onTable;
  std::function<void(int which)> onTableOf;  // a page's table button opened table `which`
  // A table-reading icon: table `which` explaining the reading of `zText`.
  std::function<void(int which, const std::string& zText)> onLookup;
  std::function<void()> onClosed;
  std::function<void(const std::string& caption, const std::string& text)> onPageShown;
  // The table closed over this window: its menus come back as they were.
  void RestoreMenus();

 protected:
  void design() override;

 private:
  void closeClicked();
  void tableClicked();
  void pageFont();
  void recordPage();
  // A hint or solution page drawn by `draw` from 100 units down; drawn again
  // closed up where it runs past the inside (a window manager's frame leaves
  // the window shorter than its design). Returns what the page showed.
  std::string drawFitted(const std::function<void(PageWriter&)>& draw);
  void showTableButtons();
  void hideLookupIcons();
  void saveMenus();
  void lookupClicked(int row, int table);
  std::vector<TutorPages::LookupIcon> lookups_;
  void tableButtonClicked(int index);
  // The page surface's logical scale (TutorWindowSettings).
  void scaleSurface();
  // The page buttons at the bottom right of the inside.
  void placePageButtons();
  const TutorPages& pages_;
  const TutorWindowSettings place_;
  int lecturePage_ = 1;
  int hintLevel_ = 0;     // the level on show (0: none)
  int highestSeen_ = 0;   // the highest level shown in the current part
  int solutionPage_ = 0;  // the solution page on show (0: none)
  bool solutionShown_ = false;
  bool certification_ = false;
  std::string lastText_;
  struct Saved {
    bool lecture = true, hints = true, solution = true, picture = true;
  } saved_;
};

}  // namespace failuretime::ui
