// The Work Area's drawing: the tools on the drawing area (Move, Line, Rect,
// Erase) with what follows the mouse while the button is held, Undo and
// Clear, the drawing of the diagram and its stations, and the solution
// charts: the problem's own precedence diagram and the reference grouping.
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/taskstations/engine/grouping.h"
#include "tutors/network/taskstations/engine/step_rules.h"
#include "tutors/network/taskstations/ui/tasks_app.h"
#include "tutors/network/taskstations/ui/windows.h"

namespace taskstations::ui {

namespace {

// Turns pointer and keyboard gestures into edits of the shared task diagram and paints the Work
// Area from it. Press records the start and the picked task, Drag repaints and lays a temporary
// outline on top, and Release passes the finished gesture to the diagram, shows any message it
// returns, then calls redraw and refreshTools. DrawingKey sends the keyboard's cursor through the
// same three calls, with keyAnchor_ marking a gesture begun by Enter. Nothing on the picture is
// kept: redraw clears it and paints everything again, either as a diagram or as a chart of station
// bars.
constexpr int kBlack = 0, kLightGrey = 7, kLightBlue = 9, kLightRed = 12, kMagenta = 13,
              kWhite = 15;

// A reference station has no rectangle on the drawing area; it is drawn as a bar.
bool hasRectangle(const StationRect& s) { return s.x1 != 0 || s.x2 != 0; }

// A link between two task centres, drawn from circle edge to circle edge
// (the circles go over the rest), with its head at the second.
void drawArrow(forms::PictureBox& box, const DiagramLink& l, int colour) {
  const long long c = forms::QBColor(colour);
  const double r = 10 * shell::state().XFactor;
  const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
  // Circles that touch or overlap leave no room for a shaft, and the test also keeps a zero length
  // out of the divisions below. With a radius of 10 and centres 50 apart, the shaft runs from 10
  // to 40 along the line.
  if (length > 2 * r) {
    const double ux = (l.x2 - l.x1) / length, uy = (l.y2 - l.y1) / length;
    box.Line(l.x1 + ux * r, l.y1 + uy * r, l.x2 - ux * r, l.y2 - uy * r, c);
  }
  for (const network::Segment& s : network::ArrowHeadSegments(l.x1, l.y1, l.x2, l.y2))
    box.Line(s.x1, s.y1, s.x2, s.y2, c);
}

void printAt(forms::PictureBox& box, double x, double y, const std::string& text, int colour) {
  // The colour stays set on the box, so the drawing methods put black back when they finish.
  box.ForeColor(forms::QBColor(colour));
  box.CurrentX(x);
  box.CurrentY(y);
  box.Print(text);
}

// A task's circle with its letter, and its time under it; the time keeps
// clear of `around` (the links and the other tasks' circles and times),
// going down or sideways where a link passes under the circle.
void drawCircle(forms::PictureBox& box, double x, double y, char name, int time, int fill,
                network::LabelObstacles* around) {
  const shell::ShellState& sh = shell::state();
  // The letter centred in its circle, which grows where the letter's box
  // would run out of it (the type of a screen with more pixels to the inch).
  const std::string letter(1, name);
  const double lw = box.TextWidth(letter), lh = box.TextHeight(letter);
  box.FillStyle(0);
  box.FillColor(forms::QBColor(fill));
  // The radius is the larger of the usual 10 and half the diagonal of the letter's box. A letter
  // 16 wide and 24 high needs hypot(8, 12), about 14.4, so at a scale of 1 its circle grows to
  // that.
  box.Circle(x, y, std::max<double>(10 * sh.XFactor, std::hypot(lw / 2, lh / 2)),
             forms::QBColor(kBlack));
  // Filling is switched off again so that shapes drawn later are not filled by accident.
  box.FillStyle(1);
  printAt(box, x - lw / 2, y - lh / 2, letter, kWhite);
  // The station chart passes null: its circles carry no time, because the bar shows the station's
  // total.
  if (around == nullptr) return;
  const std::string text = std::to_string(time);
  const double w = box.TextWidth(text), h = box.TextHeight(text);
  const auto [tx, ty] =
      network::NearestClearPlace(x - 7 * sh.XFactor, y + 10 * sh.YFactor, w, h, *around, 0, 1);
  printAt(box, tx, ty, text, kBlack);
  // The time's box, with a margin of 2, must stay the last one added: drawDiagram takes the last
  // box of the list as the place of this time.
  around->boxes.push_back({tx - 2, ty - 2, tx + w + 2, ty + h + 2});
}

// The drawing's type is never smaller than the least a student reads: 9
// pixels at 96 dpi, in the whole pixels the screen's type comes in.
void readableType(forms::PictureBox& box) {
  const double dpi = platform::gui::screenMetrics().dpiY();
  // Rounds up to a whole pixel and converts back to points. The least size, 9 pixels at 96 dpi, is
  // 6.75 points; at 120 dpi that makes 11.25 pixels, raised to 12, which is 7.2 points. The small
  // subtraction keeps a result that is whole but for rounding error from gaining a pixel.
  const double least = std::ceil(platform::gui::kLeastReadablePoints * dpi / 72 - 1e-6) * 72 / dpi;
  if (box.FontSize() < least) box.FontSize(static_cast<float>(least));
}

// The place nearest to (x, y) for a box of w x h that meets nothing of
// `around`, looked for ring by ring (2 pixels apart) as far as `reach`; where
// there is none, (x, y).
std::pair<double, double> nearestClearAnywhere(double x, double y, double w, double h,
                                               const network::LabelObstacles& around,
                                               double reach) {
  // Starts at the first ring, so (x, y) itself is not tested; the caller comes here only after the
  // search near the station has failed. The ring counts first and the distance only decides within
  // a ring.
  for (int ring = 1; ring * 2 <= reach; ++ring) {
    double best = -1, bx = x, by = y;
    for (int i = -ring; i <= ring; ++i)
      for (int j = -ring; j <= ring; ++j) {
        // Skips the inside of the square, which earlier rings have covered, and leaves only its
        // border.
        if (std::max(std::abs(i), std::abs(j)) != ring) continue;
        const double cost = i * i + j * j;
        // A place no nearer than the best so far is dropped before the costlier obstacle test. In
        // ring 1 a place straight beside the start costs 1 and beats a corner, which costs 2;
        // between equals the first one found stays.
        if (best >= 0 && cost >= best) continue;
        if (around.meets(x + 2 * i, y + 2 * j, w, h)) continue;
        best = cost, bx = x + 2 * i, by = y + 2 * j;
      }
    if (best >= 0) return {bx, by};
  }
  return {x, y};
}

// Each station's label "stn: N", printed last, clear of what `around` holds.
void drawStationLabels(forms::PictureBox& box, const std::vector<StationRect>& stations,
                       network::LabelObstacles around) {
  // What lies outside the drawing keeps every label inside it.
  const double width = box.ScaleWidth(), height = box.ScaleHeight();
  // Four bands, each reaching 1000 beyond the drawing, wall it in. For a width of 300 the
  // right-hand band runs from 301 to 1300. They go into this function's own copy of the obstacles,
  // so the caller's list does not get them.
  constexpr double far = 1000;
  around.boxes.push_back({-far, -far, width + far, -1});
  around.boxes.push_back({-far, height + 1, width + far, height + far});
  around.boxes.push_back({-far, -far, -1, height + far});
  around.boxes.push_back({width + 1, -far, width + far, height + far});
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const StationRect& s = stations[i];
    // The number comes from the place in the list, so a station passed over here still uses up its
    // number.
    if (!hasRectangle(s)) continue;
    // A label's own place is centred over its station, its foot on the
    // station's top; where that runs out of the drawing or meets a circle, a
    // time, a link, a station's edge or another label, the label takes the
    // nearest place that meets none of them.
    const std::string label = "stn: " + std::to_string(i + 1);
    const double w = box.TextWidth(label), h = box.TextHeight(label);
    // The upper limit is held at 0 or more because std::clamp is undefined when its upper limit is
    // below its lower one, as it would be for a label wider than the drawing.
    const double x = std::clamp((s.x1 + s.x2) / 2 - w / 2, 0.0, std::max(0.0, width - w));
    // A rectangle may have been dragged in any direction, so either y can be the top one.
    const double y = std::clamp(std::min(s.y1, s.y2) - h, 0.0, std::max(0.0, height - h));
    auto [lx, ly] = network::NearestClearPlace(x, y, w, h, around, 0, -1);
    // Where the station's own neighbourhood is full (one-task stations one
    // above the other in the solution's rows), the nearest clear place of the
    // whole drawing.
    if (around.meets(lx, ly, w, h))
      std::tie(lx, ly) = nearestClearAnywhere(x, y, w, h, around, std::max(width, height));
    printAt(box, lx, ly, label, kLightBlue);
    // Each placed label becomes an obstacle for those that follow, so earlier stations have first
    // choice of place.
    around.boxes.push_back({lx - 1, ly - 1, lx + w + 1, ly + h + 1});
  }
}

}  // namespace

