#pragma once
// The layout check of the windows a program shows: with MARLOWICK_LAYOUT=FILE
// (or recording switched on in process) the layer notes where every text is
// drawn on a drawing surface, and `checkLayout` walks the visible windows and
// reports what a student could not read:
//
//   cut       a control's text does not fit its control (measured with the
//             control's own font), or a drawn text runs out of its surface,
//             or a framed window is narrower than its title bar needs
//             (titleBarWidth: the manager would shorten the title)
//   overlap   two sibling controls overlap where one of them shows text, or
//             two texts drawn on one surface overlap
//   outside   a child window lies partly outside its parent (unless the
//             parent shows its own scroll bar that way, and scrolls it into
//             view), or a window shown as a child of its owner
//             (markInsideOwner) outside its owner's frame
//   offscreen a window (top-level or MDI child) larger than the screen's
//             work area or partly outside it, or an MDI child larger than
//             its area
//   covers    a window that must not cover the student's data (a box marked
//             with markMustNotCover) lies over a text of another window; or
//             any window stands over what the state asks the student to read
//             (setLayoutReads, markMustRead)
//   key       a grid the state asks the student to read has the column its
//             rows are found by (its key) scrolled out of view
//   picture   a picture drawn beyond its window's edge; a window whose face
//             is a picture (markPictureFace) with a part no picture covers,
//             or with no picture at all
//   backdrop  a backdrop (a frameless window the size of the screen) that
//             leaves part of the screen bare, or (on a real display) edges of
//             the screen that do not show its colour where no window the X
//             server stacks above it (the program's or another's) stands
//   minimize  a box that holds the input (modal, or marked with
//             markMustNotCover) offers a minimize button, or stays minimized
//             while its owner is shown
//   small     a text a student must read (a control's, a menu's, a drawn
//             text) in type smaller than 9 pixels at 96 dpi (6.75 points)
//   glyphs    an edit field in a face that maps its bytes through a table (a
//             symbol face) shows characters the face does not hold, so what
//             it shows differs from the text the program reads back
//   design    a form stands at its design size on a screen whose factors are not 1
//             (reported by the forms runtime's probe)
//
// The window script's verb `layout STATE` appends the findings of the moment
// to the file, one line each: program, STATE, kind, window, what
// (tab-separated), after a line "checked PROGRAM STATE N" with the number of
// windows looked at.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QFont;
class QWidget;

