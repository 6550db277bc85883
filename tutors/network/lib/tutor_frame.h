#pragma once
// The frame that the network tutors' Tutor windows share. Each such window
// is one white surface in pixels that shows, one view at a time, the tutor
// picture, a lecture page, a hint, a solution or the explanation of a wrong
// answer, with a drawing box for network pictures, a pair of page buttons
// and the menus "&Lecture", "&Hints", "E&xplain Error", "&Solution" and
// "&Close". The window declares those controls itself (their names and
// order are its own); the frame designs them, places them in twips (so the
// forms runtime converts them at the screen's twips a pixel, and the window
// grows with what it holds at every screen class), loads the tutor picture,
// keeps the page surface the views print on and writes each view to the
// transcript. What differs between the programs is in the settings.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "shell/pages/page_surface.h"

namespace network {

// A design place and size in twips.
struct TwipsPlace {
  double left = 0, top = 0, width = 0, height = 0;
};

struct TutorFrameSettings {
  TwipsPlace window;    // the window at design
  TwipsPlace drawArea;  // `Draw_Area`, the drawing box
  TwipsPlace picture;   // `Picture1`, the tutor picture (sized to it once loaded)
  TwipsPlace prevPage, nextPage;
  // A fixed single border (else a sizable one).
  bool fixedBorder = false;
  // `CmdPage` 1 ("&Next Page") is made before `CmdPage` 0.
  bool nextPageFirst = false;
  // The transcript's mode for a session mode of 0 (no session).
  std::string idleMode;
};

// A menu entry of the window's design: its caption under `parent` (none for
// a menu of the bar), hidden at design when asked.
struct MenuEntryDesign {
  forms::Menu* entry;
  forms::Menu* parent;
  const char* caption;
  bool hidden = false;
};
void DesignMenuEntries(std::initializer_list<MenuEntryDesign> entries);
// A button hidden at design, with its caption, at a place in twips.
void DesignHiddenButton(forms::CommandButton& button, const char* caption, const TwipsPlace& place);

// The window's parts that the frame looks after.
struct TutorFrameParts {
  forms::Form& window;
  forms::PictureBox& drawArea;
  forms::PictureBox& picture;
  forms::ControlArray<forms::CommandButton>& pages;
  forms::Menu& lecture;
  forms::Menu& hints;
  forms::Menu& explain;
  forms::Menu& solution;
  forms::Menu& close;
};

// The hourglass pointer over the program while a view is drawn.
class Hourglass {
 public:
  Hourglass();
  ~Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

class TutorFrame {
 public:
  TutorFrame(const TutorFrameParts& parts, TutorFrameSettings settings);
  ~TutorFrame();

  // The window's design: its look and caption "Tutor", the frame's controls
  // and menus, then `own` places the window's other controls (in twips),
  // then the window switches to drawing in pixels.
  void Design(const std::function<void()>& own);
  // Scales the loading window with the shell's ScaleForm (its flag as
  // given), then loads the tutor picture into `Picture1` at its scaled size.
  void ScaleAndLoadPicture(std::int16_t flag);

  // The surface the views print on, made over the window when first asked.
  shell::PageSurface& Page();
  bool HasPage() const { return page_ != nullptr; }
  // A new surface over the cleared window, in the screen's pixels.
  shell::PageSurface& FreshPage();

  void PageButtons(bool visible);
  // Clears the drawing box and moves it to (left, top) pixels; a negative
  // left keeps its left, or with `centreWhenNoLeft` centres it in the window.
  // The box stays inside the client area: it moves left where its right
  // edge would pass the window's, and rises where its foot would pass the
  // window's bottom. Where it would reach a visible button it moves left
  // beside the buttons, or rises above them where there is no room.
  // A drawing that reaches only `drawnHeight` down the box (negative: the
  // whole box) gives up its blank foot before the box rises: where the
  // window has no room for the whole box below `top`, the box is made as
  // short as the room, never shorter than the drawing, so that it rises
  // over what is printed above it only where the drawing itself needs it.
  void PlaceDrawArea(double left, double top, bool centreWhenNoLeft, double drawnHeight = -1);

  // Where the window's visible buttons and picture boxes stand: a row
  // "client" with the client area's size, then one row a control (its name,
  // "CmdPage(1)" for an element of an array) with its left, top, width and
  // height, all in whole pixels.
  std::vector<std::vector<std::string>> Layout() const;
  // A `shown` record of the view: the session mode (1 demonstration, 2
  // practice, 3 certification), the problem and step, the lines printed (none with
  // `withText` false), the window's caption in its table `window` and its
  // `layout`.
  void Record(int sessionMode, int step, bool withText, int problem = 0) const;

 private:
  TutorFrameParts parts_;
  TutorFrameSettings settings_;
  std::unique_ptr<shell::PageSurface> page_;
  // The drawing box's height before it was last made shorter (0: it was not).
  double fullDrawHeight_ = 0;
};

}  // namespace network