// Paints from back to front: station boxes, links, circles with their times, then the station
// labels. Text is placed by collecting obstacles on the way, so a shape must be in the list before
// any text that has to avoid it. The diagram itself is not changed, which lets callers pass
// temporary ones.
void TsTutor::drawDiagram(forms::PictureBox& box, const TaskDiagram& d, int fillColour,
                          int linkColour, bool stations) {
  const shell::ShellState& sh = shell::state();
  box.Cls();
  box.DrawStyle(0);
  // What the times and the station labels keep clear of: every link, every
  // station's edges and every other task's circle.
  network::LabelObstacles around;
  if (stations) {
    for (const StationRect& s : d.stations) {
      if (!hasRectangle(s)) continue;
      box.Line(s.x1, s.y1, s.x2, s.y2, forms::QBColor(kLightGrey), forms::LineShape::BoxFill);
      box.Line(s.x1, s.y1, s.x2, s.y2, forms::QBColor(kLightRed), forms::LineShape::Box);
      // The four edges go in as lines rather than as one box, so that a task's time may still
      // stand inside its station and only has to avoid crossing the border.
      around.lines.push_back({s.x1, s.y1, s.x2, s.y1});
      around.lines.push_back({s.x2, s.y1, s.x2, s.y2});
      around.lines.push_back({s.x1, s.y2, s.x2, s.y2});
      around.lines.push_back({s.x1, s.y1, s.x1, s.y2});
    }
  }
  // Set before any text is measured, because the circles and the clear places are worked out from
  // the text's size in the current type.
  readableType(box);
  for (const DiagramLink& l : d.links) drawArrow(box, l, linkColour);
  const double r = 10 * sh.XFactor;
  // All links are entered before the first circle, so that a time also avoids links belonging to
  // tasks drawn later.
  for (const DiagramLink& l : d.links) around.lines.push_back({l.x1, l.y1, l.x2, l.y2});
  for (const DiagramNode& n : d.nodes) {
    // Each task works on its own copy without its own circle. The time is first tried 10 below the
    // centre, right at the circle's edge, so its own circle in the list could push it away.
    network::LabelObstacles others = around;
    for (const DiagramNode& o : d.nodes)
      if (&o != &n) others.boxes.push_back({o.x - r, o.y - r, o.x + r, o.y + r});
    drawCircle(box, n.x, n.y, n.name, n.time, n.inStation && stations ? kLightBlue : fillColour,
               &others);
    // Takes over the box drawCircle has just added for this time, so that later times and the
    // station labels keep clear of it too.
    around.boxes.insert(around.boxes.end(), others.boxes.end() - 1, others.boxes.end());
    around.boxes.push_back({n.x - r, n.y - r, n.x + r, n.y + r});
  }
  if (stations) drawStationLabels(box, d.stations, around);
  box.ForeColor(forms::QBColor(kBlack));
  box.Refresh();
}

