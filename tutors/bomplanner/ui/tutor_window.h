#pragma once
// frmanswer, the Tutor window: one drawing surface on which the lecture
// pages, the worked example on the desk problem, the hint pages of the
// current step and its solution are drawn, one at a time, in the 640 x 480
// design twips; the controls a page shows (pictures, grids, labels, the page
// and hint buttons); the Lecture, Hints, Solution and Close menus. The page
// state of the window (which lecture page, which right-click menu) lives here;
// what the pages say lives in tutors/bomplanner/content.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "tutors/bomplanner/content/lecture_pages.h"
#include "tutors/bomplanner/ui/form_page_writer.h"

namespace bomplanner::ui {

class TutorWindow : public forms::Form {
 public:
  TutorWindow();
  forms::PictureBox Picture1{*this, "Picture1"};              // the tutor picture
  forms::Image Image1{*this, "Image1"};                       // a lecture page's step picture
  forms::ControlArray<forms::Image> Image2{*this, "Image2"};  // the computer example
  forms::ControlArray<forms::Line> Line1{*this, "Line1"};
  forms::Spread probgrid{*this, "probgrid"};           // the example's item table
  forms::Spread solgrid{*this, "solgrid"};             // the example's bill and master schedule
  forms::ControlArray<forms::Spread> SS{*this, "SS"};  // the example's records
  forms::Spread Spread1{*this, "Spread1"};             // the problem table of the tree hints
  forms::PictureBox Picture2{*this, "Picture2"};       // where trees are drawn
  forms::PictureBox Picture3{*this, "Picture3"};       // the tree hint's illustration
  forms::Shape Shape1{*this, "Shape1"};
  forms::Line Line2{*this, "Line2"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Spread bill{*this, "bill"};
  forms::CommandButton PrevPage{*this, "PrevPage"};
  forms::CommandButton NextPage{*this, "NextPage"};
  forms::CommandButton prevhint{*this, "prevhint"};
  forms::CommandButton nexthint{*this, "nexthint"};

  forms::Menu mnulecture{*this, "mnulecture"};
  forms::Menu mnubegin{*this, "mnubegin"};
  forms::Menu mnutree{*this, "mnutree"};
  forms::Menu mnubom{*this, "mnubom"};
  forms::Menu mnubomplanner{*this, "mnubomplanner"};
  forms::ControlArray<forms::Menu> mnubomplannerPage{*this, "mnubomplannerPage"};
  forms::Menu mnuexample{*this, "mnuexample"};
  forms::ControlArray<forms::Menu> solpg{*this, "solpg"};
  forms::Menu bomsolu{*this, "bomsolu"};
  forms::ControlArray<forms::Menu> mnuSol_Bom{*this, "mnuSol_Bom"};
  forms::Menu bomplannersolu{*this, "bomplannersolu"};
  forms::ControlArray<forms::Menu> mnuSol_Bomplanner{*this, "mnuSol_Bomplanner"};
  forms::Menu mnuhints{*this, "mnuhints"};
  forms::ControlArray<forms::Menu> hintPage{*this, "hintPage"};
  forms::Menu mnuanswer{*this, "mnuanswer"};
  forms::Menu ansclose{*this, "ansclose"};

  // The page state: the lecture page last drawn (1..13) and the right-click menu.
  std::int16_t LecturePage = 1;
  content::PagePopup PopupMenuChoice = content::PagePopup::None;
  // Set just before a hint page or the solution is drawn; read and cleared by ResetPage.
  bool ShowingHint = false;
  bool ShowingSolution = false;

  // The menu item that draws lecture page 1..13.
  forms::Menu& PageItem(int page);
  // The submenu a popup choice names (nullptr for none).
  forms::Menu* PopupMenuOf(content::PagePopup choice);

  // Clears the page: the surface, every picture, grid, image and line hidden;
  // every page item, the Hints and Solution menus and the hint items enabled;
  // Prev Page and Next Page shown only in practice when neither a hint nor the
  // solution is about to be drawn. Clears both flags.
  void ResetPage(bool practice);
  // Places Prev Page, Next Page, Prev Hint and Next Hint where the design has
  // them, in the window's current scale.
  void PlaceButtons();
  void PlaceComputerExample();

  // A page printed by PrintClearOfPageButtons: its text, one printed line a
  // line; the ink of its words; the type scale it was printed at.
  struct PrintedPage {
    std::string text;
    std::vector<QRect> inks;
    double typeScale = 1;
  };
  // Clears the surface and prints a page by `print` (which gets the writer in
  // body type). Where a page or hint button shows (Prev Page, Next Page, Prev
  // Hint, Next Hint) and the page's type sets a word under it, the page is
  // printed again in a smaller type, so that its lines end above the buttons;
  // a page clear of them keeps its type.
  PrintedPage PrintClearOfPageButtons(const shell::PageFactors& factors,
                                      const std::function<void(FormPageWriter&)>& print);

 protected:
  void design() override;
};

}  // namespace bomplanner::ui
