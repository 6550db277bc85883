/*
 * Turns the Tutor window's current view into a page and prints it, placing the Draw_Area box
 * wherever the page asks for a boxed network drawing. PrintTutorView takes the page from
 * TutorViewPage and hands it to PrintPage with callbacks that size, place and draw; record then
 * writes the same page to the transcript. The view and lecture page are read from the window's
 * logic, so they must be set before printing, and drawing a box sets a flag back in that logic.
 */
#include "tutors/network/pathanalysis/content/tutor_print.h"

#include <algorithm>
#include <cmath>

#include "platform/base/transcript.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/page_printer.h"
#include "tutors/network/pathanalysis/content/explain.h"
#include "tutors/network/pathanalysis/content/hints.h"
#include "tutors/network/pathanalysis/content/lecture.h"
#include "tutors/network/pathanalysis/content/lecture_drawings.h"
#include "tutors/network/pathanalysis/content/network_drawing.h"
#include "tutors/network/pathanalysis/content/tutor_window.h"

namespace pathanalysis::content {

namespace {

// The drawing box of a network: its largest node x and y plus 50 pixels.
std::pair<double, double> boxSizeOf(const network::Network& net) {
  // Both maxima start at 0, so a network without nodes still gets a box of 50 by 50 scaled pixels.
  int maxX = 0, maxY = 0;
  for (int i = 0; i < net.nodeCount; ++i) {
    maxX = std::max<int>(maxX, net.nodes[static_cast<std::size_t>(i)].x);
    maxY = std::max<int>(maxY, net.nodes[static_cast<std::size_t>(i)].y);
  }
  const shell::ShellState& s = shell::state();
  return {maxX + 50 * s.XFactor, maxY + 50 * s.YFactor};
}

void record(const TutorWindow& w, const Page& page) {
  if (!platform::transcript::enabled()) return;
  const PathState& s = w.State();
  // The window opens in practice or, from the wrong-answer box, in certification.
  platform::transcript::Shown r = s.cycle.Shown(PageText(page), s.cycle.step());
  r.tables.push_back({"window", {{"hint", w.logic.caption}}});
  platform::transcript::write(r);
}

}  // namespace

Page TutorViewPage(const TutorWindow& w) {
  const PathState& s = w.State();
  switch (w.logic.view) {
    case TutorView::Lecture:
      return LecturePage(w.logic.lecturePage);
    case TutorView::Hint1:
      return StepHint(s, 1);
    case TutorView::Hint2:
      return StepHint(s, 2);
    case TutorView::SingleHint:
      return StepHint(s, 0);
    case TutorView::Solution:
      return StepSolution(s);
    case TutorView::Explain:
      // Outside step 1 the explanation gives an empty page, even while the view is still Explain.
      if (s.cycle.step() != 1) return {};
      return ExplainSelectionError(w.explainVerdict.code, w.explainVerdict, s.criticalActivities,
                                   s.cycle.certification());
    case TutorView::Title:
      break;
  }
  return {};
}

network::pages::PrintedExtent PrintTutorView(TutorWindow& w) {
  // The title view returns before the font is touched, and leaves no transcript entry.
  if (w.logic.view == TutorView::Title) return {};
  const Page page = TutorViewPage(w);
  const PathState& s = w.State();
  const shell::ShellState& sh = shell::state();
  const bool lecture = w.logic.view == TutorView::Lecture;
  shell::PageSurface surface(w, shell::PageFactors::InScreenPixels());
  // Lecture pages are in regular type, hints, solutions and explanations bold.
  surface.Bold(!lecture && !(w.logic.view == TutorView::Solution && sh.FontFactor == 1.05f));
  network::pages::PageDrawings d;
  // Explain Error measures the network kept with the rejected choice; the other views measure the
  // session's network as it is now.
  const network::Network& drawn = w.logic.view == TutorView::Explain ? w.explainNet : s.net;
  d.boxSize = [&drawn](PageDrawing) { return boxSizeOf(drawn); };
  d.drawBox = [&w, &s](PageDrawing kind, double left, double top) -> QRectF {
    forms::PictureBox& box = w.Draw_Area;
    const network::Network& net = kind == Drawing::BoxStudentSelection ? w.explainNet : s.net;
    const auto [width, height] = boxSizeOf(net);
    // A box placed above the window's top edge keeps its highest node whole.
    int highest = 0;
    // Starts from the first node, since a start of 0 would win over all positive y values. Without
    // nodes it stays 0.
    for (int i = 0; i < net.nodeCount; ++i)
      highest = i == 0 ? net.nodes[0].y
                       : std::min<int>(highest, net.nodes[static_cast<std::size_t>(i)].y);
    // The floor keeps the highest node at least 15 scaled pixels below the window's top edge. With
    // YFactor 1, highest 60 and top -80, top becomes -45 and cut 45; the node moves to y 15 and
    // the box starts at 0, 45 pixels shorter.
    top = std::max(top, 15.0 * shell::state().YFactor - highest);
    // A box placed above the window's top edge is cut there: it starts at
    // the top, and its drawing keeps its place on the window.
    const int cut = top < 0 ? static_cast<int>(std::lround(-top)) : 0;
    // Takes the network by value, so the shift never reaches the session's nodes or explainNet.
    const auto raised = [cut](network::Network moved) {
      for (int i = 0; i < moved.nodeCount; ++i) {
        network::NetNode& node = moved.nodes[static_cast<std::size_t>(i)];
        node.y = static_cast<std::int16_t>(node.y - cut);
      }
      return moved;
    };
    top += cut;
    box.Move(left, top, width, height - cut);
    box.Visible(true);
    // TutorWindow::apply hides Draw_Area while this flag is false, and refreshView calls apply
    // right after printing, so without it the drawing would vanish at once.
    w.logic.drawingBox = true;
    const QRectF placed(left, top, width, height - cut);
    DrawScale scale = ShellDrawScale();
    if (kind == Drawing::BoxStudentSelection) {
      DrawNetwork(box, raised(w.explainNet), w.explainSelection, nullptr, scale);
      return placed;
    }
    scale.headsAtFrom = kind == Drawing::BoxBackwards;
    const CriticalPath critical{s.criticalActivities, s.criticalThroughDummy};
    DrawNetwork(box, raised(WithCriticalNodes(s.net, s.criticalActivities)),
                network::CriticalSelection{}, &critical, scale);
    return placed;
  };
  d.drawOnPage = [&surface](PageDrawing kind, double x, double y) {
    return DrawLectureExample(surface, kind, x, y);
  };
  const network::pages::PrintedExtent extent =
      network::pages::PrintPage(surface, page, d, sh.YFactor);
  // A lecture page prints in regular type, so bold is put back for whatever the window prints
  // next.
  w.FontBold(true);
  record(w, page);
  return extent;
}

}  // namespace pathanalysis::content