// Lays the stations out as equal bars side by side, using only each station's tasks and time,
// never its coordinates. That suits the reference grouping, whose stations have no rectangles.
void TsTutor::drawStationChart(forms::PictureBox& box, const std::vector<StationRect>& stations) {
  const shell::ShellState& sh = shell::state();
  box.Cls();
  if (stations.empty()) return;
  readableType(box);
  const double n = static_cast<double>(stations.size());
  double left = box.ScaleLeft() + 5 * sh.XFactor;
  const double right = box.ScaleLeft() + box.ScaleWidth() - 5 * sh.XFactor;
  const double top = box.ScaleTop() + 25 * sh.YFactor;
  // Each bar gives up 5 for the gap after it. With 290 between the margins, five stations and a
  // scale of 1, a bar is (290 - 25) / 5 = 53 wide and the next starts 58 further on.
  const double w = std::nearbyint((right - left - 5 * n * sh.XFactor) / n);
  const double e = std::nearbyint(100 * sh.YFactor);
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const StationRect& s = stations[i];
    box.Line(left, top, left + w, top + e, forms::QBColor(kLightGrey), forms::LineShape::BoxFill);
    box.Line(left, top, left + w, top + e, forms::QBColor(kLightRed), forms::LineShape::Box);
    printAt(box, left + w / 2 - 15 * sh.XFactor, top + e + 2, std::to_string(s.time) + "min",
            kBlack);
    printAt(box, left + 2, top - 14 * sh.YFactor, "Stn:" + std::to_string(i + 1), kBlack);
    // Tasks run down the bar 20 apart, the first centre 15 below its top at a scale of 1, so
    // circles of radius 10 just touch.
    for (std::size_t k = 0; k < s.tasks.size(); ++k)
      drawCircle(box, left + w / 2, top + 20 * sh.YFactor * static_cast<double>(k + 1) - 5,
                 s.tasks[k], 0, kLightBlue, nullptr);
    left += w + 5 * sh.XFactor;
  }
  box.ForeColor(forms::QBColor(kBlack));
  box.Refresh();
}