namespace platform::gui {

// Whether drawn texts are being recorded (MARLOWICK_LAYOUT set, or switched on).
bool layoutRecording();
void setLayoutRecording(bool on);

// Drawn texts of a surface (a Canvas, by its address), in the surface's pixels.
// The area is the text's ink (inkOfText): what a student sees of it, not the
// line box it is printed in, whose blanks and room above and below the
// letters may well lie under a neighbour. A text drawn by inverting (drawn
// twice at one place it is gone) toggles.
void noteDrawnText(const void* surface, const QRect& area, const QString& text,
                   bool toggles = false);
// The ink of a one-line text drawn in the font with its line's top-left
// corner at lineTopLeft (the baseline one ascent lower): the rectangle its
// glyphs cover, empty when it draws nothing (blanks only), and of a text of
// several words each word's, so that a sign set under a gap of the line
// between two descenders stands apart from it.
struct TextInk {
  QRect area;
  std::vector<QRect> words;
  int pixels = 0;             // the type's size, 0 where it is not known
  std::vector<QRect> glyphs;  // each letter's ink (what a stroke is tested against)
  // The ink word by word, or as one area where the text has no words.
  std::vector<QRect> boxes() const {
    if (!words.empty()) return words;
    if (area.isEmpty()) return {};
    return {area};
  }
};
TextInk inkOfText(const QFont& font, const QString& text, const QPoint& lineTopLeft);
void noteDrawnText(const void* surface, const TextInk& ink, const QString& text,
                   bool toggles = false);
// Drawing that paints over an area (a filled box, a copied picture, a clear)
// removes the texts whose part on the surface's shown window it wholly covers.
void eraseDrawnTexts(const void* surface, const QRegion& area);
void clearDrawnTexts(const void* surface);
void forgetSurface(const void* surface);
// The widget that shows a surface (told as it paints it).
void noteSurfaceShownBy(const void* surface, QWidget* widget);

// Drawn marks: lines, outlines and curves (strokes) and pictures, recorded as
// the texts are. A stroke across a text's letters, or a picture copied over
// part of a text drawn before it, overlaps that text; a picture drawn first is
// the ground the text stands on. A picture that runs out of its surface's
// window is reported too. Paints and scrolls take marks as they take texts.
// A stroke drawn through a clip (a paint of part of a window) shows only
// there: the pieces that lie wholly outside `clip` are not noted, since the
// window still shows what was drawn there before.
void noteDrawnLine(const void* surface, const QPoint& from, const QPoint& to, int width = 1,
                   bool toggles = false, const QRegion* clip = nullptr);
// An ellipse's (a circle's) outline in the rectangle.
void noteDrawnEllipse(const void* surface, const QRect& bounds, int width = 1,
                      const QRegion* clip = nullptr);
void noteDrawnPicture(const void* surface, const QRect& area);
// The marks wholly inside an area of a surface go along to a place `by` away.
void carryDrawnMarks(const void* surface, const QRect& area, const QPoint& by);

struct DrawnText {
  QRect area;
  QString text;
  std::vector<QRect> words;   // each word's ink when there are several (TextInk)
  int pixels = 0;             // the type's size, 0 where it is not known
  long order = 0;             // when it was drawn, against the surface's marks
  std::vector<QRect> glyphs;  // each letter's ink, where it is known
  DrawnText translated(const QPoint& by) const;
};
std::vector<DrawnText> drawnTextsOn(const QWidget* widget);
// The texts whose ink lies wholly inside an area of a surface (a part copied
// to another place takes them along, as a scrolled window does).
std::vector<DrawnText> drawnTextsInside(const void* surface, const QRect& area);
// Notes a text again, as it was, at another place of a surface.
void noteDrawnText(const void* surface, const DrawnText& text);

// A control that is a figure (a line, a shape, a frame drawn round a place):
// the layout check passes over it as a sibling of the controls beside it.
void markFigure(QWidget* control);

// A window whose face is a picture the program draws to fill it (a picture
// button, the picture area of a box): every part of it that no picture
// drawn on it covers is a finding, as is a face with no picture at all.
void markPictureFace(QWidget* window, bool on = true);

// A window whose frame must not lie over a text of another window (the
// wrong-answer box and the score board stand beside what the student reads).
void markMustNotCover(QWidget* frame, bool on = true);
// A window that stands in its owner's client area (the score board, a child
// window of the main window), also when it is a window of its own: the check
// holds it inside its owner's frame.
void markInsideOwner(QWidget* window, bool on = true);

// What the states checked from now on ask the student to read: a list of
// report paths (widgetPath, with * and ?), separated by commas, each of a grid
// with " key N" after it for its key column; empty: nothing.
void setLayoutReads(const std::string& what);
// A window or control the program says the student must read now (the
// problem text, the data grid), and of a grid its key column (-1: none).
void markMustRead(QWidget* widget, bool on = true, int keyColumn = -1);

struct LayoutFinding {
  std::string kind;    // cut, overlap, outside, covers, design
  std::string window;  // the window's name or title, and the control's path
  std::string what;
};

// A further check of a layer above (the forms runtime adds the design-size check).
void addLayoutProbe(std::function<void(std::vector<LayoutFinding>&)> probe);

struct LayoutReport {
  int windows = 0;  // windows looked at
  std::vector<LayoutFinding> findings;
};
LayoutReport checkLayout();

// Appends the check's report for STATE to MARLOWICK_LAYOUT (nothing when it is unset).
void writeLayoutReport(const std::string& state);
// Whether MARLOWICK_LAYOUT asks for reports.
bool layoutReportWanted();
// A box or dialog about to take its answer from the script: the report of
// the moment under the last state's name and the box's ("practice 1 / wrongbox").
void layoutBeforeAnswer(const std::string& box);
// A dialog box answered from the file is looked at before the program has
// taken in any event since it showed its windows, but a student sees them
// once the window system has done what the program asked of it (a maximize,
// a move) and, on a real display, once the X server has mapped and exposed
// them and the program has painted them. This takes in those events first
// (no input among them), waiting for the exposures a bounded while; only
// while the layout check reports. (A message box is looked at from inside
// the program's own call, where events must wait.)
void settleBeforeDialogLook();
// Whether that is under way: the window script takes no step meanwhile.
bool layoutLookSettling();

// The face (as the program names it) of the font a layer gave a control:
// what the check reads an edit field's text through.
void noteFace(QWidget* control, std::string_view face);

// The least type a student is asked to read: 9 pixels at 96 dpi, in points.
inline constexpr double kLeastReadablePoints = 9.0 * 72.0 / 96.0;

// A widget's name as the report gives it: objectName, else its title, else its class.
std::string widgetPath(const QWidget* widget);

}  // namespace platform::gui
