#pragma once
// The demonstration's nine screens (0 to 8) as data, without windows: what
// each screen does to the demonstration's windows (the buttons, the two
// timers, the overlay's picture and pointer, the imitation wrong-answer box,
// the tool bar's frames), where the pointer stands by font factor, the
// pointer's cycle on screen 2 and the imitation box's caption swap, and the
// narration's lines.

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"

namespace bomplanner::demo {

inline constexpr int kFirstScreen = 0;
inline constexpr int kLastScreen = 8;

// A pointer of the overlay: a line from (x1, y1), the thing pointed at, to
// (x2, y2), above its label or button (pixels of the 346 x 376 overlay
// picture, in the design's units, times the screen factors when shown).
struct PointerPlace {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const PointerPlace&) const = default;
};

// The three places the screens use: the label "Problem" (screen 0), the
// label of screens 1, 3, 4 and 5, the button of screen 2.
enum class Place { Problem, StepLabel, SubmitButton };
PointerPlace PlaceFor(Place place, double fontFactor);

// What a pointer shows at its end.
enum class LinkKind { Label, Command };
struct Link {
  Place place = Place::Problem;
  int index = 0;  // which line, label or button of the overlay
  LinkKind kind = LinkKind::Label;
  std::string caption;
};

// Colours of the pointer line and of the narration.
using shell::Ink;
using shell::InkColour;

// What a screen does to the windows. Unset fields leave things as the
// screen before left them.
struct ScreenState {
  std::optional<std::string> picture;  // the overlay's picture file
  bool resetOverlay = true;            // pointers hidden, pointer timer off
  bool pointerTimer = false;           // the pointer cycle's timer (screens 2, 3)
  std::optional<bool> captionTimer;    // the imitation box's caption swap
  std::optional<bool> imitationBox;    // shown (screen 7) or unloaded
  std::optional<bool> frames;          // the tool bar's problem and strike frames
  bool doubleLine = false;             // the second red line over pointer 2
  bool icons = false;                  // the three answer-button icons (screen 6)
  bool hideButton = false;             // the overlay's button 0 hidden
  bool resetToolbarPictures = false;   // screen 0: the answer buttons' grey pictures
  bool scoreBoard = false;             // screen 8: strikes 0, step 4, allowed 3
  std::optional<Link> link;
  Ink lineColour = Ink::Black;  // pointer line 0's colour, when the screen sets it
  bool setsLineColour = false;
};
ScreenState StateOfScreen(int screen);

// The buttons after a screen is drawn: Prior Step off on screen 0, Next Step
// off on screen 8 (where Prior Step takes the focus).
struct DemoButtons {
  bool prior = true, next = true, priorFocus = false;
};
DemoButtons ButtonsOfScreen(int screen);

// The pointer cycle of screen 2 (every 5 s): from the overlay button's
// caption to the next button, its line colour and place. Other captions: none.
struct PointerMove {
  std::string caption;
  Ink colour = Ink::Black;
  PointerPlace place;
};
std::optional<PointerMove> NextPointer(const std::string& caption, double fontFactor);

// The imitation box's caption swap (every 7 s): its two buttons' captions
// after the swap, from the first button's caption now; other captions: none.
struct BoxCaptions {
  std::string tryagain, viewAnswer;
};
std::optional<BoxCaptions> SwapCaptions(const std::string& tryagainCaption);

// The narration. A line starts at the left edge, centred, at a text
// column, or at an x remembered from an earlier line; `down` moves the
// print position first (units of the window's 4050 x 5900 scale, times
// YFactor). Runs print one after the other in their colours.
enum class Start { Left, Centred, Column, Remembered, AtIcon, BelowIcons };
enum class Type { Keep, Heading, Body, GoodLuck };
struct Line {
  double down = 0;
  Start start = Start::Left;
  int column = 0;          // Start::Column
  std::string indentBy;    // moved right by this text's width first
  std::string centreOn;    // Start::Centred: centred by this text instead of the runs
  int icon = 0;            // Start::AtIcon: which icon the line stands by
  int remember = -1;       // remembers where this run begins for later lines
  Type type = Type::Keep;  // the type the line switches to first
  shell::TextRuns runs;    // empty: a blank line
};
std::vector<Line> NarrationOf(int screen);

// The narration's type sizes by font factor: the welcome's heading
// (9.75 x FontFactor), the body (8.25 x FontFactor, 12 at 1.6), and the
// closing "GOOD LUCK!" (12 x FontFactor, 14 x at 1.28, 15 x at 1.6).
double TypeSize(Type type, double fontFactor);

}  // namespace bomplanner::demo