void TsTutor::redraw() {
  if (!work_->IsLoaded()) return;
  forms::PictureBox& box = work_->Draw_Area;
  // One station without a rectangle is enough to select the bars, since drawDiagram would pass it
  // over and show nothing for it. Before step 5 the diagram is drawn in any case.
  const bool reference = std::any_of(s_.drawing.stations.begin(), s_.drawing.stations.end(),
                                     [](const StationRect& s) { return !hasRectangle(s); });
  if (session_.step() >= 5 && reference)
    drawStationChart(box, s_.drawing.stations);
  else
    drawDiagram(box, s_.drawing, kMagenta, kMagenta, true);
  // Comes last because both drawing methods begin by clearing the box.
  drawAxes(box);
}

void TsTutor::drawAxes(forms::PictureBox& box) {
  if (!main_->mnuAxes.Checked() || (session_.step() != 1 && session_.step() != 4)) return;
  // A negative position means the cursor has not been used yet, and it then starts in the middle.
  // DrawingKey relies on this and calls here before it uses the position.
  if (axesX_ < 0) {
    axesX_ = std::nearbyint(box.ScaleWidth() / 2);
    axesY_ = std::nearbyint(box.ScaleHeight() / 2);
  }
  const long long blue = forms::QBColor(9);
  box.Line(axesX_, 0, axesX_, box.ScaleHeight(), blue);
  box.Line(0, axesY_, box.ScaleWidth(), axesY_, blue);
  box.Refresh();
}

void TsTutor::ToggleAxes() {
  // A drag by mouse blocks the switch, while a gesture begun from the keyboard is dropped instead,
  // since its cursor is about to vanish.
  if (s_.dragInProgress && !keyAnchor_) return;
  dropKeyAnchor();
  main_->mnuAxes.Checked(!main_->mnuAxes.Checked());
  redraw();
}

// Abandons the keyboard's gesture without going through Release, so the diagram is not edited; the
// repaint removes the outline. It does nothing when no Enter is pending, which lets callers use it
// freely.
void TsTutor::dropKeyAnchor() {
  if (!keyAnchor_) return;
  keyAnchor_ = false;
  s_.dragInProgress = false;
  pickedNode_ = -1;
  redraw();
}

void TsTutor::DrawingKey(int key) {
  if (!work_->IsLoaded() || !main_->mnuAxes.Checked() || s_.answerDisplayed) return;
  // The mouse and the keyboard share one gesture state, so keys are ignored while a drag that the
  // keyboard did not begin is under way.
  if (s_.dragInProgress && !keyAnchor_) return;
  if (session_.step() != 1 && session_.step() != 4) return;
  forms::PictureBox& box = work_->Draw_Area;
  if (axesX_ < 0) drawAxes(box);
  // Handled before the test for a chosen tool, so Esc needs no tool.
  if (key == 27) {
    dropKeyAnchor();
    return;
  }
  if (s_.tool == Tool::None) return;
  if (key == 13) {
    if (!keyAnchor_) {
      Press(axesX_, axesY_);
      // Press may turn the gesture down, as when Move finds no circle under the cursor. Copying
      // its result means the next Enter then begins again instead of releasing nothing.
      keyAnchor_ = s_.dragInProgress;
      if (keyAnchor_) Drag(axesX_, axesY_);
    } else {
      // Cleared before Release, which can put up a box, so no pending Enter is on record while
      // that box is open.
      keyAnchor_ = false;
      Release(axesX_, axesY_, true);
    }
    return;
  }
  const shell::ShellState& sh = shell::state();
  // The last argument tells the cursor's rules that a task is being carried, which is so only
  // between the two Enters with the Move tool.
  const CursorStep step = MoveCursor(key, axesX_, axesY_, box.ScaleWidth(), box.ScaleHeight(),
                                     sh.XFactor, sh.YFactor, keyAnchor_ && s_.tool == Tool::Move);
  if (!step.moved) return;
  if (step.beep) QApplication::beep();
  axesX_ = step.x;
  axesY_ = step.y;
  // Drag repaints the whole picture itself, axes included, so one call in either branch is enough.
  if (keyAnchor_)
    Drag(axesX_, axesY_);
  else
    redraw();
}

void TsTutor::placeTasks() {
  const shell::ShellState& sh = shell::state();
  // The drawing area's pixels per pixel it has at 640 x 480 and 96 dpi.
  const double pixels = sh.XFactor * 15.0 / platform::gui::screenMetrics().twipsPerPixelX;
  const TaskSlots places = AutomaticSlots(sh.XFactor, sh.YFactor, pixels);
  s_.drawing.Reset();
  for (const BalancingTask& t : s_.problem.tasks) s_.drawing.PlaceTask(t.name, t.time, places);
}

TaskDiagram TsTutor::solutionDiagram() const {
  const shell::ShellState& sh = shell::state();
  TaskDiagram d;
  const std::vector<std::string> chains = TaskChains(s_.problem);
  // Circles 43 pixels apart, closer when the longest chain would run off the board.
  std::size_t longest = 1;
  for (const std::string& c : chains) longest = std::max(longest, c.size());
  const double boardWidth = 295 * sh.XFactor;
  // At a scale of 1, a chain of six has 265 / 5 = 53 available and keeps the usual 43, while a
  // chain of eight gets 265 / 7, about 37.9. Counting at least one gap avoids a division by zero
  // for a chain of one task.
  const double h =
      std::min(43.0 * sh.XFactor, (boardWidth - 30 * sh.XFactor) /
                                      static_cast<double>(std::max<std::size_t>(longest - 1, 1)));
  const double upper = 30 * sh.YFactor, middle = 70 * sh.YFactor, lower = 110 * sh.YFactor;
  auto place = [&](char name, double x, double y) {
    // The first place given to a task stands, so a task shared by several chains gets one circle.
    if (d.NodeIndex(name) >= 0) return;
    DiagramNode n;
    n.name = name;
    n.x = x;
    n.y = y;
    n.time = s_.problem.timeOf(name);
    d.nodes.push_back(n);
  };
  auto onChain = [&](std::size_t c, char letter) {
    return c < chains.size() && chains[c].find(letter) != std::string::npos;
  };
  place('A', 15 * sh.XFactor, middle);
  if (!chains.empty()) {
    double x = 15 * sh.XFactor;
    // Turns true at the first letter the second chain has as well and then stays true; a single
    // chain counts as joined from the start. With chains ABDF and ACDF, B comes before the
    // junction and takes the upper row, and D is where they join. The loops start at index 1
    // because A is already placed.
    bool joined = chains.size() < 2;
    for (std::size_t i = 1; i < chains[0].size(); ++i) {
      x += h;
      const char letter = chains[0][i];
      if (!joined && onChain(1, letter)) joined = true;
      place(letter, x, chains.size() < 2 ? middle : joined ? 70 : upper);
    }
    for (std::size_t c = 1; c < chains.size(); ++c) {
      x = 15 * sh.XFactor;
      // The second chain takes the lower row when there are just two chains and the middle row
      // when there are more; all later chains share the lower row.
      const double row = c == 1 && chains.size() == 2 ? lower : c == 1 ? middle : lower;
      for (std::size_t i = 1; i < chains[c].size(); ++i) {
        const char letter = chains[c][i];
        // A task already placed is passed over without moving x on, so the chain's own tasks close
        // up from the left. In ACDF after ABDF only C is new, and it stands one step from the
        // start.
        if (d.NodeIndex(letter) >= 0) continue;
        x += h;
        place(letter, x, row);
      }
    }
  }
  // Any task no chain reached goes at the end of the lower row.
  double x = 15 * sh.XFactor;
  // Exact comparison works because the row's y was copied from this same value. Leftover tasks
  // continue to the right of the last circle there.
  for (const DiagramNode& n : d.nodes)
    if (n.y == lower) x = std::max(x, n.x);
  for (const BalancingTask& t : s_.problem.tasks)
    if (d.NodeIndex(t.name) < 0) {
      x += h;
      place(t.name, x, lower);
    }
  // Must follow the placing of leftover tasks: NodeIndex is negative for a missing name, and the
  // cast would make that a huge index.
  for (const auto& [from, to] : ExpectedLinks(s_.problem)) {
    const DiagramNode& a = d.nodes[static_cast<std::size_t>(d.NodeIndex(from))];
    const DiagramNode& b = d.nodes[static_cast<std::size_t>(d.NodeIndex(to))];
    d.links.push_back({from, to, a.x, a.y, b.x, b.y});
  }
  return d;
}

std::vector<StationRect> TsTutor::referenceGrouping() const {
  // The state's cycle time is 0 until it has been set, and the grouping is then worked out from
  // the problem's own figure.
  const double cycle = s_.cycleTime != 0 ? s_.cycleTime : CycleTimeOf(s_.problem);
  return ReferenceGrouping(s_.problem, cycle);
}

void TsTutor::ShowPrecedenceChart() {
  if (s_.dragInProgress || !session_.running()) return;
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded()) a.Load();
  a.Caption("Precedence Chart");
  a.Show();
  // Shows the student's own links as they now stand. The stations are removed from a copy, so the
  // Work Area keeps its grouping.
  TaskDiagram chart = s_.drawing;
  chart.stations.clear();
  drawDiagram(a.Draw_Area, chart, kMagenta, kMagenta, false);
}

// ---------------------------------------------------------------- the tools

void TsTutor::refreshTools() {
  if (!work_->IsLoaded()) return;
  WorkArea& w = *work_;
  MainWindow& m = *main_;
  const int step = session_.step();
  // Lines belong to step 1 and rectangles to step 4, while Move and Erase serve both. Once the
  // answer is displayed all of them are off, and the drawing area is disabled with them.
  const bool drawing = step == 1 && !s_.answerDisplayed;
  const bool grouping = step == 4 && !s_.answerDisplayed;
  const bool move = drawing || grouping;
  w.imgtool[0].Enabled(move);
  w.imgtool[2].Enabled(drawing);
  w.imgtool[3].Enabled(grouping);
  w.imgtool[4].Enabled(move);
  m.mDrawMove.Enabled(move);
  m.mDrawLine.Enabled(drawing);
  m.mDrawRect.Enabled(grouping);
  m.mDrawErase.Enabled(move);
  // Index 1, the Circle tool, has no button or menu entry handled here. A button is written to
  // only when its value differs.
  for (int i : {0, 2, 3, 4}) {
    const bool chosen = static_cast<int>(s_.tool) == i;
    if (w.imgtool[i].Value() != chosen) w.imgtool[i].Value(chosen);
  }
  m.mDrawMove.Checked(s_.tool == Tool::Move);
  m.mDrawLine.Checked(s_.tool == Tool::Line);
  m.mDrawRect.Checked(s_.tool == Tool::Rect);
  m.mDrawErase.Checked(s_.tool == Tool::Erase);
  const bool undo = move && s_.drawing.CanUndo();
  w.cmdUndo.Enabled(undo);
  m.mDrawUndo.Enabled(undo);
  w.Command3.Enabled((drawing && !s_.drawing.links.empty()) ||
                     (grouping && !s_.drawing.stations.empty()));
  w.Draw_Area.Enabled(move);
  w.lbl_stcount.Caption(SignText(static_cast<long long>(s_.drawing.stations.size())));
}

void TsTutor::SelectDrawTool(Tool tool) {
  // Ends a pending keyboard gesture first, so the drag test that follows refuses only a change of
  // tool in the middle of a mouse drag.
  dropKeyAnchor();
  if (s_.dragInProgress || !work_->IsLoaded()) return;
  const int step = session_.step();
  if (s_.answerDisplayed || (step != 1 && step != 4)) return;
  const bool allowed = tool == Tool::Move || tool == Tool::Erase ||
                       (tool == Tool::Line && step == 1) || (tool == Tool::Rect && step == 4);
  // The hints come before the refusal, so a student in practice who picks Line in step 4 or Rect
  // in step 1 still reads about the tool although it is not selected.
  if (session_.practice() && tool == Tool::Line) ShowToolbarHint(3);
  if (session_.practice() && tool == Tool::Rect && step != 4) ShowToolbarHint(4);
  if (!allowed) return;
  s_.tool = tool;
  pickedNode_ = -1;
  refreshTools();
  redraw();
  if (work_->Draw_Area.Enabled() && work_->Visible()) work_->Draw_Area.SetFocus();
}

void TsTutor::Press(double x, double y) {
  if (!session_.running() || s_.tool == Tool::None) return;
  // The gesture is taken as begun for every tool, and Move withdraws it below when it has no task
  // it may carry. Release then finds nothing in progress and returns at once.
  s_.dragInProgress = true;
  pressX_ = x;
  pressY_ = y;
  pickedNode_ = -1;
  if (s_.tool != Tool::Move) return;
  pickedNode_ = s_.drawing.NodeAt(x, y);
  if (pickedNode_ < 0) {
    s_.dragInProgress = false;
    return;
  }
  if (s_.grouping && s_.drawing.NodeInStation(pickedNode_)) {
    // The gesture is cancelled before the message box opens, so mouse events that arrive while it
    // is up cannot drag the task.
    pickedNode_ = -1;
    s_.dragInProgress = false;
    message("You cannot move a task once it is assigned to a workstation.", forms::vbExclamation);
    redraw();
  }
}

void TsTutor::Drag(double x, double y) {
  if (!s_.dragInProgress || !work_->IsLoaded()) return;
  forms::PictureBox& box = work_->Draw_Area;
  const shell::ShellState& sh = shell::state();
  // Repainting from the diagram wipes the previous outline, so only the newest one is on screen.
  // The diagram itself stays unchanged until Release.
  redraw();
  const long long grey = forms::QBColor(8);
  switch (s_.tool) {
    case Tool::Line:
      box.Line(pressX_, pressY_, x, y, grey);
      break;
    case Tool::Rect:
      box.Line(pressX_, pressY_, x, y, grey, forms::LineShape::Box);
      break;
    case Tool::Erase:
      // While grouping, no erase outline is drawn, though the gesture still goes on to Release.
      if (!s_.grouping) {
        box.DrawStyle(2);
        box.Line(pressX_, pressY_, x, y, grey, forms::LineShape::Box);
        box.DrawStyle(0);
      }
      break;
    case Tool::Move: {
      if (pickedNode_ < 0) break;
      const DiagramNode& n = s_.drawing.nodes[static_cast<std::size_t>(pickedNode_)];
      box.DrawStyle(2);
      for (const DiagramLink& l : s_.drawing.links) {
        // Links that meet the carried task are found by comparing their stored ends exactly with
        // its centre, so those ends must be kept equal to the centres. Each one gets a dotted line
        // from its far end to the pointer.
        if (l.x1 == n.x && l.y1 == n.y)
          box.Line(l.x2, l.y2, x, y, grey);
        else if (l.x2 == n.x && l.y2 == n.y)
          box.Line(l.x1, l.y1, x, y, grey);
      }
      box.Line(x - 12 * sh.XFactor, y - 12 * sh.YFactor, x + 12 * sh.XFactor, y + 12 * sh.YFactor,
               forms::QBColor(kBlack), forms::LineShape::Box);
      box.DrawStyle(0);
      break;
    }
    default:
      break;
  }
  box.Refresh();
}

void TsTutor::Release(double x, double y, bool byKey) {
  if (!s_.dragInProgress) return;
  // Cleared first, because the cases below may open boxes, and events arriving meanwhile must not
  // carry on the same gesture.
  s_.dragInProgress = false;
  const shell::ShellState& sh = shell::state();
  DiagramEdit edit;
  switch (s_.tool) {
    case Tool::Line: {
      if (s_.grouping) break;
      // Passed to the diagram, which calls it if it needs the task names. A prepared answer is
      // used once and then cleared, so the next line asks the student again.
      auto ask = [this, &sh]() -> std::optional<std::string> {
        if (pendingLetters) {
          std::string letters = *pendingLetters;
          pendingLetters.reset();
          return letters;
        }
        return forms::Trim(forms::InputBox("Enter the task names the LINE connects: Ex: A,B",
                                           kTitle, "", 300 * sh.XFactor, 400 * sh.YFactor));
      };
      edit = s_.drawing.DrawLine(pressX_, pressY_, x, y, 15 * sh.XFactor, ask);
      break;
    }
    case Tool::Rect:
      if (s_.grouping) edit = s_.drawing.AddStation(pressX_, pressY_, x, y);
      break;
    case Tool::Erase:
      // Stations are erased without a question. In step 1 the student has to confirm first, and
      // with no links drawn there is neither a question nor an erasure.
      if (s_.grouping) {
        edit = s_.drawing.EraseStations(pressX_, pressY_, x, y);
      } else if (!s_.drawing.links.empty()) {
        const std::string what = byKey ? "TASKS and LINKS" : "LINKS";
        if (message("If you press 'OK', all the " + what + "\n" + "in this area will be erased.",
                    forms::vbOKCancel + forms::vbQuestion) == forms::vbOK)
          edit = s_.drawing.EraseArea(pressX_, pressY_, x, y);
      }
      break;
    case Tool::Move: {
      if (pickedNode_ < 0) break;
      // Tested at the point of release, before it is brought inside the area. The refusal leaves
      // the task where it was, because MoveNode is not reached.
      if (s_.grouping && s_.drawing.PointInStation(x, y)) {
        edit.message = "You cannot move a task into a workstation that is already assigned.";
        edit.icon = forms::vbExclamation;
        break;
      }
      // The drop is kept inside the drawing area.
      const double width = work_->Draw_Area.ScaleWidth(), height = work_->Draw_Area.ScaleHeight();
      // At a scale of 1 in an area 300 wide, a drop at x = 2 goes to 5 and one at x = 298 goes to
      // 275; drops between 5 and 295 stay as they are.
      if (x < 5 * sh.XFactor) x = 5 * sh.XFactor;
      if (x > width - 5 * sh.XFactor) x = width - 25 * sh.XFactor;
      if (y < 5 * sh.YFactor) y = 5 * sh.YFactor;
      if (y > height - 5 * sh.YFactor) y = height - 25 * sh.YFactor;
      edit = s_.drawing.MoveNode(pickedNode_, x, y);
      break;
    }
    default:
      break;
  }
  pickedNode_ = -1;
  // An empty message means the edit has nothing to tell. The repaint follows in every case, since
  // even a refused or cancelled gesture has left its outline on the picture.
  if (!edit.message.empty()) message(edit.message, edit.icon);
  redraw();
  refreshTools();
}

void TsTutor::Undo() {
  // Refused during a drag because pickedNode_ is an index into the diagram's tasks, which an undo
  // could change under it.
  if (s_.dragInProgress || !s_.drawing.CanUndo() || s_.answerDisplayed) return;
  if (session_.step() != 1 && session_.step() != 4) return;
  s_.drawing.Undo();
  redraw();
  refreshTools();
}

void TsTutor::Clear() {
  if (s_.dragInProgress || s_.answerDisplayed) return;
  if (session_.step() != 1 && session_.step() != 4) return;
  // The flag tells the diagram which of the two drawing steps it is clearing for.
  s_.drawing.Clear(s_.grouping);
  redraw();
  refreshTools();
}

}  // namespace taskstations::ui
